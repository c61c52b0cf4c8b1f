// The macro bar: one spoken label, the filled share of the bar, the remaining line, pictures.
#include "ui/common/chart/macro_bar.h"
#include "ui/common/chart/macro_line.h"

#include "support/qt_printers.h"
#include "support/ui_fixture.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Tests MacroBar through what it shows outside: its accessible name, the pixels of a grabbed
// image, and the heights it asks for at given widths. Fields come from barOf, and a bar is either
// built with them or switched to them by setFields, which must leave nothing behind from the old
// ones. The theme belongs to the whole application, so it is set before each test, and tests that
// change it put the plain one back at the end.
class MacroBarTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
};

// The colour comes after the remaining flag here but before it in Fields, so a caller who wants
// another colour has to spell out the flag as well.
MacroBar::Fields barOf(const char* label, double value, double target, const char* unit, bool remaining = false,
                       ThemeColor color = &TdColors::kcal)
{
    return {QString::fromUtf8(label), value, target, QString::fromLatin1(unit), color, remaining};
}

bool nearBarColour(const QColor& a, const QColor& b, int tolerance = 45)
{
    // The limit is on the sum of the three channels: 15 off in each gives 45 and still matches, 16
    // in each gives 48 and does not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// The bar's middle row when there is no remaining line: 9 high, 6 above the bottom.
int barRow(const QImage& image)
{
    // With height H the bar covers rows H - 15 to H - 7, so its middle is H - 11.
    return image.height() - 6 - 5;
}

TEST_F(MacroBarTest, IsReadAsOneLabelWithoutRemainingOrOver)
{
    // Over target and with the remaining line on, so both extra texts would apply, yet the name
    // must hold only the amounts.
    MacroBar bar(barOf("Calories", 2300, 2000, "kcal", true));
    bar.show();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories 2,300 of 2,000 kcal"));
    EXPECT_EQ(node->childCount(), 0);
    bar.setFields(barOf("Protein", 45, 120, "g"));
    // The node fetched before setFields is asked again, so the name has to follow the current
    // fields.
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Protein 45 of 120 g"));
}

TEST_F(MacroBarTest, FillsTheShareOfTheTargetReached)
{
    struct Case {
        double value;
        double target;
        double filledUpTo; // share of the width in the full colour
    };
    // 150 of 120 stops at the full width, while a zero target and a negative value both leave the
    // bar empty. No expected edge falls on a sampled share: 60 of 120 ends at 0.5, between 0.4 and
    // 0.6.
    const Case cases[] = {{60, 120, 0.5}, {150, 120, 1}, {0, 120, 0}, {80, 0, 0}, {-5, 120, 0}};
    const QColor full = TdTheme::td().kcal;
    for (const Case& c : cases) {
        MacroBar bar(barOf("Protein", c.value, c.target, "g"));
        // Takes exactly the height the bar asks for at this width, because barRow counts up from
        // the bottom edge.
        bar.resize(400, bar.heightForWidth(400));
        const QImage image = bar.grab().toImage();
        const int y = barRow(image);
        ASSERT_GT(y, 0);
        for (double share : {0.1, 0.4, 0.6, 0.9}) {
            const bool filled = share < c.filledUpTo;
            EXPECT_EQ(nearBarColour(image.pixelColor(int(400 * share), y), full), filled)
                << c.value << " of " << c.target << " at " << share;
        }
    }
}

TEST_F(MacroBarTest, RemainingLineAddsHeightAndWrapsInsteadOfClipping)
{
    const MacroBar plain(barOf("Calories", 1500, 2000, "kcal"));
    const MacroBar withLine(barOf("Calories", 1500, 2000, "kcal", true));
    EXPECT_GT(withLine.heightForWidth(300), plain.heightForWidth(300) + 10);

    const MacroBar longLabel(barOf("Total carbohydrates including fibre and sugar alcohols", 45, 120, "g"));
    EXPECT_GT(longLabel.heightForWidth(200), longLabel.heightForWidth(800));
    // The minimum width has to allow 200, or a layout could never make the bar narrow enough for
    // the label to wrap.
    EXPECT_LE(longLabel.minimumSizeHint().width(), 200);

    // New fields are measured afresh at a width asked before.
    MacroBar changing(barOf("Calories", 1500, 2000, "kcal"));
    // Asking once before the change gives the bar a height to keep for 300; if setFields did not
    // drop it, the comparison below would get the old height.
    const int before = changing.heightForWidth(300);
    changing.setFields(barOf("Calories", 1500, 2000, "kcal", true));
    EXPECT_EQ(changing.heightForWidth(300), withLine.heightForWidth(300));
    EXPECT_GT(changing.heightForWidth(300), before);
}

// A bar keeps its texts' widths and its layouts until its fields or the theme change: a kept
// bar answers what a bar made for the same fields answers, at every width, also once the text
// size changed under it.
TEST_F(MacroBarTest, AKeptBarAnswersAsABarMadeForItsFields)
{
    MacroBar kept(barOf("Calories", 1500, 2000, "kcal"));
    // Each step changes what has to be measured: a longer number, a label that wraps, then a zero
    // target together with the remaining line.
    const std::vector<MacroBar::Fields> steps{
        barOf("Calories", 98765, 2000, "kcal"),
        barOf("Total carbohydrates including fibre and sugar alcohols", 45, 120, "g"),
        barOf("Fat", 0, 0, "g", true),
    };
    const auto expectAsMade = [&kept](const char* step) {
        // Built anew on each call, so it measures under the theme in force now and has nothing
        // kept from earlier steps.
        const MacroBar made(kept.fields());
        for (const int width : {60, 120, 200, 300, 800})
            EXPECT_EQ(kept.heightForWidth(width), made.heightForWidth(width)) << step << " at " << width;
        EXPECT_EQ(kept.sizeHint(), made.sizeHint()) << step;
        EXPECT_EQ(kept.minimumSizeHint(), made.minimumSizeHint()) << step;
    };
    for (const double scale : {1.0, 2.0}) {
        // On the second pass the bar still holds the last step's fields, measured at scale 1, so
        // the check right after this fails if the theme change leaves old widths in place.
        applyTheme(*qApp, buildTheme(false, scale));
        expectAsMade("after the theme");
        for (const MacroBar::Fields& fields : steps) {
            kept.setFields(fields);
            // The temporary byte array lives until the call returns, so the pointer stays valid
            // for the messages.
            expectAsMade(fields.label.toUtf8().constData());
        }
    }
    applyTheme(*qApp, buildTheme(false));
}

TEST_F(MacroBarTest, PicturesUnderNearAndOverTarget)
{
    for (bool highContrast : {false, true}) {
        // Set before the page and its bars are made, so they are built under the theme they are
        // pictured in.
        applyTheme(*qApp, buildTheme(highContrast));
        ScreenPage page(380);
        page.add(new MacroBar(barOf("Calories", 1500, 2000, "kcal", true)));
        // Only 0.4 percent over the target, against 15 percent for the next bar, so the two
        // pictures show near and clearly over.
        page.add(new MacroBar(barOf("Calories", 2008, 2000, "kcal", true)));
        page.add(new MacroBar(barOf("Calories", 2300, 2000, "kcal", true)));
        page.add(new MacroBar(barOf("Total carbs", 45, 120, "g", false, &TdColors::carbs)));
        page.add(new MacroBar(barOf("Fibre", 0, 30, "g", false, &TdColors::fibre)));
        page.add(new MacroBar(barOf("Total carbohydrates including fibre and sugar alcohols", 1234, 2000, "g", false,
                                    &TdColors::protein)));
        page.add(new MacroLine(Nutrients({.kcal = 1234, .protein = 45, .fat = 80, .carbs = 20, .fibre = 8}),
                               SugarAlcoholPolicy::none));
        page.settle();
        saveScreen(&page, highContrast ? QStringLiteral("macro_bars_contrast") : QStringLiteral("macro_bars"));
    }
    applyTheme(*qApp, buildTheme(false));
}

} // namespace

// The macro ring: one spoken label, the arc drawn clockwise from the top, and its pictures.
#include "ui/common/chart/macro_ring.h"

#include "support/qt_printers.h"
#include "support/ui_fixture.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Tests MacroRing by its accessible name, its fixed size and the colour of four points on its
// stroke. Fields come from ringOf, and ringBox tells where the circle lies inside the widget, so
// the pixel test works out its points from that instead of from fixed positions. Each test starts
// from the plain theme, which is shared by the whole application; the picture test changes it and
// restores it at the end.
class MacroRingTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
};

MacroRing::Fields ringOf(const char* label, double value, double target, const char* unit,
                         ThemeColor color = &TdColors::kcal, double size = 96)
{
    return {QString::fromUtf8(label), value, target, QString::fromLatin1(unit), color, size};
}

bool nearRingColour(const QColor& a, const QColor& b, int tolerance = 45)
{
    // Sums the differences of the three channels, so one channel may be off by 45 if the other two
    // match exactly.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(MacroRingTest, IsReadAsOneLabelWithNoInnerTexts)
{
    MacroRing ring(ringOf("Calories", 1420, 1850, "kcal"));
    ring.show();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&ring);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories: 1,420 of 1,850 kcal"));
    EXPECT_EQ(node->childCount(), 0);

    ring.setFields(ringOf("Calories", 1900, 1850, "kcal"));
    // Unlike the bar, the ring says when the target is passed, and the node fetched earlier must
    // report it after setFields.
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories: 1,900 of 1,850 kcal, over target"));
}

TEST_F(MacroRingTest, IsExactlyItsSizeWide)
{
    for (double size : {72.0, 96.0, 150.0}) {
        MacroRing ring(ringOf("Water", 500, 2500, "mL", &TdColors::water, size));
        // Read straight after construction, with no layout, resize or show, so the ring must set
        // its own width.
        EXPECT_EQ(ring.width(), int(size));
        EXPECT_EQ(ring.ringBox().width(), size);
        EXPECT_GT(ring.height(), ring.ringBox().bottom() + 4); // the status line under the ring
    }
}

TEST_F(MacroRingTest, ArcRunsClockwiseFromTheTopAndStopsAtTheTarget)
{
    struct Case {
        double value;
        double target;
        bool top, right, bottom, left; // arc colour at 12, 3, 6 and 9 o'clock
    };
    // 600 of 1850 is about 117 degrees, past 3 o'clock (90) but short of 6 (180). 1300 is about
    // 253 degrees, past 6 but short of 9 (270). 2500 would be more than one turn and stops at the
    // full circle.
    const Case cases[] = {
        {0, 1850, false, false, false, false}, {600, 1850, true, true, false, false},
        {1300, 1850, true, true, true, false}, {2500, 1850, true, true, true, true},
        {1200, 0, false, false, false, false}, // no target: the track only
    };
    // ringOf uses the kcal colour unless told otherwise, so this is the colour the arcs below are
    // drawn in.
    const QColor arc = TdTheme::td().kcal;
    for (const Case& c : cases) {
        MacroRing ring(ringOf("Calories", c.value, c.target, "kcal"));
        const QImage image = ring.grab().toImage();
        const QRectF box = ring.ringBox();
        const QPointF centre = box.center();
        // For the default size of 96 this is 48 - 4 = 44.
        const qreal r = box.width() / 2 - 4; // the middle of the 8-wide stroke
        // Each point lies 2 pixels clockwise past its quarter, so it takes the arc's colour only
        // once the arc has gone beyond that quarter. An arc running the other way would light the
        // left point before the right one.
        const QPoint at[] = {
            QPointF(centre.x() + 2, centre.y() - r).toPoint(), QPointF(centre.x() + r, centre.y() + 2).toPoint(),
            QPointF(centre.x() - 2, centre.y() + r).toPoint(), QPointF(centre.x() - r, centre.y() - 2).toPoint()};
        const bool expected[] = {c.top, c.right, c.bottom, c.left};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(nearRingColour(image.pixelColor(at[i]), arc), expected[i])
                << "value " << c.value << ", point " << i;
    }
}

TEST_F(MacroRingTest, PicturesUnderNearAndOverTarget)
{
    for (bool highContrast : {false, true}) {
        applyTheme(*qApp, buildTheme(highContrast));
        // Adding the rings to the layout makes them children of the row, which deletes them at the
        // end of each pass.
        QWidget row;
        row.setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(16);
        layout->addWidget(new MacroRing(ringOf("Calories", 1420, 1850, "kcal")));
        // Just 0.4 over the target, next to 131 of 100 for clearly over and 0 of 0 for no target.
        layout->addWidget(new MacroRing(ringOf("Protein", 100.4, 100, "g", &TdColors::protein)));
        layout->addWidget(new MacroRing(ringOf("Fat", 131, 100, "g", &TdColors::fat)));
        layout->addWidget(new MacroRing(ringOf("Net carbohydrates", 0, 0, "g", &TdColors::carbs)));
        layout->addWidget(new MacroRing(ringOf("Water", 12500, 2500, "mL", &TdColors::water, 150)));
        // The longest number goes into the smallest ring, the tightest fit for the text.
        layout->addWidget(new MacroRing(ringOf("Calories", 123456, 2000, "kcal", &TdColors::kcal, 72)));
        // Gives the row the size its layout asks for before it is shown and saved.
        row.adjustSize();
        row.show();
        saveScreen(&row, highContrast ? QStringLiteral("macro_rings_contrast") : QStringLiteral("macro_rings"));
    }
    applyTheme(*qApp, buildTheme(false));
}

} // namespace

// Numbers and texts of the macro ring, bar and line.
#include "ui/common/chart/macro_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Pins the numbers and wording that MacroText produces from a value, a target and a unit. The
// first tests cover the bare decisions, whether a value is over and how far along it is, then the
// rounding of one amount. The later ones check whole sentences built from those parts, so a change
// of rounding or threshold shows up in several tests at once. Expected texts are compared
// character for character, and the minus sign is U+2212, not the ASCII hyphen.
const QString kMinus = QStringLiteral("\u2212");

TEST(MacroTextTest, OverMeansMoreThanHalfAPercentAboveAPositiveTarget)
{
    struct Case {
        double value;
        double target;
        bool over;
    };
    const Case cases[] = {
        // Exactly half a percent above is still on target, however 1.005 × target rounds.
        {100.4, 100, false}, {100.5, 100, false}, {100.51, 100, true},   {100.6, 100, true},
        {2008, 2000, false}, {2010, 2000, false}, {2010.01, 2000, true}, {2300, 2000, true},
        {500, 0, false},     {500, -10, false},   {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroText::isOver(c.value, c.target), c.over) << c.value << " of " << c.target;
}

// The ratio is limited to 0..1: 250 of 200 gives 1.25 and becomes 1, while -20 gives 0. A target
// of zero or below yields 0 rather than a division, and so does a NaN value.
TEST(MacroTextTest, ProgressIsClampedAndZeroWithoutATarget)
{
    struct Case {
        double value;
        double target;
        double progress;
    };
    const Case cases[] = {
        {50, 200, 0.25}, {250, 200, 1}, {-20, 200, 0}, {80, 0, 0}, {80, -5, 0}, {std::nan(""), 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MacroText::progress(c.value, c.target), c.progress) << c.value << " of " << c.target;
}

TEST(MacroTextTest, OnlyTheUnitKcalGroupsThousands)
{
    EXPECT_EQ(MacroText::amount(1420, QStringLiteral("kcal")), QStringLiteral("1,420"));
    EXPECT_EQ(MacroText::amount(1500, QStringLiteral("mL")), QStringLiteral("1500"));
    EXPECT_EQ(MacroText::amount(2500.4, QStringLiteral("oz")), QStringLiteral("2500"));
    // Halves round up, not to the even neighbour, so 44.5 gives 45 and not 44.
    EXPECT_EQ(MacroText::amount(44.5, QStringLiteral("g")), QStringLiteral("45"));
    // The unit is matched with its case: "Kcal" is not "kcal" and gets no comma.
    EXPECT_EQ(MacroText::amount(1234, QStringLiteral("Kcal")), QStringLiteral("1234"));
}

TEST(MacroTextTest, RemainingAndOverTexts)
{
    struct Case {
        double value;
        double target;
        const char* unit;
        QString text;
        bool over;
    };
    // A small excess counts as remaining with a negative number: 2008 of 2000 is only 0.4 percent
    // above, so the text says minus 8. At 130.2 of 120 the limit is passed, and the difference of
    // 10.2 is shown as 10.
    const Case cases[] = {
        {1500, 2000, "kcal", QStringLiteral("500 kcal remaining"), false},
        {2300, 2000, "kcal", QStringLiteral("300 kcal over target"), true},
        {2008, 2000, "kcal", kMinus + QStringLiteral("8 kcal remaining"), false},
        {0, 2500, "kcal", QStringLiteral("2,500 kcal remaining"), false},
        {45, 120, "g", QStringLiteral("75 g remaining"), false},
        {130.2, 120, "g", QStringLiteral("10 g over target"), true},
    };
    for (const Case& c : cases) {
        const MacroText::Remaining r = MacroText::remaining(c.value, c.target, QString::fromLatin1(c.unit));
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.over, c.over) << r.text.toStdString();
    }
}

TEST(MacroTextTest, SpokenLabels)
{
    EXPECT_EQ(MacroText::ringSpokenLabel(QStringLiteral("Calories"), 1420, 1850, QStringLiteral("kcal")),
              QStringLiteral("Calories: 1,420 of 1,850 kcal"));
    // The decision uses the unrounded 100.6, which lies above 100.5; the spoken 101 is only its
    // rounded form.
    EXPECT_EQ(MacroText::ringSpokenLabel(QStringLiteral("Protein"), 100.6, 100, QStringLiteral("g")),
              QStringLiteral("Protein: 101 of 100 g, over target"));
    EXPECT_EQ(MacroText::ringSpokenLabel(QStringLiteral("Fat"), 70, 0, QStringLiteral("g")),
              QStringLiteral("Fat: 70 of 0 g"));
    // The bar never speaks of over or remaining.
    EXPECT_EQ(MacroText::barSpokenLabel(QStringLiteral("Protein"), 45, 120, QStringLiteral("g")),
              QStringLiteral("Protein 45 of 120 g"));
    EXPECT_EQ(MacroText::barSpokenLabel(QStringLiteral("Calories"), 2300, 2000, QStringLiteral("kcal")),
              QStringLiteral("Calories 2,300 of 2,000 kcal"));
    EXPECT_EQ(MacroText::barValueText(1420, 1850, QStringLiteral("kcal")), QStringLiteral("1,420 / 1,850 kcal"));
}

TEST(MacroTextTest, MacroLineUsesTheSugarAlcoholPolicyForNetCarbs)
{
    // Net carbs start as 30 - 8 fibre = 22. With erythritolOnly the 10 g of erythritol also come
    // off, which leaves 12; with none they stay in.
    const Nutrients n(
        {.kcal = 1234.4, .protein = 45.2, .fat = 79.6, .carbs = 30, .fibre = 8, .sugarAlcohols = 10, .erythritol = 10});
    EXPECT_EQ(MacroText::macroLine(n, SugarAlcoholPolicy::none),
              QStringLiteral("1,234 kcal \u00B7 P 45 g \u00B7 F 80 g \u00B7 Net 22 g"));
    EXPECT_EQ(MacroText::macroLine(n, SugarAlcoholPolicy::erythritolOnly),
              QStringLiteral("1,234 kcal \u00B7 P 45 g \u00B7 F 80 g \u00B7 Net 12 g"));
}

} // namespace

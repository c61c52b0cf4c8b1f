// The energy breakdown's rows and the side-by-side comparison of two sets of targets.
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/energy_breakdown.h"
#include "ui/common/nutrition/targets_comparison.h"
#include "ui/common/text_icon/icon_view.h"

#include "support/ui_fixture.h"

#include <QLabel>

namespace {

// Pins the exact wording, rounding and row order of two nutrition displays, first through the free
// functions that build their rows and then through the widgets that show them. The plain tests
// call energyRows and comparisonRows with chosen numbers and need no widgets. The fixture tests
// put a widget in a SectionCard on a ScreenPage, settle the page, look up children by object name
// and save a picture. Rows are addressed by position throughout, so inserting or reordering one
// breaks these checks even when its text is right.
class EnergyTablesTest : public UiTest {};

TEST(EnergyBreakdownTest, BmiValueIsRoundedButItsRangeIsNot)
{
    struct Case {
        double bmi;
        const char* value;
        const char* range;
    };
    // The pairs sit around the range limits, where rounding first would pick the wrong range:
    // 24.96 is displayed as 25 yet stays in 18.5–24.9, and 18.49 is displayed as 18.5 yet counts
    // as below it.
    const Case cases[] = {
        {18.49, "18.5", "Below 18.5"}, {18.5, "18.5", "18.5–24.9"}, {24.96, "25", "18.5–24.9"},
        {25.0, "25", "25–29.9"},       {29.99, "30", "25–29.9"},    {30, "30", "30 or above"},
    };
    for (const Case& c : cases) {
        const auto rows = energyRows({.bmi = c.bmi}, Goal::maintain, QStringLiteral("Mifflin-St Jeor"));
        EXPECT_EQ(rows[0].value, QString::fromUtf8(c.value)) << c.bmi;
        EXPECT_EQ(rows[0].caption, QStringLiteral("Body mass index (range %1)").arg(QString::fromUtf8(c.range)))
            << c.bmi;
    }
}

TEST(EnergyBreakdownTest, TargetRowNamesTheGoalAndItsDistanceFromMaintenance)
{
    // The delta is target minus tdee, 2150 − 2654.2 = −504.2. The caption drops the sign, rounds
    // to 504 and says "below" instead.
    const EnergyEstimate loss{.bmi = 27, .bmr = 1712.4, .tdee = 2654.2, .target = 2150, .delta = -504.2};
    const auto rows = energyRows(loss, Goal::lose, QStringLiteral("Mifflin-St Jeor"));
    EXPECT_EQ(rows[1].value, "1,712 kcal");
    EXPECT_EQ(rows[1].caption, "Basal metabolic rate, Mifflin-St Jeor equation");
    EXPECT_EQ(rows[2].title, "TDEE / maintenance");
    EXPECT_EQ(rows[2].value, "2,654 kcal");
    EXPECT_EQ(rows[3].title, "Weight-loss calorie target");
    EXPECT_EQ(rows[3].value, "2,150 kcal");
    EXPECT_EQ(rows[3].caption, "504 kcal below maintenance");

    struct Case {
        Goal goal;
        double delta;
        bool nearGoal;
        const char* title;
        const char* caption;
    };
    // Small distances read as equal: −4.9 gives no figure, while 5 is already spelled out as "5
    // kcal above maintenance". The last case adds the near-goal explanation after the ordinary
    // caption.
    const Case cases[] = {
        {Goal::maintain, 3, false, "Maintenance calorie target", "Equal to estimated maintenance"},
        {Goal::maintain, -4.9, false, "Maintenance calorie target", "Equal to estimated maintenance"},
        {Goal::lose, -500, false, "Weight-loss calorie target", "500 kcal below maintenance"},
        {Goal::gain, 5, false, "Weight-gain calorie target", "5 kcal above maintenance"},
        {Goal::lose, -250, true, "Weight-loss calorie target",
         "250 kcal below maintenance (smaller because you are near your goal)"},
    };
    for (const Case& c : cases) {
        // The row is copied out by value, so it stays usable after the temporary result of
        // energyRows is gone.
        const auto row = energyRows({.delta = c.delta, .nearGoal = c.nearGoal}, c.goal, {})[3];
        EXPECT_EQ(row.title, QString::fromUtf8(c.title)) << c.delta;
        EXPECT_EQ(row.caption, QString::fromUtf8(c.caption)) << c.delta;
    }
}

TEST(TargetsComparisonTest, OnlyChangesOfHalfAUnitOrMoreAreMarked)
{
    const Targets before{.kcal = 2000, .protein = 120, .fat = 70, .carbs = 220, .fibre = 30, .netCarbs = 190};
    Targets after = before;
    // A difference of 0.4 is under the half-unit limit, so no row may be marked, the calorie row
    // included.
    after.kcal = 2000.4;
    for (const ComparisonRow& row : comparisonRows(before, after))
        EXPECT_FALSE(row.changed) << row.label.toStdString();

    // Carbohydrates end on a half on purpose: 200.5 must be displayed as 201 g. Fat and fibre keep
    // their old amounts.
    after = {.kcal = 1850, .protein = 130, .fat = 70, .carbs = 200.5, .fibre = 30, .netCarbs = 170.5};
    const auto rows = comparisonRows(before, after);
    EXPECT_EQ(rows[0].label, "Calories");
    EXPECT_EQ(rows[0].before, "2,000 kcal");
    EXPECT_EQ(rows[0].after, "1,850 kcal");
    EXPECT_TRUE(rows[0].changed);
    // The direction is separate from the mark: calories fell by 150, so the row is changed but not
    // higher, while protein rose by 10 and is both.
    EXPECT_FALSE(rows[0].higher);
    EXPECT_TRUE(rows[1].changed);
    EXPECT_TRUE(rows[1].higher);
    EXPECT_FALSE(rows[2].changed);
    // Net carbs come before fibre in the rows, although the Targets fields are listed the other
    // way round.
    EXPECT_EQ(rows[3].label, "Total Carbs");
    EXPECT_EQ(rows[3].after, "201 g");
    EXPECT_EQ(rows[4].label, "Net Carbs");
    EXPECT_EQ(rows[5].label, "Fibre");
}

TEST_F(EnergyTablesTest, ComparisonShowsArrowsAndBoldOnlyOnChangedValues)
{
    const Targets before{.kcal = 2000, .protein = 120, .fat = 70, .carbs = 220, .fibre = 30, .netCarbs = 190};
    // Equal targets on both sides are the baseline: no arrow and no bold text.
    TargetsComparison same(before, before, QStringLiteral("Before"), QStringLiteral("After"));
    EXPECT_TRUE(same.findChildren<IconView*>("comparisonArrow").isEmpty());
    for (QLabel* value : same.findChildren<QLabel*>("comparisonAfter"))
        EXPECT_FALSE(value->font().bold());

    Targets after = before;
    after.kcal = 2200;
    after.fat = 60;
    auto* changed = new TargetsComparison(before, after, QStringLiteral("Current"), QStringLiteral("Suggested"));
    ScreenPage page(420);
    page.add(new SectionCard(changed, QStringLiteral("New targets")));
    page.settle();
    const QList<IconView*> arrows = changed->findChildren<IconView*>("comparisonArrow");
    // Two of the six values differ, calories up by 200 and fat down by 10, so the first arrow
    // belongs to calories and the second to fat. The assertion stops the test before a short list
    // is indexed.
    ASSERT_EQ(arrows.size(), 2);
    EXPECT_EQ(arrows[0]->accessibleName(), "higher");
    EXPECT_EQ(arrows[0]->icon(), MaterialIcon::arrowUpward);
    EXPECT_EQ(arrows[1]->accessibleName(), "lower");
    const QList<QLabel*> values = changed->findChildren<QLabel*>("comparisonAfter");
    ASSERT_EQ(values.size(), 6);
    EXPECT_TRUE(values[0]->font().bold());
    // Protein lies between the two changed rows and must stay in normal weight.
    EXPECT_FALSE(values[1]->font().bold());
    EXPECT_TRUE(values[2]->font().bold());
    saveScreen(&page, "targets_comparison");
}

TEST_F(EnergyTablesTest, BreakdownRowsAreEachOneSpokenText)
{
    // The delta of −497.5 tests a half again: its size is rounded up to 498 in the spoken caption.
    const EnergyEstimate e{.bmi = 24.96, .bmr = 1650, .tdee = 2557.5, .target = 2060, .delta = -497.5};
    auto* breakdown = new EnergyBreakdown(e, Goal::lose, QStringLiteral("Mifflin-St Jeor"));
    ScreenPage page(420);
    page.add(new SectionCard(breakdown, QStringLiteral("Your numbers")));
    page.settle();
    const QList<QWidget*> rows = breakdown->findChildren<QWidget*>("energyRow");
    ASSERT_EQ(rows.size(), 4);
    // The spoken text joins title, value and caption as "title: value. caption", so the rounded 25
    // is heard next to the range chosen from 24.96.
    EXPECT_EQ(rows[0]->accessibleName(), "BMI: 25. Body mass index (range 18.5–24.9)");
    EXPECT_EQ(rows[3]->accessibleName(), "Weight-loss calorie target: 2,060 kcal. 498 kcal below maintenance");
    saveScreen(&page, "energy_breakdown");
}

} // namespace

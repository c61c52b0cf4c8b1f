/*
 * Checks the energy estimate against numbers worked by hand: a formula gives the BMR, an activity
 * factor scales it to the TDEE, the goal moves that up or down, and a calorie floor by sex may
 * raise the result before it is compared as the target. The table of goal cases starts from a
 * wanted TDEE and works back to a body weight, so its rows depend on the formula and the sedentary
 * factor, which have tests of their own here. Targets are multiples of 10, the step that roundTo
 * is tested on first.
 */
#include "domain/calc/energy_calculator.h"
#include "domain/calc/round_to.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

constexpr double eps = 1e-9;

// The BMR a test wants, reached through the formula with a fixed 30-year-old of 170 cm
// (10 × kg + 1062.5 − 150 + sex term), so that TDEE cases read as maintenance values.
double weightForBmr(double bmr, Sex sex)
{
    // A man with a TDEE of 2500 needs a BMR of 2083.33, which gives (2083.33 − 1062.5 + 150 − 5) /
    // 10 = 116.58 kg. The weights need not be realistic: a woman at 1000 comes out near 8 kg.
    return (bmr - 6.25 * 170 + 5 * 30 - (sex == Sex::male ? 5 : -161)) / 10;
}

} // namespace

TEST(RoundTo, RoundsHalvesAwayFromZeroOnTheStep)
{
    struct Case {
        double x, step, expected;
    };
    // Halves are where rounding rules differ: 1625 is 162.5 steps and must give 1630, where
    // rounding to even would give 1620, and −2.5 must give −3, where adding a half and flooring
    // would give −2.
    const Case cases[] = {
        {1615, 10, 1620}, {1625, 10, 1630}, {1614.9, 10, 1610}, {22.5, 1, 23},
        {-2.5, 1, -3},    {-2.4, 1, -2},    {0, 10, 0},         {1617.275, 10, 1620},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " step " << c.step);
        EXPECT_DOUBLE_EQ(roundTo(c.x, c.step), c.expected);
    }
}

TEST(EnergyCalculator, SampleWomanLosingWeight)
{
    // The last three arguments are the goal weight, the height and the current weight, all plain
    // doubles, so a swap would still compile. BMR: 800 + 1031.25 − 200 − 161 = 1470.25; times
    // 1.375 it is 2021.59375; less 20 % it is 1617.275, rounded to 1620.
    const EnergyEstimate e =
        EnergyCalculator().estimate(ActivityLevel::light, 40, Goal::lose, Sex::female, 70, 165, 80);
    EXPECT_NEAR(e.bmr, 1470.25, eps);
    EXPECT_NEAR(e.tdee, 2021.59375, eps);
    EXPECT_DOUBLE_EQ(e.target, 1620);
    // The delta is taken from the rounded target, 1620 − 2021.59375, not from the exact 20 % cut
    // of 404.31875.
    EXPECT_NEAR(e.delta, -401.59375, eps);
    EXPECT_FALSE(e.floored);
    EXPECT_DOUBLE_EQ(e.floor, 1200);
    EXPECT_FALSE(e.nearGoal);
    EXPECT_NEAR(e.bmi, 80 / (1.65 * 1.65), eps); // 29.38…
}

TEST(EnergyCalculator, MifflinStJeorBySex)
{
    const MifflinStJeor f;
    EXPECT_DOUBLE_EQ(f.bmr(Sex::male, 30, 180, 80), 800 + 1125 - 150 + 5);
    EXPECT_DOUBLE_EQ(f.bmr(Sex::female, 30, 180, 80), 800 + 1125 - 150 - 161);
}

TEST(EnergyCalculator, ActivityFactorsScaleMaintenance)
{
    const EnergyCalculator calc;
    const double bmr = MifflinStJeor().bmr(Sex::male, 30, 180, 80);
    // The BMR here is 1780, so moderate gives 2759 and a target of 2760; maintaining changes the
    // TDEE only by this rounding.
    const std::pair<ActivityLevel, double> levels[] = {
        {ActivityLevel::sedentary, 1.2}, {ActivityLevel::light, 1.375}, {ActivityLevel::moderate, 1.55},
        {ActivityLevel::very, 1.725},    {ActivityLevel::extreme, 1.9},
    };
    for (const auto& [level, factor] : levels) {
        SCOPED_TRACE(enumName(level).toStdString());
        const EnergyEstimate e = calc.estimate(level, 30, Goal::maintain, Sex::male, 80, 180, 80);
        EXPECT_NEAR(e.tdee, bmr * factor, eps);
        EXPECT_DOUBLE_EQ(e.target, roundTo(e.tdee, 10));
    }
}

TEST(EnergyCalculator, GoalAdjustmentsAndTheCalorieFloor)
{
    struct Case {
        const char* name;
        Sex sex;
        Goal goal;
        double tdee;
        bool nearGoal;
        double target;
        bool floored;
    };
    // The percentage is capped before it is applied: 20 % of 3600 would be 720, so 600 comes off.
    // The floor can lift a maintain or gain target above maintenance (1100 to 1200), but a lose
    // target stops at maintenance: 1400 less 20 % is 1120, the male floor is 1500, and the result
    // is 1400, still marked as floored.
    const Case cases[] = {
        {"lose takes 20 %", Sex::male, Goal::lose, 2500, false, 2000, false},
        {"lose near goal takes 10 %", Sex::male, Goal::lose, 2500, true, 2250, false},
        {"lose capped at 600", Sex::male, Goal::lose, 3600, false, 3000, false},
        {"lose near goal capped at 600", Sex::male, Goal::lose, 7000, true, 6400, false},
        {"maintain keeps maintenance", Sex::female, Goal::maintain, 1843, false, 1840, false},
        {"gain adds 10 %", Sex::male, Goal::gain, 2500, false, 2750, false},
        {"gain capped at 400", Sex::male, Goal::gain, 4500, false, 4900, false},
        {"female maintain floored", Sex::female, Goal::maintain, 1100, false, 1200, true},
        {"female gain floored", Sex::female, Goal::gain, 1000, false, 1200, true},
        {"male lose floored at maintenance", Sex::male, Goal::lose, 1400, false, 1400, true},
        {"male lose raised to floor", Sex::male, Goal::lose, 1800, false, 1500, true},
        {"exactly at floor is not floored", Sex::female, Goal::lose, 1500, false, 1200, false},
    };
    const EnergyCalculator calc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double weight = weightForBmr(c.tdee / 1.2, c.sex);
        // Goal weight on the current weight for near-goal cases, far away otherwise.
        const double goalWeight = c.nearGoal ? weight : weight + 50;
        // Far cases put the goal 50 kg above the current weight even when losing, and must still
        // not count as near.
        const EnergyEstimate e = calc.estimate(ActivityLevel::sedentary, 30, c.goal, c.sex, goalWeight, 170, weight);
        // The TDEE has gone through a weight and back, hence the wider tolerance; if it is off,
        // the checks below mean nothing, so the case stops here.
        ASSERT_NEAR(e.tdee, c.tdee, 1e-6);
        EXPECT_EQ(e.nearGoal, c.nearGoal && c.goal != Goal::maintain);
        EXPECT_DOUBLE_EQ(e.target, c.target);
        EXPECT_EQ(e.floored, c.floored);
        EXPECT_DOUBLE_EQ(e.floor, c.sex == Sex::male ? 1500 : 1200);
        EXPECT_NEAR(e.delta, c.target - c.tdee, 1e-6);
    }
}

TEST(EnergyCalculator, NearGoalLimitIsFivePercentOrTwoAndAHalfKg)
{
    struct Case {
        Goal goal;
        double weight, goalWeight;
        bool near;
    };
    // The 5 % is of the goal weight, not the current one: 95 to 100 is a gap of 5 and counts as
    // near, though 5 % of 95 is only 4.75. For a goal of 40, 5 % is 2, so the 2.5 kg minimum
    // decides. Both limits are inclusive.
    const Case cases[] = {
        {Goal::maintain, 70, 70, false}, {Goal::lose, 72.5, 70, true},  {Goal::lose, 73.5, 70, true},
        {Goal::lose, 74, 70, false},     {Goal::gain, 95, 100, true},   {Goal::gain, 94.9, 100, false},
        {Goal::lose, 42.5, 40, true},    {Goal::lose, 42.6, 40, false}, {Goal::gain, 70, 70, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << enumName(c.goal).toStdString() << " " << c.weight << " → " << c.goalWeight);
        EXPECT_EQ(EnergyCalculator::isNearGoal(c.goal, c.weight, c.goalWeight), c.near);
    }
}

TEST(EnergyCalculator, ZeroHeightGivesZeroBmi)
{
    // Dividing by a height of zero would give infinity, so the BMI must come back as 0 instead.
    const EnergyEstimate e = EnergyCalculator().estimate(ActivityLevel::light, 40, Goal::lose, Sex::female, 70, 0, 80);
    EXPECT_DOUBLE_EQ(e.bmi, 0);
}

TEST(EnergyCalculator, UsesTheFormulaItHolds)
{
    struct FixedBmr final : BmrFormula {
        double bmr(Sex, int, double, double) const override { return 2000; }
    };
    // The built-in formula would give 1470.25 for this person and a target of 1760; 2400 is 2000 ×
    // 1.2.
    const EnergyEstimate e = EnergyCalculator(std::make_shared<FixedBmr>())
                                 .estimate(ActivityLevel::sedentary, 40, Goal::maintain, Sex::female, 70, 165, 80);
    EXPECT_DOUBLE_EQ(e.bmr, 2000);
    EXPECT_DOUBLE_EQ(e.target, 2400);
}

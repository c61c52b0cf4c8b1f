/*
 * Checks what is left of a day's targets after food, and how exercise raises the energy budget.
 * Remaining::of subtracts the eaten nutrients from the targets and adds an energy credit, and
 * after() subtracts a further portion from that result. DayEnergy works out the credit and the
 * budget, and the last test ties the two together by passing its credit to Remaining::of and
 * expecting the same kcal.
 */
#include "domain/calc/day_energy.h"
#include "domain/calc/remaining.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Net carbs are 100 − 25 = 75, in line with the carbs and fibre beside them. The tests of
// Remaining subtract from these figures, so a change here shifts their expected values.
const Targets day{1800, 120, 70, 100, 25, 75, {}};

// Uses a tolerance because the values come from subtraction and from halved sugar alcohols, which
// need not be exact in binary.
void expectRemaining(const Remaining& r, const Remaining& expected)
{
    EXPECT_NEAR(r.kcal, expected.kcal, 1e-9);
    EXPECT_NEAR(r.protein, expected.protein, 1e-9);
    EXPECT_NEAR(r.fat, expected.fat, 1e-9);
    EXPECT_NEAR(r.carbs, expected.carbs, 1e-9);
    EXPECT_NEAR(r.fibre, expected.fibre, 1e-9);
    EXPECT_NEAR(r.netCarbs, expected.netCarbs, 1e-9);
}

} // namespace

TEST(Remaining, OfTargetsEatenAndCredit)
{
    // 40 g carbs, 10 fibre, 8 sugar alcohols of which 6 erythritol.
    const Nutrients eaten(
        {.kcal = 900, .protein = 50, .fat = 30, .carbs = 40, .fibre = 10, .sugarAlcohols = 8, .erythritol = 6});
    struct Case {
        const char* name;
        SugarAlcoholPolicy policy;
        double extraKcal;
        Remaining expected;
    };
    // The policy changes net carbs alone. Without one, 40 − 10 = 30 g net are eaten and 75 − 30 =
    // 45 are left; taking off 6 g of erythritol leaves 51, and half of the other 2 g makes it 52.
    // The exercise credit in turn touches kcal alone: 1800 − 900 + 150 = 1050.
    const Case cases[] = {
        {"no policy", SugarAlcoholPolicy::none, 0, {900, 70, 40, 60, 15, 45}},
        {"erythritol only", SugarAlcoholPolicy::erythritolOnly, 0, {900, 70, 40, 60, 15, 51}},
        {"plus half", SugarAlcoholPolicy::erythritolPlusHalf, 0, {900, 70, 40, 60, 15, 52}},
        {"exercise credit", SugarAlcoholPolicy::none, 150, {1050, 70, 40, 60, 15, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRemaining(Remaining::of(day, eaten, c.policy, c.extraKcal), c.expected);
    }
}

TEST(Remaining, OverTheTargetIsNegative)
{
    // Each nutrient exceeds its target, so a result clamped at zero would fail here. Net carbs
    // give 75 − (120 − 30) = −15.
    const Nutrients eaten({.kcal = 2100, .protein = 130, .fat = 90, .carbs = 120, .fibre = 30});
    expectRemaining(Remaining::of(day, eaten, SugarAlcoholPolicy::none, 0), {-300, -10, -20, -20, -5, -15});
}

TEST(Remaining, AfterAPortionGivesNoCredit)
{
    // Nothing eaten yet, so this is the full target with the 200 kcal credit already inside: 2000.
    // After the portion 1500 must be left; adding the credit again would give 1700.
    const Remaining left = Remaining::of(day, Nutrients::zero(), SugarAlcoholPolicy::none, 200);
    const Nutrients portion(
        {.kcal = 500, .protein = 30, .fat = 20, .carbs = 50, .fibre = 5, .sugarAlcohols = 10, .erythritol = 10});
    expectRemaining(left.after(portion, SugarAlcoholPolicy::erythritolOnly), {1500, 90, 50, 50, 20, 40});
    expectRemaining(left.after(portion, SugarAlcoholPolicy::none), {1500, 90, 50, 50, 20, 30});
}

TEST(DayEnergy, BudgetCreditsTheExercisePercent)
{
    struct Case {
        DayEnergy day;
        double credit, budget;
    };
    // The credit is the given percentage of the exercise kcal, 400 × 50 % = 200, and the budget is
    // the target plus that credit. The second figure of each row affects neither: 1200 appears
    // with budgets of both 2000 and 1800.
    const Case cases[] = {
        {{1800, 1200, 400, 50}, 200, 2000},
        {{1800, 1200, 400, 0}, 0, 1800},
        {{1800, 0, 0, 100}, 0, 1800},
        {{1500, 900, 333, 100}, 333, 1833},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day.exerciseKcal << " kcal at " << c.day.exerciseAdjustPct << " %");
        EXPECT_DOUBLE_EQ(c.day.exerciseCredit(), c.credit);
        EXPECT_DOUBLE_EQ(c.day.budget(), c.budget);
        // The remaining kcal take the same credit as the budget.
        EXPECT_DOUBLE_EQ(
            Remaining::of({c.day.targetKcal}, Nutrients::zero(), SugarAlcoholPolicy::none, c.day.exerciseCredit()).kcal,
            c.day.budget());
    }
}

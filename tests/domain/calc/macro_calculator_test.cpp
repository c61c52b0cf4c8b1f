/*
 * Checks how a daily energy figure is split into protein, fat, carbohydrate and fibre targets, and
 * how that result is adjusted and shared out over meals. Table-driven cases feed literal inputs to
 * the static functions of MacroCalculator and compare the results with figures worked out by hand.
 * The full calculation is tested first, then the smaller rules it can be traced through: protein
 * per kg, reference weight and fibre. The remaining tests start from finished targets and cover
 * hand-set values, the default division into meals and the scaling to one meal.
 */
#include "domain/calc/macro_calculator.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QList<DietPref> standard{DietPref::standard};

// Compares all seven fields, so a case also fails when a value it was not written for changes. The
// list of hand-set names is part of the comparison, which lets the override tests check that it is
// carried over.
void expectTargets(const Targets& t, const Targets& expected)
{
    EXPECT_DOUBLE_EQ(t.kcal, expected.kcal);
    EXPECT_DOUBLE_EQ(t.protein, expected.protein);
    EXPECT_DOUBLE_EQ(t.fat, expected.fat);
    EXPECT_DOUBLE_EQ(t.carbs, expected.carbs);
    EXPECT_DOUBLE_EQ(t.fibre, expected.fibre);
    EXPECT_DOUBLE_EQ(t.netCarbs, expected.netCarbs);
    EXPECT_EQ(t.custom, expected.custom);
}

} // namespace

TEST(MacroCalculator, Targets)
{
    struct Case {
        const char* name;
        Goal goal;
        LowCarbLevel level;
        QList<DietPref> prefs;
        // customNet counts just for LowCarbLevel::custom; the rows with a named level pass 0 and
        // still expect that level's own net grams, such as 60 for low.
        double customNet, heightCm, kcal, weightKg;
        Targets expected;
    };
    // Every expected figure is a whole number, and net carbs plus fibre gives carbs in each row.
    // In the fat floor row carbs start at 150 + 20 = 170 g, which leaves 11.1 g of fat; raising
    // fat to 26.67 g (240 kcal) leaves (1200 − 420 − 240) ÷ 4 = 135 g of carbs, so net falls from
    // 150 to 115. In the last row the same step gives (150 − 52 − 30) ÷ 4 = 17 g, which is below
    // the 20 g of fibre, so carbs stay at 20.
    const Case cases[] = {
        // protein min(144, 141.75); fat (1620 − 568 − 332) ÷ 9 = 80.
        {"sample woman", Goal::lose, LowCarbLevel::low, standard, 0, 165, 1620, 80, {1620, 142, 80, 83, 23, 60, {}}},
        // Reference 91.35 kg, protein capped at 105; fat 11.1 raised to 26.67.
        {"fat floor lowers carbs",
         Goal::lose,
         LowCarbLevel::custom,
         standard,
         150,
         170,
         1200,
         120,
         {1200, 105, 27, 135, 20, 115, {}}},
        // 70 × 1.6 = 112; fibre 2500 ÷ 1000 × 14 = 35; fat (2500 − 448 − 540) ÷ 9 = 168.
        {"maintain, moderate level",
         Goal::maintain,
         LowCarbLevel::moderate,
         standard,
         0,
         175,
         2500,
         70,
         {2500, 112, 168, 135, 35, 100, {}}},
        // 70 × 2.0 = 140; fibre 28; net 30; fat (2000 − 560 − 232) ÷ 9 = 134.2.
        {"higher protein, very low",
         Goal::gain,
         LowCarbLevel::veryLow,
         {DietPref::higherProtein},
         0,
         175,
         2000,
         70,
         {2000, 140, 134, 58, 28, 30, {}}},
        // custom ignores the level's own 80 g: 40 g net; fat (2000 − 448 − 272) ÷ 9 = 142.2.
        {"custom net",
         Goal::maintain,
         LowCarbLevel::custom,
         standard,
         40,
         175,
         2000,
         70,
         {2000, 112, 142, 68, 28, 40, {}}},
        // Carbohydrate would fall below fibre: it stops at fibre and net at 0.
        {"carbs never below fibre",
         Goal::lose,
         LowCarbLevel::custom,
         standard,
         200,
         170,
         150,
         60,
         {150, 13, 3, 20, 20, 0, {}}},
    };
    for (const Case& c : cases) {
        // The trace lasts for one pass of the loop and puts the row's name on any failure inside
        // expectTargets, whose own line numbers are the same for all rows.
        SCOPED_TRACE(c.name);
        expectTargets(MacroCalculator::calculate(c.goal, c.level, c.prefs, c.customNet, c.heightCm, c.kcal, c.weightKg),
                      c.expected);
    }
}

// The goal sets the base factor, 1.8 for lose and gain and 1.6 for maintain, and higherProtein
// adds 0.2 to it: 1.6 + 0.2 = 1.8 and 1.8 + 0.2 = 2.0. Having keto in the same list does not
// change the sum.
TEST(MacroCalculator, ProteinPerKg)
{
    EXPECT_DOUBLE_EQ(MacroCalculator::proteinPerKg(Goal::lose, standard), 1.8);
    EXPECT_DOUBLE_EQ(MacroCalculator::proteinPerKg(Goal::gain, standard), 1.8);
    EXPECT_DOUBLE_EQ(MacroCalculator::proteinPerKg(Goal::maintain, standard), 1.6);
    EXPECT_DOUBLE_EQ(MacroCalculator::proteinPerKg(Goal::maintain, {DietPref::keto, DietPref::higherProtein}), 1.8);
    EXPECT_DOUBLE_EQ(MacroCalculator::proteinPerKg(Goal::lose, {DietPref::higherProtein}), 2.0);
}

TEST(MacroCalculator, ProteinReferenceWeight)
{
    struct Case {
        double weight, height, expected;
    };
    const Case cases[] = {
        {120, 170, 72.25 + 0.4 * (120 - 72.25)}, // BMI 41.5
        {120, 200, 120},                         // BMI exactly 30 keeps the weight
        {120.4, 200, 100 + 0.4 * 20.4},          // just above 30
        {80, 165, 80},                           // BMI 29.4
        {80, 0, 80},                             // no height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " kg " << c.height << " cm");
        EXPECT_NEAR(MacroCalculator::proteinReferenceKg(c.weight, c.height), c.expected, 1e-9);
    }
}

TEST(MacroCalculator, FibreTarget)
{
    // 14 g per 1000 kcal, rounded and held between 20 and 35: 1620 gives 22.68, so 23; 1000 gives
    // 14, raised to 20; 3000 gives 42, cut to 35. Zero kcal still yields the lower bound.
    const std::pair<double, double> cases[] = {{1620, 23}, {1000, 20}, {3000, 35}, {1800, 25}, {0, 20}};
    for (const auto& [kcal, fibre] : cases) {
        SCOPED_TRACE(kcal);
        EXPECT_DOUBLE_EQ(MacroCalculator::fibreTarget(kcal), fibre);
    }
}

TEST(MacroCalculator, ApplyOverridesKeepsOnlyTheHandSetValues)
{
    // The two sets differ in every number, so each expected value shows which side it came from.
    // Overriding kcal does not recalculate the rest: the macros stay those of 1620 kcal beside the
    // hand-set 1800.
    const Targets calculated{1620, 142, 80, 83, 23, 60, {}};
    const Targets current{1800, 150, 70, 90, 25, 65, {"kcal"}};
    expectTargets(MacroCalculator::applyOverrides(calculated, current), {1800, 142, 80, 83, 23, 60, {"kcal"}});

    // Linked values are not reconciled either: net carbs stay at the hand-set 65 although carbs 83
    // less fibre 25 would be 58.
    const Targets many{1800, 150, 70, 90, 25, 65, {"netCarbs", "protein", "fibre"}};
    expectTargets(MacroCalculator::applyOverrides(calculated, many),
                  {1620, 150, 80, 83, 25, 65, {"netCarbs", "protein", "fibre"}});

    const Targets all{1800, 150, 70, 90, 25, 65, {"kcal", "protein", "fat", "carbs", "fibre", "netCarbs"}};
    expectTargets(MacroCalculator::applyOverrides(calculated, all), all);

    // With no names in the list, none of the current numbers survive, however much they differ.
    expectTargets(MacroCalculator::applyOverrides(calculated, {1800, 150, 70, 90, 25, 65, {}}), calculated);
}

TEST(MacroCalculator, DefaultSplit)
{
    using E = MealSplit::Entry;
    struct Case {
        int meals;
        bool snacks;
        QList<E> expected;
    };
    // Snacks take 10 % and the meals share the other 90 in their usual proportions, so 30/30/40
    // becomes 27/27/36. Meal counts of 0 and 5 fall back to the split for three meals.
    const Case cases[] = {
        {1, false, {E(MealType::dinner, 100)}},
        {2, false, {E(MealType::lunch, 50), E(MealType::dinner, 50)}},
        {3, false, {E(MealType::breakfast, 30), E(MealType::lunch, 30), E(MealType::dinner, 40)}},
        {1, true, {E(MealType::dinner, 90), E(MealType::snack, 10)}},
        {2, true, {E(MealType::lunch, 45), E(MealType::dinner, 45), E(MealType::snack, 10)}},
        {3,
         true,
         {E(MealType::breakfast, 27), E(MealType::lunch, 27), E(MealType::dinner, 36), E(MealType::snack, 10)}},
        {0, false, {E(MealType::breakfast, 30), E(MealType::lunch, 30), E(MealType::dinner, 40)}},
        {5, false, {E(MealType::breakfast, 30), E(MealType::lunch, 30), E(MealType::dinner, 40)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.meals << " meals, snacks " << c.snacks);
        const QList<E> split = MacroCalculator::defaultSplit(c.meals, c.snacks).entries();
        // Must stop the test on a mismatch, because the loop below indexes both lists by the size
        // of the first.
        ASSERT_EQ(split.size(), c.expected.size());
        double sum = 0;
        for (qsizetype i = 0; i < split.size(); ++i) {
            EXPECT_EQ(split[i].first, c.expected[i].first);
            EXPECT_NEAR(split[i].second, c.expected[i].second, 1e-9);
            sum += split[i].second;
        }
        EXPECT_NEAR(sum, 100, 1e-9);
    }
}

TEST(MacroCalculator, MealShareScalesEveryAmountWithoutRounding)
{
    const Targets day{1620, 142, 80, 83, 23, 60, {"kcal"}};
    // The share is a percentage: 1620 × 0.27 = 437.4. The fractions are kept, and the hand-set
    // mark on kcal is dropped, since a meal's share is not itself a hand-set target.
    expectTargets(MacroCalculator::mealShare(day, 27), {437.4, 38.34, 21.6, 22.41, 6.21, 16.2, {}});
    expectTargets(MacroCalculator::mealShare(day, 0), {0, 0, 0, 0, 0, 0, {}});
}

/*
 * Checks per-serving nutrition by comparing each nutrient with the sum over the foods divided by
 * the expected divisor, and checks that an empty list gives zero.
 */
#include "domain/recipe_scaler/recipe_nutrition.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(RecipeNutrition, PerServingDividesTheSumOnlyForPositiveServings)
{
    const QList<Nutrients> items{
        Nutrients({.kcal = 400, .protein = 20, .fat = 12, .carbs = 40, .fibre = 8, .sodium = 300}),
        Nutrients({.kcal = 200, .protein = 4, .fat = 20, .carbs = 4, .fibre = 0, .sodium = 100}),
    };
    const Nutrients total = Nutrients::sum(items);
    ASSERT_EQ(total.kcal(), 600);

    struct Case {
        int servings;
        // What the sum must be divided by: the servings if positive, otherwise 1. So 4 servings
        // give 600 / 4 = 150 kcal, while 0 and -2 leave the full 600.
        double divisor;
    };
    for (const Case c : {Case{4, 4}, Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(c.servings);
        const Nutrients per = RecipeNutrition::perServingFromItems(items, c.servings);
        EXPECT_NEAR(per.kcal(), 600 / c.divisor, 1e-9);
        EXPECT_NEAR(per.protein(), 24 / c.divisor, 1e-9);
        EXPECT_NEAR(per.fat(), 32 / c.divisor, 1e-9);
        EXPECT_NEAR(per.carbs(), 44 / c.divisor, 1e-9);
        EXPECT_NEAR(per.fibre(), 8 / c.divisor, 1e-9);
        // Sodium is optional, so the test must stop here if it is absent, before the next line
        // dereferences it.
        ASSERT_TRUE(per.sodium().has_value());
        EXPECT_NEAR(*per.sodium(), 400 / c.divisor, 1e-9);
        EXPECT_EQ(per.incomplete(), total.incomplete()); // what the foods lacked stays marked
    }
}

TEST(RecipeNutrition, NoItemsGiveZero)
{
    EXPECT_EQ(RecipeNutrition::perServingFromItems({}, 4), Nutrients::zero());
    EXPECT_EQ(RecipeNutrition::perServingFromItems({}, 0), Nutrients::zero());
}

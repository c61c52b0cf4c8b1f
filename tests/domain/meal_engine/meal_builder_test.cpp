// Meals built from single foods: formulas by turn, grams, names and the allowance rules.

#include "domain/meal_engine/meal_engine.h"
#include "meal_engine_fixtures.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using meal_fixtures::builderFood;
using meal_fixtures::FoodSpec;

namespace {

// Nutrients per 100 g; grams as min, max, step, usual portion.
const FoodSpec chicken{"Chicken breast", "protein", {.kcal = 150, .protein = 30, .fat = 3}, 100, 250, 25, 150,
                       {"chicken"}};
const FoodSpec salmon{"Salmon", "fish", {.kcal = 200, .protein = 20, .fat = 13}, 100, 250, 25, 150, {"fish"}};
const FoodSpec zucchini{"Zucchini", "vegetable", {.kcal = 20, .protein = 2, .carbs = 4, .fibre = 1}, 50, 250, 25, 150};
const FoodSpec romaine{
    "Romaine, chopped", "salad", {.kcal = 20, .protein = 1, .carbs = 3, .fibre = 2}, 50, 200, 25, 100};
const FoodSpec cucumber{"Cucumber", "saladextra", {.kcal = 10, .carbs = 2}, 25, 100, 25, 50};
const FoodSpec butter{"Butter", "fat", {.kcal = 700, .fat = 80}, 5, 20, 5, 10, {"dairy"}};
const FoodSpec vinaigrette{"Vinaigrette", "dressing", {.kcal = 400, .fat = 40}, 10, 40, 5, 20};
const FoodSpec egg{"Eggs, boiled", "eggs", {.kcal = 150, .protein = 12, .fat = 10}, 100, 200, 50, 100, {"eggs"}};

QList<BuilderFood> foods(std::initializer_list<FoodSpec> specs)
{
    QList<BuilderFood> list;
    for (const FoodSpec& s : specs)
        list.append(builderFood(s));
    return list;
}

// A 600 kcal meal with 45 g protein and 10 g net carbs, from a day with plenty left.
const Targets meal600{600, 45, 30, 20, 5, 10, {}};
const Remaining dayLeft{.kcal = 1500, .protein = 100, .fat = 50, .carbs = 60, .fibre = 20, .netCarbs = 40};

struct ItemGrams {
    const char* label;
    double grams;
};

void expectItems(const BuiltMeal& meal, std::initializer_list<ItemGrams> expected)
{
    ASSERT_EQ(meal.items.size(), qsizetype(expected.size())) << meal.name.toStdString();
    qsizetype i = 0;
    for (const ItemGrams& e : expected) {
        EXPECT_EQ(meal.items[i].food.label, e.label);
        EXPECT_DOUBLE_EQ(meal.items[i].grams, e.grams) << e.label;
        ++i;
    }
}

QStringList names(const QList<BuiltMeal>& meals)
{
    QStringList list;
    for (const BuiltMeal& m : meals)
        list.append(m.name);
    return list;
}

const MealEngine engine;

} // namespace

TEST(BuildMeals, FixedSeedGivesNamedMealsWithTheirGrams)
{
    const QList<BuilderFood> catalog = foods({chicken, salmon, zucchini, romaine, cucumber, butter, vinaigrette});
    const QList<BuiltMeal> meals = engine.buildMeals({}, catalog, Profile(), dayLeft, 0, meal600);
    ASSERT_EQ(meals.size(), 2);

    // Turn 1 (salad): romaine 100 g and cucumber 50 g bring 2 g net carbs and 1 g protein;
    // salmon (45 − 1) ÷ 0.2 = 220 g snaps to 225 g; vinaigrette capped at 1.5 × 20 g.
    // 595 kcal and 46 g protein: closest to the goal, so first.
    EXPECT_EQ(meals[0].name, "Salmon with romaine and cucumber");
    EXPECT_EQ(meals[0].formula, "Protein + Salad + Dressing");
    expectItems(meals[0], {{"Salmon", 225}, {"Romaine, chopped", 100}, {"Cucumber", 50}, {"Vinaigrette", 30}});
    EXPECT_NEAR(meals[0].nutrients().kcal(), 595, 1e-9);
    EXPECT_NEAR(meals[0].nutrients().protein(), 46, 1e-9);
    EXPECT_DOUBLE_EQ(meals[0].grams(), 405);

    // Turn 0 (vegetable and fat): chicken (45 − 3) ÷ 0.3 = 140 g snaps to 150 g; butter 1.5 × 10 g.
    EXPECT_EQ(meals[1].name, "Chicken breast with zucchini");
    EXPECT_EQ(meals[1].formula, "Protein + Vegetable + Fat");
    expectItems(meals[1], {{"Chicken breast", 150}, {"Zucchini", 150}, {"Butter", 15}});
    EXPECT_NEAR(meals[1].nutrients().kcal(), 360, 1e-9);

    // The items share the caller's catalog foods.
    EXPECT_EQ(meals[1].items[0].food.food, catalog[0].food);
}

TEST(BuildMeals, RaisingTheSeedShiftsEveryChoice)
{
    const QList<BuilderFood> catalog = foods({chicken, salmon, zucchini, romaine, cucumber, butter, vinaigrette});
    const QList<BuiltMeal> meals = engine.buildMeals({}, catalog, Profile(), dayLeft, 1, meal600);
    // Turn 0 now takes the second main, salmon: 200 g, 15 g butter, 535 kcal, 43 g protein.
    // Turn 1 takes chicken with the salad: 150 g, 30 g vinaigrette, 370 kcal, 46 g protein.
    EXPECT_EQ(names(meals), (QStringList{"Salmon with zucchini", "Chicken breast with romaine and cucumber"}));
    ASSERT_EQ(meals.size(), 2);
    EXPECT_EQ(meals[0].formula, "Fish + Low-Carb Vegetable + Fat");
    expectItems(meals[0], {{"Salmon", 200}, {"Zucchini", 150}, {"Butter", 15}});
    expectItems(meals[1], {{"Chicken breast", 150}, {"Romaine, chopped", 100}, {"Cucumber", 50}, {"Vinaigrette", 30}});
}

TEST(BuildMeals, EggTurnAndOneMealPerMainFood)
{
    const FoodSpec eggWhites{"Egg whites", "eggs", {.kcal = 50, .protein = 11}, 100, 300, 50, 150, {"eggs"}};
    const FoodSpec cheddar{"Cheddar", "cheese", {.kcal = 400, .protein = 25, .fat = 33}, 10, 40, 10, 20, {"dairy"}};
    // Three turns: chicken with zucchini, chicken again with the salad (dropped), then the
    // eggs at position 2, counting round: the first of the two.
    const QList<BuiltMeal> meals = engine.buildMeals({}, foods({chicken, egg, eggWhites, zucchini, romaine, cheddar}),
                                                     Profile(), dayLeft, 0, meal600);
    QStringList got = names(meals);
    got.sort();
    EXPECT_EQ(got, (QStringList{"Chicken breast with zucchini", "Eggs, boiled with zucchini"}));
    for (const BuiltMeal& m : meals) {
        if (m.items[0].food.role == "eggs") {
            EXPECT_EQ(m.formula, "Eggs + Vegetables + Cheese");
            EXPECT_EQ(m.items.last().food.label, "Cheddar");
        }
    }
}

TEST(BuildMeals, CalorieGoalBelow120GivesNothing)
{
    const FoodSpec tofu{"Tofu", "protein", {.kcal = 100, .protein = 10}, 50, 200, 50, 100};
    const FoodSpec greens{"Greens", "vegetable", {.kcal = 20, .protein = 2, .carbs = 3}, 50, 200, 50, 100};
    const QList<BuilderFood> catalog = foods({tofu, greens});
    const Targets small{120, 10, 10, 10, 2, 10, {}};
    // 100 g tofu and 100 g greens: exactly 120 kcal.
    EXPECT_EQ(engine.buildMeals({}, catalog, Profile(), dayLeft, 0, small).size(), 1);
    EXPECT_TRUE(engine.buildMeals({}, catalog, Profile(), dayLeft, 0, Targets{119, 10, 10, 10, 2, 10, {}}).isEmpty());
    // The day's remaining energy caps the goal too.
    Remaining late = dayLeft;
    late.kcal = 119;
    EXPECT_TRUE(engine.buildMeals({}, catalog, Profile(), late, 0, small).isEmpty());
    // Without a main food there is no turn at all.
    EXPECT_TRUE(engine.buildMeals({}, foods({greens, butter}), Profile(), dayLeft, 0, meal600).isEmpty());
}

TEST(BuildMeals, SidesShareTheNetCarbBudget)
{
    // 0.05 g net carbs per gram, usually 100 g, in steps of 10 g.
    const auto side = [](double minGrams) {
        return FoodSpec{"Carrots", "vegetable", {.kcal = 40, .protein = 1, .carbs = 5}, minGrams, 200, 10, 100};
    };
    struct Case {
        const char* what;
        double netBudget, sideMin;
        std::optional<double> grams; // none: the side is dropped, and with it the meal
    };
    const Case cases[] = {
        {"fits whole", 10, 50, 100},
        {"cut to floor(3 / 0.05 / 10) x 10", 3, 60, 60},
        {"cut below its minimum", 3, 70, std::nullopt},
        {"nothing left for it", 0.4, 10, std::nullopt},
        {"cut to nothing, even without a minimum", 0.4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Targets target = meal600;
        target.netCarbs = c.netBudget;
        const QList<BuiltMeal> meals =
            engine.buildMeals({}, foods({chicken, side(c.sideMin)}), Profile(), dayLeft, 0, target);
        if (!c.grams) {
            EXPECT_TRUE(meals.isEmpty());
            continue;
        }
        ASSERT_EQ(meals.size(), 1);
        EXPECT_DOUBLE_EQ(meals[0].items[1].grams, *c.grams);
    }
}

TEST(BuildMeals, MainIsLoweredTowardTheGoalWithinEightPercent)
{
    // 300 kcal and 25 g protein per 100 g; the side brings 30 kcal and 3 g protein.
    const FoodSpec porkChop{"Pork chop", "protein", {.kcal = 300, .protein = 25, .fat = 20}, 100, 300, 25,
                            150,         {"pork"}};
    struct Case {
        const char* what;
        double kcalGoal, protein;
        std::optional<double> mainGrams;
        double mainMin = 100;
    };
    const Case cases[] = {
        // (60 − 3) ÷ 0.25 = 228 g → 225 g is 705 kcal; lowered to 200 (630), then 175 (555).
        {"lowered step by step", 600, 60, 175},
        // At its 100 g minimum the meal has 330 kcal: within 1.08 × 310 but not 1.08 × 300.
        {"just within the bound", 310, 60, 100},
        {"beyond the bound", 300, 60, std::nullopt},
        // A minimum off the step grid: 100 g is 330 kcal, one step less would be 75 g.
        {"never below its minimum", 300, 60, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodSpec main = porkChop;
        main.minGrams = c.mainMin;
        const Targets target{c.kcalGoal, c.protein, 30, 20, 5, 10, {}};
        const QList<BuiltMeal> meals = engine.buildMeals({}, foods({main, zucchini}), Profile(), dayLeft, 0, target);
        if (!c.mainGrams) {
            EXPECT_TRUE(meals.isEmpty());
            continue;
        }
        ASSERT_EQ(meals.size(), 1);
        expectItems(meals[0], {{"Pork chop", *c.mainGrams}, {"Zucchini", 150}});
    }
}

TEST(BuildMeals, ExtraWithinItsPortionAndTheDaysFat)
{
    struct Case {
        const char* what;
        FoodSpec extra;
        double dayFat;
        std::optional<double> grams;
    };
    const Case cases[] = {
        {"1.5 x its usual portion", butter, 50, 15},
        {"its maximum", {"Ghee", "fat", {.kcal = 700, .fat = 80}, 5, 10, 5, 10}, 50, 10},
        // (1.1 × 10 − 4.5 g already in the meal) ÷ 0.8 g per gram = 8.1 g → 5 g.
        {"the day's fat left", butter, 10, 5},
        {"less than its minimum fits", {"Butter", "fat", {.kcal = 700, .fat = 80}, 10, 20, 5, 10}, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remaining left = dayLeft;
        left.fat = c.dayFat;
        const QList<BuiltMeal> meals =
            engine.buildMeals({}, foods({chicken, zucchini, c.extra}), Profile(), left, 0, meal600);
        ASSERT_EQ(meals.size(), 1);
        if (!c.grams) {
            EXPECT_EQ(meals[0].items.size(), 2);
            continue;
        }
        ASSERT_EQ(meals[0].items.size(), 3);
        EXPECT_DOUBLE_EQ(meals[0].items[2].grams, *c.grams);
    }
}

TEST(BuildMeals, DietAndFiltersDecideWhichFoodsMayBeUsed)
{
    struct Case {
        const char* what;
        QStringList flags;
        QList<DietPref> prefs;
        EatFilters filters;
        bool allowed;
    };
    const Case cases[] = {
        {"vegetarian: chicken", {"chicken"}, {DietPref::vegetarian}, {}, false},
        {"vegetarian: turkey", {"turkey"}, {DietPref::vegetarian}, {}, false},
        {"vegetarian: lamb", {"lamb"}, {DietPref::vegetarian}, {}, false},
        {"vegetarian: shellfish", {"shellfish"}, {DietPref::vegetarian}, {}, false},
        {"vegetarian: tofu", {"soy"}, {DietPref::vegetarian}, {}, true},
        {"vegetarian filter: fish", {"fish"}, {}, {EatFilter::vegetarian}, false},
        {"pescatarian: fish", {"fish"}, {DietPref::pescatarian}, {}, true},
        {"pescatarian: beef", {"beef"}, {DietPref::pescatarian}, {}, false},
        {"pescatarian: lamb", {"lamb"}, {DietPref::pescatarian}, {}, false},
        {"no pork", {"pork"}, {DietPref::noPork}, {}, false},
        {"no pork filter", {"pork"}, {}, {EatFilter::noPork}, false},
        {"no beef filter", {"beef"}, {}, {EatFilter::noBeef}, false},
        {"no seafood", {"shellfish"}, {DietPref::noSeafood}, {}, false},
        {"no seafood filter", {"fish"}, {}, {EatFilter::noSeafood}, false},
        {"dairy free", {"dairy"}, {DietPref::dairyFree}, {}, false},
        {"no dairy filter", {"dairy"}, {}, {EatFilter::noDairy}, false},
        {"nut free", {"treenuts"}, {DietPref::nutFree}, {}, false},
        {"nut free: peanuts", {"peanuts"}, {DietPref::nutFree}, {}, false},
        {"no eggs filter", {"eggs"}, {}, {EatFilter::noEggs}, false},
        {"score filters do not restrict", {"pork", "dairy"}, {DietPref::keto}, {EatFilter::lessFat}, true},
        {"carnivore", {"beef"}, {DietPref::carnivore}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodSpec main = chicken;
        main.label = "Main";
        main.flags = c.flags;
        Profile p;
        p.dietPrefs = c.prefs;
        const QList<BuiltMeal> meals = engine.buildMeals(c.filters, foods({main, zucchini}), p, dayLeft, 0, meal600);
        EXPECT_EQ(meals.size(), c.allowed ? 1 : 0);
    }
}

TEST(BuildMeals, AllergiesDislikesAndBlankEntries)
{
    const FoodSpec shrimp{"Shrimp, cooked", "fish", {.kcal = 100, .protein = 24, .fat = 1}, 100, 250, 25, 150,
                          {"shellfish"}};
    const FoodSpec garlicShrimp{"Garlic SHRIMP", "fish", {.kcal = 120, .protein = 22, .fat = 3}, 100, 250, 25, 150,
                                {"shellfish"}};
    const QList<BuilderFood> catalog = foods({shrimp, garlicShrimp, chicken, zucchini});
    struct Case {
        const char* what;
        QStringList allergies, avoid, dislikes;
        QStringList mains; // the main foods that remain, sorted
    };
    const Case cases[] = {
        {"nothing to avoid", {}, {}, {}, {"Chicken breast", "Garlic SHRIMP", "Shrimp, cooked"}},
        {"free-text allergy in any case", {"shrimp"}, {}, {}, {"Chicken breast"}},
        {"free-text allergy, untrimmed", {" Shrimp "}, {}, {}, {"Chicken breast"}},
        {"allergen key by flag", {"shellfish"}, {}, {}, {"Chicken breast"}},
        {"flag word as allergy", {"chicken"}, {}, {}, {"Garlic SHRIMP", "Shrimp, cooked"}},
        {"food to avoid", {}, {"garlic"}, {}, {"Chicken breast", "Shrimp, cooked"}},
        {"disliked", {}, {}, {" Breast"}, {"Garlic SHRIMP", "Shrimp, cooked"}},
        // Blank entries match nothing; "" would otherwise occur in every label.
        {"blank entries", {"", "  "}, {""}, {" "}, {"Chicken breast", "Garlic SHRIMP", "Shrimp, cooked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.allergies = c.allergies;
        p.avoid = c.avoid;
        p.dislikes = c.dislikes;
        QStringList mains;
        for (const BuiltMeal& m : engine.buildMeals({}, catalog, p, dayLeft, 0, meal600))
            mains.append(m.items[0].food.label);
        mains.sort();
        EXPECT_EQ(mains, c.mains);
    }
}

TEST(BuildMeals, RowsItCannotSizeAreNeverUsed)
{
    FoodSpec noStep = chicken;
    noStep.stepGrams = 0; // would never finish lowering the portion
    FoodSpec inverted = salmon;
    inverted.minGrams = 300;
    FoodSpec otherRole = chicken;
    otherRole.role = "Protein"; // roles are exact lower-case words
    EXPECT_TRUE(engine.buildMeals({}, foods({noStep, inverted, otherRole, zucchini}), Profile(), dayLeft, 0, meal600)
                    .isEmpty());
}

// Which recipes suit a meal, pass the chosen filters and suit the profile.

#include "domain/meal_engine/meal_engine.h"
#include "meal_engine_fixtures.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using meal_fixtures::recipe;
using meal_fixtures::RecipeSpec;

// The expected texts pair with the enumerators by position, so inserting, removing or reordering
// an EatFilter value means editing this table at the same place.
TEST(EatFilter, LabelsInDeclarationOrder)
{
    const char* labels[] = {"More Protein", "Less Fat",         "Fewer Calories",   "Fewer Net Carbs", "More Fibre",
                            "No Dairy",     "No Eggs",          "No Beef",          "No Pork",         "No Seafood",
                            "Vegetarian",   "Under 15 Minutes", "Under 30 Minutes", "Air Fryer",       "Slow Cooker"};
    const auto values = enumValues<EatFilter>();
    // This has to be an ASSERT: the loop below indexes labels by the enum's size, and a longer
    // enum would read past the end of the array.
    ASSERT_EQ(values.size(), std::size(labels));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(label(values[i]), QString::fromUtf8(labels[i]));
    // Writing and reading use different forms: enumText puts the type name in front, while
    // enumFromName takes the bare enumerator name.
    EXPECT_EQ(enumText(EatFilter::under15), "EatFilter.under15");
    EXPECT_EQ(enumFromName<EatFilter>(u"slowCooker"), EatFilter::slowCooker);
}

TEST(SuitsMeal, ByCategoryAndSnackSize)
{
    // Lunch and dinner recipes serve either meal. A snack can qualify in two ways: by the "Snacks"
    // tag whatever its calories (the 450 kcal dessert), or by size, where 300 kcal still passes
    // and 301 does not. A dessert with neither suits no meal at all.
    struct Case {
        const char* category;
        QStringList tags;
        double kcal;
        bool breakfast, lunch, dinner, snack;
    };
    const Case cases[] = {
        {"Breakfast", {}, 450, true, false, false, false}, {"Lunch", {}, 450, false, true, true, false},
        {"Dinner", {}, 450, false, true, true, false},     {"Dessert", {"Snacks"}, 450, false, false, false, true},
        {"Dinner", {}, 300, false, true, true, true}, // small enough for a snack
        {"Dessert", {}, 301, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.kcal);
        const auto r = recipe({.category = c.category, .nutrients = {.kcal = c.kcal}, .tags = c.tags});
        EXPECT_EQ(MealEngine::suitsMeal(*r, MealType::breakfast), c.breakfast);
        EXPECT_EQ(MealEngine::suitsMeal(*r, MealType::lunch), c.lunch);
        EXPECT_EQ(MealEngine::suitsMeal(*r, MealType::dinner), c.dinner);
        EXPECT_EQ(MealEngine::suitsMeal(*r, MealType::snack), c.snack);
    }
}

TEST(PassesFilters, EachFilterDropsWhatItNames)
{
    // This recipe is the counterpart for each case below: 10 minutes, with no allergens or
    // contents named, so it must pass the same filter that drops the case's recipe. Without it, a
    // filter that rejected everything would also satisfy the test.
    const auto plain = recipe({.total = 10});
    struct Case {
        EatFilter filter;
        RecipeSpec dropped;
    };
    // The time limits are inclusive: 16 and 31 minutes are dropped here, while 15 and 30 are kept
    // in the next test. A recipe without a total time is dropped by both, since it can't be shown
    // to be quick. Seafood has two rows because fish and shellfish are separate allergen keys and
    // either one is enough.
    const Case cases[] = {
        {EatFilter::noDairy, {.total = 25, .allergens = {"dairy"}}},
        {EatFilter::noEggs, {.total = 25, .allergens = {"eggs"}}},
        {EatFilter::noBeef, {.total = 25, .contains = {"beef"}}},
        {EatFilter::noPork, {.total = 25, .contains = {"pork"}}},
        {EatFilter::noSeafood, {.total = 25, .allergens = {"fish"}}},
        {EatFilter::noSeafood, {.total = 25, .allergens = {"shellfish"}}},
        {EatFilter::under15, {.total = 16}},
        {EatFilter::under15, {}}, // no total time at all
        {EatFilter::under30, {.total = 31}},
        {EatFilter::under30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumText(c.filter).toStdString());
        EXPECT_TRUE(MealEngine::passesFilters(*plain, {c.filter}));
        EXPECT_FALSE(MealEngine::passesFilters(*recipe(c.dropped), {c.filter}));
    }
}

TEST(PassesFilters, TagAndTimeFiltersKeepOnlyWhatTheyName)
{
    struct Case {
        EatFilter filter;
        RecipeSpec kept;
    };
    const Case cases[] = {
        {EatFilter::vegetarian, {.tags = {"Vegetarian"}}},
        {EatFilter::airFryer, {.tags = {"Air Fryer"}}},
        {EatFilter::slowCooker, {.tags = {"Slow Cooker"}}},
        {EatFilter::under15, {.total = 15}},
        {EatFilter::under30, {.total = 30}},
    };
    // At 45 minutes and without tags, this recipe breaks all five filters in the table, so one
    // recipe serves as the rejected side throughout.
    const auto untagged = recipe({.total = 45});
    for (const Case& c : cases) {
        SCOPED_TRACE(enumText(c.filter).toStdString());
        EXPECT_TRUE(MealEngine::passesFilters(*recipe(c.kept), {c.filter}));
        EXPECT_FALSE(MealEngine::passesFilters(*untagged, {c.filter}));
    }
    // Tags compare exactly.
    EXPECT_FALSE(MealEngine::passesFilters(*recipe({.tags = {"vegetarian"}}), {EatFilter::vegetarian}));
}

// The five score filters are passed together on a recipe with dairy, eggs and beef, and none of
// them drops it. In the second call noBeef still decides, which shows that a recipe must pass each
// chosen filter and that a score filter doesn't switch the others off.
TEST(PassesFilters, ScoreFiltersNeverDrop)
{
    const auto r = recipe({.allergens = {"dairy", "eggs"}, .contains = {"beef"}});
    EXPECT_TRUE(MealEngine::passesFilters(*r, {EatFilter::moreProtein, EatFilter::lessFat, EatFilter::fewerCalories,
                                               EatFilter::fewerNetCarbs, EatFilter::moreFibre}));
    EXPECT_FALSE(MealEngine::passesFilters(*r, {EatFilter::moreProtein, EatFilter::noBeef}));
}

TEST(ExclusionReason, AllergiesAvoidAndDislikes)
{
    // The texts are chosen so that each match has a known source: "garlic" occurs only in the
    // name, "cilantro" and "peeled" only in the ingredients, and "eggs" is both an allergen key
    // and an ingredient word.
    const RecipeSpec shrimpBowl{.name = "Garlic Shrimp Bowl",
                                .allergens = {"shellfish", "eggs"},
                                .ingredients = {"8 oz Shrimp, peeled", "2 Eggs", "1 tbsp Cilantro"}};
    struct Case {
        const char* what;
        QStringList allergies, avoid, dislikes;
        std::optional<QString> reason;
    };
    // Allergies are tried before foods to avoid, and those before dislikes. Within allergies the
    // profile's order counts: in the case with three entries, "dairy" matches nothing, so
    // "Cilantro" is reported before "eggs" is reached. An allergen key yields its label alone,
    // while free text gets a suffix naming the list it came from. Blank entries must be skipped,
    // because an empty string occurs in any text.
    const Case cases[] = {
        {"allergen key", {"eggs"}, {}, {}, "Contains Eggs"},
        {"allergen key shows its label", {"shellfish"}, {}, {}, "Contains Shellfish"},
        {"allergen key the recipe lacks", {"dairy"}, {}, {}, std::nullopt},
        // The match uses the trimmed, lower-case entry; the message repeats it as stored.
        {"free text", {"Shrimp"}, {}, {}, "Contains Shrimp (allergy)"},
        {"free text untrimmed", {" SHRIMP "}, {}, {}, "Contains  SHRIMP  (allergy)"},
        {"free text in the name only", {"garlic"}, {}, {}, "Contains garlic (allergy)"},
        {"blank allergies match nothing", {"", "   "}, {}, {}, std::nullopt},
        {"allergies come first, in order",
         {"dairy", "Cilantro", "eggs"},
         {"shrimp"},
         {},
         "Contains Cilantro (allergy)"},
        {"food to avoid", {}, {"cilantro"}, {"eggs"}, "Contains cilantro (food to avoid)"},
        {"disliked", {}, {"", "tofu"}, {"Peeled"}, "Contains Peeled (disliked)"},
        {"blank dislikes match nothing", {}, {}, {" "}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.allergies = c.allergies;
        p.avoid = c.avoid;
        p.dislikes = c.dislikes;
        EXPECT_EQ(MealEngine::exclusionReason(*recipe(shrimpBowl), p), c.reason);
    }
    // The label may differ from the key: "dairy" is shown as "Milk / dairy". The dairy-free diet
    // preference has its own wording, "Contains dairy", in the test below.
    Profile dairy;
    dairy.allergies = {"dairy"};
    EXPECT_EQ(MealEngine::exclusionReason(*recipe({.allergens = {"dairy"}}), dairy), "Contains Milk / dairy");
}

TEST(ExclusionReason, DietPreferences)
{
    // Being vegetarian is read from the tag and not worked out from the ingredients. That is why
    // eggDish, which has no tag, counts as neither vegetarian nor pescatarian, although it names
    // no meat.
    const RecipeSpec veg{.tags = {"Vegetarian"}, .allergens = {"dairy", "eggs"}};
    const RecipeSpec fish{.allergens = {"fish"}};
    const RecipeSpec surfAndTurf{.allergens = {"shellfish"}, .contains = {"beef"}};
    const RecipeSpec eggDish{.allergens = {"eggs"}};
    const RecipeSpec porkBun{.allergens = {"gluten"}, .contains = {"pork"}};
    const RecipeSpec satay{.allergens = {"peanuts"}};
    const RecipeSpec almondCake{.tags = {"Vegetarian"}, .allergens = {"treenuts"}};
    struct Case {
        DietPref pref;
        RecipeSpec recipe;
        std::optional<QString> reason;
    };
    // A pescatarian accepts a vegetarian-tagged dish or fish, but the shellfish in surfAndTurf
    // doesn't make up for its beef. Peanuts and tree nuts are separate keys and each breaks
    // nutFree, even in a dish tagged vegetarian. The last three rows hold preferences that exclude
    // nothing here; carnivore acts on the score instead, as the suggestion tests show.
    const Case cases[] = {
        {DietPref::vegetarian, veg, std::nullopt},
        {DietPref::vegetarian, fish, "Not vegetarian"},
        {DietPref::pescatarian, veg, std::nullopt},
        {DietPref::pescatarian, fish, std::nullopt},
        {DietPref::pescatarian, surfAndTurf, "Not pescatarian"},
        {DietPref::pescatarian, eggDish, "Not pescatarian"},
        {DietPref::dairyFree, veg, "Contains dairy"},
        {DietPref::glutenFree, porkBun, "Contains gluten"},
        {DietPref::noPork, porkBun, "Contains pork"},
        {DietPref::noBeef, surfAndTurf, "Contains beef"},
        {DietPref::noSeafood, surfAndTurf, "Contains seafood"},
        {DietPref::noSeafood, fish, "Contains seafood"},
        {DietPref::nutFree, satay, "Contains nuts"},
        {DietPref::nutFree, almondCake, "Contains nuts"},
        {DietPref::standard, surfAndTurf, std::nullopt},
        {DietPref::keto, porkBun, std::nullopt},
        {DietPref::carnivore, veg, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumText(c.pref).toStdString());
        Profile p;
        p.dietPrefs = {c.pref};
        EXPECT_EQ(MealEngine::exclusionReason(*recipe(c.recipe), p), c.reason);
    }
}

TEST(ExclusionReason, FirstReasonWins)
{
    Profile p;
    p.dietPrefs = {DietPref::noPork, DietPref::vegetarian, DietPref::glutenFree};
    p.dislikes = {"bun"};
    // The recipe breaks all three preferences at once, having pork, gluten and no Vegetarian tag,
    // and its name also matches the dislike "bun". Only the order of the checks therefore decides
    // which reason is returned.
    const auto r = recipe({.name = "Pork Bun", .allergens = {"gluten"}, .contains = {"pork"}});
    EXPECT_EQ(MealEngine::exclusionReason(*r, p), "Contains bun (disliked)");
    // With the dislike gone the diet preferences are reached. The profile lists noPork first, yet
    // the vegetarian reason is the one returned.
    p.dislikes.clear();
    // Diet preferences in their fixed order, not the profile's.
    EXPECT_EQ(MealEngine::exclusionReason(*r, p), "Not vegetarian");
}

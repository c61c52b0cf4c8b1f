// Recipe suggestions: which recipes qualify, their fitted portions, scores and sections.

#include "domain/meal_engine/meal_engine.h"
#include "meal_engine_fixtures.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using meal_fixtures::recipe;
using meal_fixtures::RecipeSpec;

namespace {

// 2000 kcal, 150 g protein, 100 g fat, 100 g carbs, 30 g fibre, 70 g net carbs; a lunch
// with nothing logged takes 30 % of it: 600 kcal, 45 g protein, 30 g fat, 21 g net carbs.
SuggestRequest lunchRequest(RecipeList recipes)
{
    SuggestRequest q;
    // Noon lies before 14:00, when the protein and fibre flags can first be set, so tests built on
    // this request aren't affected by them unless they change the hour.
    q.hour = 12;
    q.meal = MealType::lunch;
    q.targets = Targets{2000, 150, 100, 100, 30, 70, {}};
    q.recipes = std::move(recipes);
    return q;
}

QStringList ids(const EatSections& result, QAnyStringView title)
{
    // A missing section and an empty one both come back as an empty list. Tests that care about
    // the difference check titles() or compare section() with nullptr.
    QStringList list;
    if (const EatSection* s = result.section(title)) {
        for (const Suggestion& suggestion : s->suggestions)
            list.append(suggestion.recipe->id);
    }
    return list;
}

QStringList titles(const EatSections& result)
{
    QStringList list;
    for (const EatSection& s : result.sections)
        list.append(s.title);
    return list;
}

double scoreOf(const EatSections& result, const QString& id)
{
    // The Best Matches section must be present, since its pointer is used unchecked. A recipe cut
    // from that section can't be found here either, so callers keep their lists within twelve
    // recipes. Lower scores rank higher.
    for (const Suggestion& s : result.section(EatSectionTitle::bestMatches)->suggestions) {
        if (s.recipe->id == id)
            return s.score;
    }
    // A missing id is recorded as a failure, and the 0 only lets the calling test run on to its
    // end.
    ADD_FAILURE() << "no suggestion " << id.toStdString();
    return 0;
}

const MealEngine suggestEngine;

} // namespace

TEST(Suggest, NoRecipesGivesAnEmptyBestMatchesOnly)
{
    const EatSections result = suggestEngine.suggest(lunchRequest({}));
    // Best Matches stays in the result even when it is empty, unlike the other sections, which are
    // left out.
    EXPECT_EQ(titles(result), QStringList{"Best Matches"});
    EXPECT_TRUE(result.sections[0].suggestions.isEmpty());
    EXPECT_TRUE(result.nothingFits);
}

TEST(Suggest, DayFlags)
{
    // The cases give what is left of each target, because the flags depend on that. The loop turns
    // the figures into eaten amounts.
    struct Case {
        const char* what;
        int hour;
        double proteinLeft, fibreLeft, netTarget, netLeft;
        bool proteinBehind, fibreBehind, carbsTight;
    };
    // Protein target 150 g (35 % = 52.5 g), fibre target 30 g (half = 15 g).
    const Case cases[] = {
        {"13:59 is too early", 13, 100, 25, 100, 50, false, false, false},
        {"from 14:00 protein is behind", 14, 100, 25, 100, 50, true, false, false},
        {"protein on track, fibre low", 14, 52.5, 25, 100, 50, false, true, false},
        {"fibre half left is not behind", 14, 40, 15, 100, 50, false, false, false},
        {"fibre too early", 13, 40, 25, 100, 50, false, false, false},
        {"30 g target: 10 g floor, tight", 10, 100, 25, 30, 10, false, false, true},
        {"30 g target: above the floor", 10, 100, 25, 30, 10.5, false, false, false},
        {"100 g target: 20 % tight", 10, 100, 25, 100, 20, false, false, true},
        {"100 g target: above 20 %", 10, 100, 25, 100, 21, false, false, false},
        {"net carbs over", 10, 100, 25, 100, -5, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SuggestRequest q = lunchRequest({});
        q.hour = c.hour;
        q.targets.netCarbs = c.netTarget;
        // Net carbs are carbs less fibre, so the fibre eaten is added back to reach the wanted
        // remainder. With 25 g of fibre left and 50 of 100 g net carbs left, 5 g of fibre and 55 g
        // of carbs were eaten, which is 50 g net. A remainder of -5 gives 105 g net eaten.
        const double fibreEaten = 30 - c.fibreLeft;
        q.eaten = Nutrients(
            {.protein = 150 - c.proteinLeft, .carbs = fibreEaten + (c.netTarget - c.netLeft), .fibre = fibreEaten});
        const EatSections result = suggestEngine.suggest(q);
        EXPECT_EQ(result.proteinBehind, c.proteinBehind);
        EXPECT_EQ(result.fibreBehind, c.fibreBehind);
        EXPECT_EQ(result.carbsTight, c.carbsTight);
    }
    // No protein target: never behind.
    SuggestRequest q = lunchRequest({});
    // The late hour makes sure that the missing target, not the time of day, keeps the flag off.
    q.hour = 20;
    q.targets.protein = 0;
    EXPECT_FALSE(suggestEngine.suggest(q).proteinBehind);
}

TEST(Suggest, OnlyRecipesThatSuitAndFitQualify)
{
    // Each of the first four recipes fails for a different reason: the allergy, the filter, the
    // meal category and the size. For "feast" the day's 2000 kcal would cover only 0.4 of a
    // serving, which is too little to be offered. The null entry checks that a gap in the list is
    // skipped.
    SuggestRequest q = lunchRequest({
        recipe({.id = "eggs", .allergens = {"eggs"}}),
        recipe({.id = "pork", .contains = {"pork"}}),
        recipe({.id = "breakfast", .category = "Breakfast"}),
        recipe({.id = "feast", .nutrients = {.kcal = 5000, .protein = 40}}),
        recipe({.id = "big", .nutrients = {.kcal = 3000, .protein = 60, .fat = 30, .carbs = 40, .fibre = 10}}),
        recipe({.id = "plain"}),
        nullptr,
    });
    q.profile.allergies = {"eggs"};
    q.filters = {EatFilter::noPork};
    const EatSections result = suggestEngine.suggest(q);
    EXPECT_FALSE(result.nothingFits);
    EXPECT_EQ(ids(result, EatSectionTitle::bestMatches), (QStringList{"plain", "big"}));

    // The portion is limited by what is left of the day, not by the lunch share of 600 kcal. 2000
    // / 3000 is about 0.667, and the fitted 0.65 stays below it, giving 1950 kcal. The
    // suggestion's nutrients are already scaled: 60 g of protein becomes 39 g and 10 g of fibre
    // becomes 6.5 g.
    const Suggestion& big = result.section(EatSectionTitle::bestMatches)->suggestions[1];
    // 2000 kcal left of a 3000 kcal serving: 0.65 of it.
    EXPECT_EQ(big.fit, (PortionFit{0.65, true, true}));
    EXPECT_NEAR(big.nutrients.kcal(), 1950, 1e-9);
    EXPECT_NEAR(big.nutrients.protein(), 39, 1e-9);
    EXPECT_NEAR(big.nutrients.fibre(), 6.5, 1e-9);
    EXPECT_EQ(result.section(EatSectionTitle::bestMatches)->suggestions[0].fit, PortionFit::whole());
}

TEST(Suggest, FavouritesAndRecentRecipes)
{
    RecipeList same;
    for (const char* id : {"r1", "r2", "r3", "r4", "r5", "r6"})
        same.append(recipe({.id = id}));
    SuggestRequest q = lunchRequest(same);
    q.favourites = {"r1", "r2"};
    q.recentRecipes = {"r5", "r4", "r3", "r2", "r1"}; // r1 is the fifth: no longer "recent" for the score
    const EatSections result = suggestEngine.suggest(q);

    // All six recipes differ only in id, and r6 is neither a favourite nor recent, so the
    // differences from its score are the bonus and the penalty alone. A favourite gets -0.25 and
    // one of the four latest recipes +0.4; r2 is both, hence +0.15.
    const double base = scoreOf(result, "r6");
    EXPECT_NEAR(scoreOf(result, "r1") - base, -0.25, 1e-9);
    EXPECT_NEAR(scoreOf(result, "r2") - base, +0.15, 1e-9);
    EXPECT_NEAR(scoreOf(result, "r3") - base, +0.4, 1e-9);
    // Equal scores keep the recipe list's order.
    EXPECT_EQ(ids(result, EatSectionTitle::bestMatches), (QStringList{"r1", "r6", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(ids(result, EatSectionTitle::favourites), (QStringList{"r1", "r2"}));
    // The section follows the order of recentRecipes and still includes r1, so the limit of four
    // applies to the score only.
    EXPECT_EQ(ids(result, EatSectionTitle::recentlyEaten), (QStringList{"r5", "r4", "r3", "r2", "r1"}));
}

TEST(Suggest, ProfileLeaningsMoveTheScore)
{
    const RecipeSpec basilFish{.id = "fish", .allergens = {"fish"}, .ingredients = {"2 tbsp Basil"}};
    const RecipeSpec oliveSalad{.id = "olive", .tags = {"Vegetarian"}, .ingredients = {"1 tbsp Olive oil"}};
    struct Case {
        const char* what;
        RecipeSpec recipe;
        QStringList likes;
        DietPref pref;
        double change;
    };
    // Likes are trimmed and compared without regard to case, so "BASIL " finds "2 tbsp Basil".
    // Blank likes must be ignored, or they would match any ingredient and give every dish the
    // bonus. A vegetarian dish is neither rewarded nor punished for a carnivore.
    const Case cases[] = {
        {"liked ingredient", basilFish, {"", "BASIL "}, DietPref::standard, -0.2},
        {"blank likes are no likes", oliveSalad, {"  "}, DietPref::standard, 0},
        {"mediterranean likes fish", basilFish, {}, DietPref::mediterranean, -0.2},
        {"mediterranean likes olive oil", oliveSalad, {}, DietPref::mediterranean, -0.2},
        {"carnivore likes meat and fish", basilFish, {}, DietPref::carnivore, -0.2},
        {"carnivore and a vegetarian dish", oliveSalad, {}, DietPref::carnivore, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SuggestRequest q = lunchRequest({recipe(c.recipe)});
        // The base score has to be taken before the profile is changed, because the same request
        // is reused. Comparing a recipe with itself cancels the part of the score that comes from
        // its nutrients.
        const double base = scoreOf(suggestEngine.suggest(q), c.recipe.id);
        q.profile.likes = c.likes;
        q.profile.dietPrefs = {c.pref};
        EXPECT_NEAR(scoreOf(suggestEngine.suggest(q), c.recipe.id) - base, c.change, 1e-9);
    }
}

TEST(Suggest, SectionsByTimeAndNutrients)
{
    const EatSections result = suggestEngine.suggest(lunchRequest({
        recipe({.id = "quick", .nutrients = {.kcal = 400, .protein = 40, .fat = 10, .carbs = 10}, .total = 15}),
        recipe({.id = "twenty",
                .nutrients = {.kcal = 500, .protein = 25, .fat = 10, .carbs = 5},
                .total = 20,
                .tags = {"Vegetarian"}}),
        recipe({.id = "slow", .nutrients = {.kcal = 600, .protein = 45, .fat = 10, .carbs = 20}, .total = 21}),
        recipe({.id = "untimed", .nutrients = {.kcal = 300, .protein = 6, .fat = 10, .carbs = 2}}),
    }));
    // No pantry, favourites or recent recipes: those sections are left out.
    EXPECT_EQ(titles(result), (QStringList{"Best Matches", "High Protein", "Lowest Net Carbs", "Quickest Meal",
                                           "Under 20 Minutes", "Vegetarian"}));
    // The order follows protein per calorie, not grams: "quick" has 40 g in 400 kcal (0.1 g per
    // kcal) and comes before "slow" with 45 g in 600 kcal (0.075). "twenty" follows with 0.05 and
    // "untimed" with 0.02.
    EXPECT_EQ(ids(result, EatSectionTitle::highProtein), (QStringList{"quick", "slow", "twenty", "untimed"}));
    EXPECT_EQ(ids(result, EatSectionTitle::lowestNetCarbs), (QStringList{"untimed", "twenty", "quick", "slow"}));
    // "untimed" is missing because it has no total time, whereas "slow" appears, as this section
    // has no 20-minute limit.
    EXPECT_EQ(ids(result, EatSectionTitle::quickestMeal), (QStringList{"quick", "twenty", "slow"}));
    // Sorting leaves the order within this section open, so only membership is checked: 20 minutes
    // is in and 21 is out.
    QStringList under20 = ids(result, EatSectionTitle::under20Minutes);
    under20.sort();
    EXPECT_EQ(under20, (QStringList{"quick", "twenty"}));
    EXPECT_EQ(ids(result, EatSectionTitle::vegetarian), QStringList{"twenty"});
    // Best Matches runs by score: "slow" is the 600 kcal, 45 g protein lunch exactly.
    EXPECT_EQ(ids(result, EatSectionTitle::bestMatches).first(), "slow");
}

TEST(Suggest, PantryMatchesAndBlankItems)
{
    RecipeList recipes{
        recipe({.id = "steak", .ingredients = {"1 Sirloin steak"}}),
        recipe({.id = "salad", .ingredients = {"2 cups Spinach"}}),
        recipe({.id = "omelette", .ingredients = {"2 cups spinach", "3 Eggs"}, .keys = {"Eggs"}}),
    };
    SuggestRequest q = lunchRequest(recipes);
    // A blank item would occur in every recipe; it counts for none.
    q.pantry = {"EGGS", "", "  ", "spinach"};
    const EatSections result = suggestEngine.suggest(q);
    // More matching items rank higher: the omelette matches spinach and eggs, the salad only
    // spinach. The steak matches nothing and is left out of the section.
    EXPECT_EQ(ids(result, EatSectionTitle::useIngredients), (QStringList{"omelette", "salad"}));
    for (const Suggestion& s : result.section(EatSectionTitle::bestMatches)->suggestions) {
        // The count is of pantry items, not of places where they occur. The omelette names eggs
        // both as an ingredient and as a key, yet eggs add only one to its total of 2. The count
        // is also set on suggestions in Best Matches.
        const int expected = s.recipe->id == "omelette" ? 2 : s.recipe->id == "salad" ? 1 : 0;
        EXPECT_EQ(s.pantryMatches, expected) << s.recipe->id.toStdString();
    }

    q.pantry.clear();
    // Without a pantry the section is absent, not merely empty.
    EXPECT_EQ(suggestEngine.suggest(q).section(EatSectionTitle::useIngredients), nullptr);
}

TEST(Suggest, SectionsHoldAtMostTwelve)
{
    const char* idList[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"};
    // Fifteen equal recipes exceed the limit by three. The tag puts them in the Vegetarian section
    // too, so the cut is checked outside Best Matches as well.
    RecipeList many;
    QStringList order;
    for (const char* id : idList) {
        order.append(id);
        many.append(recipe({.id = id, .tags = {"Vegetarian"}}));
    }
    const EatSections result = suggestEngine.suggest(lunchRequest(many));
    for (const EatSection& s : result.sections)
        EXPECT_EQ(s.suggestions.size(), 12) << s.title.toStdString();
    // Equal recipes keep their order, so the cut is reproducible.
    EXPECT_EQ(ids(result, EatSectionTitle::bestMatches), order.first(12));
}

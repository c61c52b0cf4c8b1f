/*
 * Turns the settings of the recipe screen into the list of recipes to show. apply() tests the
 * state's recipes one at a time, drops a recipe at its first failed test and sorts what is left by
 * name. An optional without a value skips its test, so a filter with nothing set keeps every
 * recipe. The two name lists serve both as chip labels and as the tags given to hasTag(), so a
 * renamed entry no longer finds recipes that carry the old tag.
 */
#include "ui/recipes/recipe_filter.h"

#include "data/app_state/app_state.h"
#include "domain/meal_engine/meal_engine.h"
#include "domain/models/recipe.h"

#include <QRegularExpression>

#include <algorithm>

const QStringList& recipeCategories()
{
    static const QStringList names{QStringLiteral("Breakfast"),
                                   QStringLiteral("Lunch"),
                                   QStringLiteral("Dinner"),
                                   QStringLiteral("Snacks"),
                                   QStringLiteral("Side Dishes"),
                                   QStringLiteral("Soups"),
                                   QStringLiteral("Salads"),
                                   QStringLiteral("Chicken"),
                                   QStringLiteral("Beef"),
                                   QStringLiteral("Pork"),
                                   QStringLiteral("Fish & Seafood"),
                                   QStringLiteral("Eggs"),
                                   QStringLiteral("Vegetarian"),
                                   QStringLiteral("Air Fryer"),
                                   QStringLiteral("Slow Cooker"),
                                   QStringLiteral("Grill"),
                                   QStringLiteral("One-Pan Meals"),
                                   QStringLiteral("Desserts"),
                                   QStringLiteral("Sauces & Dressings")};
    return names;
}

const QStringList& recipeMainIngredients()
{
    static const QStringList names{QStringLiteral("Chicken"), QStringLiteral("Beef"),
                                   QStringLiteral("Pork"),    QStringLiteral("Fish & Seafood"),
                                   QStringLiteral("Eggs"),    QStringLiteral("Vegetarian")};
    return names;
}

namespace {

// The names "Favourites" and "My Recipes" are handled before the tags, so a recipe tag spelt the
// same way is not consulted.
bool inCategory(const Recipe& recipe, const QString& category, const QStringList& favourites)
{
    if (category == RecipeFilter::favourites)
        return favourites.contains(recipe.id);
    if (category == RecipeFilter::myRecipes)
        return recipe.custom;
    return recipe.hasTag(category);
}

} // namespace

QList<std::shared_ptr<const Recipe>> RecipeFilter::apply(AppState& state) const
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // A run of white space counts as one separator, and the empty pieces at the ends are dropped:
    // "  Egg  bacon " gives "egg" and "bacon", and a blank query gives no words.
    const QStringList words = query.toLower().split(blanks, Qt::SkipEmptyParts);
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    // A copy: the state's list is a cache that its next change drops.
    const QList<std::shared_ptr<const Recipe>> all = state.recipes();

    QList<std::pair<QString, std::shared_ptr<const Recipe>>> kept;
    for (const auto& recipe : all) {
        const Recipe& r = *recipe;
        if (category && !inCategory(r, *category, state.favRecipes))
            continue;
        const QString& text = r.searchText();
        // All words must occur, in whatever order, and a match inside a longer word counts: "egg"
        // finds "eggplant". With no words all_of is true, so a blank query lets the recipe
        // through.
        if (!std::all_of(words.begin(), words.end(), [&text](const QString& w) { return text.contains(w); }))
            continue;
        if (maxNetCarbs && r.nutrients.netCarbs(policy) > *maxNetCarbs)
            continue;
        if (minProtein && r.nutrients.protein() < *minProtein)
            continue;
        if (maxKcal && r.nutrients.kcal() > *maxKcal)
            continue;
        // A recipe without a total time fails once a limit is set. The limit itself passes: with
        // 30, a total of 30 stays and 31 goes.
        if (maxMinutes && (!r.total || *r.total > *maxMinutes))
            continue;
        if (mainIngredient && !r.hasTag(*mainIngredient))
            continue;
        if (matchDiet && MealEngine::exclusionReason(r, state.profile))
            continue;
        // The lower-case name is made once per kept recipe here, not again in the comparisons of
        // the sort.
        kept.append({r.name.toLower(), recipe});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<std::shared_ptr<const Recipe>> result;
    result.reserve(kept.size());
    for (auto& entry : kept)
        result.append(std::move(entry.second));
    return result;
}

void RecipeFilter::clearAdvanced()
{
    maxNetCarbs.reset();
    minProtein.reset();
    maxKcal.reset();
    maxMinutes.reset();
    mainIngredient.reset();
    matchDiet = false;
}

bool RecipeFilter::narrowed() const
{
    // An optional counts as set when it has a value, so a minimum protein of 0 narrows too.
    return maxNetCarbs || minProtein || maxKcal || maxMinutes || mainIngredient || matchDiet;
}

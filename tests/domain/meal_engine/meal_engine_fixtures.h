/*
 * Turns short literal specs into the recipe and food objects that meal-engine tests pass in. Each
 * call allocates a new object, so two foods built from one spec have equal ids but different
 * pointers.
 */
#pragma once
// Recipes and builder foods for the meal-engine tests.

#include "domain/meal_engine/builder_food.h"
#include "domain/models/recipe.h"

#include <memory>
#include <optional>

namespace meal_fixtures {

// Each field has a usable default, so a test names just the ones it is about.
struct RecipeSpec {
    const char* id = "r";
    const char* name = "Dish";
    const char* category = "Lunch";
    NutrientAmounts nutrients{.kcal = 500, .protein = 35, .fat = 20, .carbs = 20, .fibre = 5};
    std::optional<int> total;
    QStringList tags;
    QStringList allergens;
    QStringList contains;
    QStringList ingredients;
    QStringList keys;
};

inline std::shared_ptr<const Recipe> recipe(const RecipeSpec& s)
{
    auto r = std::make_shared<Recipe>();
    r->id = s.id;
    r->name = s.name;
    r->category = s.category;
    r->nutrients = Nutrients(s.nutrients);
    r->total = s.total;
    r->tags = s.tags;
    r->allergens = s.allergens;
    r->contains = s.contains;
    for (const QString& line : s.ingredients)
        r->ingredients.append({false, line});
    r->keys = s.keys;
    r->custom = false;
    return r;
}

struct FoodSpec {
    const char* label;
    const char* role;
    NutrientAmounts per100g;
    // Filled by position in the tests, so the order minimum, maximum, step, usual portion must
    // stay.
    double minGrams, maxGrams, stepGrams, defaultGrams;
    QStringList flags = {};
};

inline BuilderFood builderFood(const FoodSpec& s)
{
    auto food = std::make_shared<Food>();
    // The id comes from the label alone, so equal labels give equal ids.
    food->id = QStringLiteral("cnf:") + s.label;
    food->name = s.label;
    food->basis = Nutrients(s.per100g);
    food->basisLabel = QStringLiteral("100 g");
    // Must agree with per100g, which is stored unscaled as the basis.
    food->basisGrams = 100;
    BuilderFood b;
    b.food = std::move(food);
    b.label = s.label;
    b.role = s.role;
    b.minGrams = s.minGrams;
    b.maxGrams = s.maxGrams;
    b.stepGrams = s.stepGrams;
    b.defaultGrams = s.defaultGrams;
    b.flags = s.flags;
    return b;
}

} // namespace meal_fixtures

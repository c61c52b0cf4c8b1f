#pragma once
// The per-serving nutrients of a recipe the user built from foods.

#include "domain/nutrients.h"

#include <QList>

class RecipeNutrition {
public:
    RecipeNutrition() = delete;

    // The sum of the foods' nutrients (each the whole amount of one food) divided by
    // `servings`; the sum itself when servings is 0 or less.
    static Nutrients perServingFromItems(const QList<Nutrients>& items, int servings);
};

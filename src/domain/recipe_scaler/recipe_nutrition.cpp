/*
 * Adds up the foods first, then divides the total once by servings.
 */
#include "domain/recipe_scaler/recipe_nutrition.h"

Nutrients RecipeNutrition::perServingFromItems(const QList<Nutrients>& items, int servings)
{
    const Nutrients total = Nutrients::sum(items);
    return servings > 0 ? total.scale(1.0 / servings) : total;
}

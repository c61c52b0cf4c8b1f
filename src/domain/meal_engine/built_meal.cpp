/*
 * Adds up a meal's items afresh on each call, so a changed portion shows in the next total.
 */
#include "domain/meal_engine/built_meal.h"

Nutrients BuiltMeal::nutrients() const
{
    Nutrients total;
    for (const BuiltItem& item : items)
        total = total + item.food.food->forGrams(item.grams);
    return total;
}

double BuiltMeal::grams() const
{
    double total = 0.0;
    for (const BuiltItem& item : items)
        total += item.grams;
    return total;
}

#include "domain/meal_engine/meal_engine.h"

#include <algorithm>

Targets MealEngine::mealTarget(const MealTypeSet& loggedMeals, MealType meal, const Remaining& remaining,
                               const MealSplit& split)
{
    // A meal the split does not list (a snack in a three-meal day) gets a fixed share.
    double share = 0.15;
    if (const std::optional<double> own = split.get(meal)) {
        // The meals already logged have had their part; the rest is shared among the others.
        double total = 0;
        for (const auto& [m, pct] : split.entries()) {
            if (m == meal || !loggedMeals.contains(m))
                total += pct;
        }
        share = total > 0 ? *own / total : 1;
    }
    const auto part = [share](double left) { return std::max(left, 0.0) * share; };
    return Targets{part(remaining.kcal),
                   part(remaining.protein),
                   part(remaining.fat),
                   part(remaining.carbs),
                   part(remaining.fibre),
                   part(remaining.netCarbs),
                   {}};
}

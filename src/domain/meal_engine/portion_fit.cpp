#include "domain/meal_engine/meal_engine.h"
#include "domain/meal_engine/step_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();

// How many servings fit into `left` (0 when over) at `perServing` each.
double room(double left, double perServing)
{
    return perServing > 0 ? std::max(left, 0.0) / perServing : unlimited;
}

// Protein and fat may go past what is left by 25 % or by 15 g, whichever is more.
double roomWithSlack(double left, double perServing)
{
    const double r = std::max(left, 0.0);
    return perServing > 0 ? std::max(1.25 * r, r + 15) / perServing : unlimited;
}

} // namespace

PortionFit MealEngine::fitPortion(const Nutrients& serving, const Remaining& remaining, SugarAlcoholPolicy policy)
{
    const double t =
        std::min({room(remaining.kcal, serving.kcal()), room(remaining.netCarbs, serving.netCarbs(policy)),
                  roomWithSlack(remaining.protein, serving.protein()), roomWithSlack(remaining.fat, serving.fat())});
    if (t >= 1)
        return PortionFit::whole();
    const double portion = std::round(floorToStep(t, 0.05) * 100) / 100;
    return {portion, portion >= 0.5, true};
}

#include "domain/meal_engine/meal_engine.h"

#include <algorithm>
#include <cmath>

namespace {

// x measured against its target; with no target any amount at all counts as one whole target.
double ratio(double x, double target)
{
    if (target > 0)
        return x / target;
    return x > 0 ? 1 : 0;
}

} // namespace

double MealEngine::score(const Nutrients& portion, const ScoreContext& c)
{
    const Targets& t = c.mealTarget;
    const double kcal = portion.kcal();
    const double protein = portion.protein();
    const double fat = portion.fat();
    const double fibre = portion.fibre();
    const double net = portion.netCarbs(c.policy);
    const auto filterOn = [&](EatFilter f) { return c.filters.count(f) > 0; };
    const auto prefers = [&](DietPref p) { return c.dietPrefs.contains(p); };

    double s = 3 * std::abs(ratio(kcal, t.kcal) - 1);
    // Only too little protein and too many net carbs or too much fat cost.
    s += (c.proteinBehind ? 5 : 2.5) * std::max(0.0, 1 - ratio(protein, t.protein));
    s += (c.carbsTight ? 6 : 2.5) * std::max(0.0, ratio(net, t.netCarbs) - 1);
    if (net > std::max(c.remaining.netCarbs, 0.0))
        s += 4;
    s += 1.2 * std::max(0.0, ratio(fat, t.fat) - 1);
    s -= (c.fibreBehind ? 0.08 : 0.03) * std::min(fibre, 10.0);

    const double per100Kcal = kcal > 0 ? 100 / kcal : 0;
    if (filterOn(EatFilter::moreProtein) || prefers(DietPref::higherProtein))
        s -= 0.04 * protein * per100Kcal;
    if (filterOn(EatFilter::lessFat))
        s += 0.05 * fat * per100Kcal;
    if (filterOn(EatFilter::fewerCalories))
        s += kcal / 400;
    if (filterOn(EatFilter::fewerNetCarbs) || prefers(DietPref::keto))
        s += net / 8;
    if (filterOn(EatFilter::moreFibre))
        s -= 0.15 * fibre;
    return s;
}

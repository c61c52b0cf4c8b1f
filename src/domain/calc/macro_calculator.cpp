/*
 * Divides an energy target into macros and a day into meals. calculate fixes protein and fibre
 * first, adds the net carbs of the chosen level, and leaves the remaining energy to fat; if that
 * is too little, carbohydrate is cut instead. applyOverrides then lays the user's own values over
 * such a result, and defaultSplit gives percentages of the kind mealShare takes.
 */
#include "domain/calc/macro_calculator.h"

#include "domain/calc/round_to.h"

#include <algorithm>

namespace {

constexpr double kcalPerGramProtein = 4;
constexpr double kcalPerGramCarbs = 4;
constexpr double kcalPerGramFat = 9;

double netCarbTarget(LowCarbLevel level, double customNet)
{
    return level == LowCarbLevel::custom ? customNet : netCarbRange(level).targetGrams;
}

} // namespace

double MacroCalculator::proteinPerKg(Goal goal, const QList<DietPref>& dietPrefs)
{
    const double base = goal == Goal::maintain ? 1.6 : 1.8;
    return base + (dietPrefs.contains(DietPref::higherProtein) ? 0.2 : 0);
}

double MacroCalculator::proteinReferenceKg(double weightKg, double heightCm)
{
    const double h = heightCm / 100;
    // A height not above 0 gives a BMI of 0, so the weight is used unchanged.
    const double bmi = h > 0 ? weightKg / (h * h) : 0;
    if (bmi <= 30)
        return weightKg;
    const double atBmi25 = 25 * h * h;
    // At 200 cm and 140 kg the BMI is 35; the weight at BMI 25 is 100 kg, so the reference is 100
    // + 0.4 × 40 = 116 kg.
    return atBmi25 + 0.4 * (weightKg - atBmi25);
}

double MacroCalculator::fibreTarget(double kcal)
{
    // 1000 kcal would give 14 g and is raised to 20; 2000 kcal gives 28.
    return roundTo(std::clamp(kcal / 1000 * 14, 20.0, 35.0), 1);
}

Targets MacroCalculator::calculate(Goal goal, LowCarbLevel lowCarb, const QList<DietPref>& dietPrefs, double customNet,
                                   double heightCm, double kcal, double weightKg)
{
    // Protein may supply at most 35 % of the energy: at 1200 kcal, 80 kg × 1.8 = 144 g is cut to
    // 105 g.
    const double protein = roundTo(std::min(proteinReferenceKg(weightKg, heightCm) * proteinPerKg(goal, dietPrefs),
                                            0.35 * kcal / kcalPerGramProtein),
                                   1);
    const double fibre = fibreTarget(kcal);
    double net = netCarbTarget(lowCarb, customNet);
    double carbs = net + fibre;
    // Can come out negative when carbohydrate and protein exceed the energy; the minimum below
    // catches that.
    double fat = (kcal - kcalPerGramProtein * protein - kcalPerGramCarbs * carbs) / kcalPerGramFat;

    // At least 20 % of the energy from fat; carbohydrate gives way, but never below the fibre.
    const double fatMinimum = 0.2 * kcal / kcalPerGramFat;
    // With 1500 kcal, 120 g protein, 200 g net carbs and 21 g fibre, fat would be about 15 g. It
    // rises to 33.3 g, carbs fall from 221 to 180 g and net carbs to 159 g.
    if (fat < fatMinimum) {
        fat = fatMinimum;
        carbs = std::max(fibre, (kcal - kcalPerGramProtein * protein - kcalPerGramFat * fat) / kcalPerGramCarbs);
        // Recomputed so that net carbs and fibre still add up to the reduced carbs.
        net = std::max(0.0, carbs - fibre);
    }

    Targets t;
    t.kcal = kcal;
    t.protein = protein;
    t.fat = roundTo(fat, 1);
    t.carbs = roundTo(carbs, 1);
    t.fibre = fibre;
    t.netCarbs = roundTo(net, 1);
    return t;
}

Targets MacroCalculator::applyOverrides(const Targets& calculated, const Targets& current)
{
    if (current.custom.isEmpty())
        return calculated;
    // Yields a value only for a hand-set name, so these strings must match the ones stored in
    // custom exactly.
    const auto kept = [&](const char* name, double value) -> std::optional<double> {
        return current.custom.contains(QLatin1String(name)) ? std::optional<double>(value) : std::nullopt;
    };
    return calculated.copyWith(current.custom, {
                                                   .kcal = kept("kcal", current.kcal),
                                                   .protein = kept("protein", current.protein),
                                                   .fat = kept("fat", current.fat),
                                                   .carbs = kept("carbs", current.carbs),
                                                   .fibre = kept("fibre", current.fibre),
                                                   .netCarbs = kept("netCarbs", current.netCarbs),
                                               });
}

MealSplit MacroCalculator::defaultSplit(int mealsPerDay, bool snacks)
{
    QList<MealSplit::Entry> meals;
    // Any count other than 1 or 2, zero included, gets the three-meal split.
    if (mealsPerDay == 1)
        meals = {{MealType::dinner, 100}};
    else if (mealsPerDay == 2)
        meals = {{MealType::lunch, 50}, {MealType::dinner, 50}};
    else
        meals = {{MealType::breakfast, 30}, {MealType::lunch, 30}, {MealType::dinner, 40}};

    MealSplit split;
    // Snacks take 10 %, so the meals shrink to make room: 30, 30 and 40 become 27, 27 and 36.
    const double scale = snacks ? 0.9 : 1.0;
    for (const auto& [meal, pct] : meals)
        split.set(meal, pct * scale);
    if (snacks)
        split.set(MealType::snack, 10);
    return split;
}

Targets MacroCalculator::mealShare(const Targets& t, double pct)
{
    const double f = pct / 100;
    return Targets{t.kcal * f, t.protein * f, t.fat * f, t.carbs * f, t.fibre * f, t.netCarbs * f, {}};
}

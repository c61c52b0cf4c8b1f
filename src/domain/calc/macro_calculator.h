#pragma once
// Macronutrient targets from an energy target and the profile, the user's hand-set
// targets carried over, and the split of the day over its meals.

#include "domain/models/enums.h"
#include "domain/models/profile.h" // MealSplit
#include "domain/models/targets.h"

#include <QList>

class MacroCalculator {
public:
    // Targets for `kcal` (kept as given) with an empty set of hand-set names.
    // `customNet` is the net-carb target used for LowCarbLevel::custom.
    static Targets calculate(Goal goal, LowCarbLevel lowCarb, const QList<DietPref>& dietPrefs, double customNet,
                             double heightCm, double kcal, double weightKg);

    static double proteinPerKg(Goal goal, const QList<DietPref>& dietPrefs);
    // Above BMI 30: the weight at BMI 25 plus 40 % of the excess; otherwise the weight itself.
    static double proteinReferenceKg(double weightKg, double heightCm);
    // 14 g per 1000 kcal, kept between 20 and 35 g, whole grams.
    static double fibreTarget(double kcal);

    // `calculated` with `current`'s hand-set names and values.
    static Targets applyOverrides(const Targets& calculated, const Targets& current);

    // Percent of the day per meal, in meal order, snack last; sums to 100.
    static MealSplit defaultSplit(int mealsPerDay, bool snacks);
    // One meal's part of the day: every amount times pct ÷ 100, unrounded, no hand-set names.
    static Targets mealShare(const Targets& targets, double pct);
};

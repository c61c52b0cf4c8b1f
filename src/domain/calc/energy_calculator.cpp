/*
 * Turns body data, activity and goal into one estimate. The injected formula gives the BMR,
 * goalTarget shifts maintenance by a capped share, and the floor is applied before rounding.
 */
#include "domain/calc/energy_calculator.h"

#include "domain/calc/round_to.h"

#include <algorithm>
#include <cmath>

EnergyCalculator::EnergyCalculator() : EnergyCalculator(std::make_shared<MifflinStJeor>()) {}

EnergyCalculator::EnergyCalculator(std::shared_ptr<const BmrFormula> formula) : formula_(std::move(formula)) {}

bool EnergyCalculator::isNearGoal(Goal goal, double weightKg, double goalWeightKg)
{
    if (goal == Goal::maintain)
        return false;
    // The 2.5 kg margin governs goals below 50 kg; a goal of 80 kg has a margin of 4 kg.
    return std::fabs(weightKg - goalWeightKg) <= std::max(0.05 * goalWeightKg, 2.5);
}

double EnergyCalculator::calorieFloor(Sex sex)
{
    return sex == Sex::male ? 1500 : 1200;
}

namespace {

double goalTarget(Goal goal, double tdee, bool nearGoal)
{
    switch (goal) {
    case Goal::lose:
        // The 600 kcal cap takes over above a tdee of 3000, or 6000 near the goal.
        return tdee - std::min((nearGoal ? 0.1 : 0.2) * tdee, 600.0);
    case Goal::maintain:
        return tdee;
    case Goal::gain:
        return tdee + std::min(0.1 * tdee, 400.0);
    }
    return tdee;
}

} // namespace

EnergyEstimate EnergyCalculator::estimate(ActivityLevel activity, int age, Goal goal, Sex sex, double goalWeightKg,
                                          double heightCm, double weightKg) const
{
    EnergyEstimate e;
    e.nearGoal = isNearGoal(goal, weightKg, goalWeightKg);
    e.bmr = formula_->bmr(sex, age, heightCm, weightKg);
    e.tdee = e.bmr * activityFactor(activity);

    double target = goalTarget(goal, e.tdee, e.nearGoal);
    e.floor = calorieFloor(sex);
    // For a woman losing weight, a tdee of 1300 gives 1040, raised to 1200; a tdee of 1100 gives
    // 880, raised only to 1100.
    if (target < e.floor) {
        // A loss target is raised to the floor but never above maintenance.
        target = goal == Goal::lose ? std::min(e.tdee, e.floor) : e.floor;
        e.floored = true;
    }
    e.target = roundTo(target, 10);
    // Taken from the rounded target, so maintaining at 2004 kcal shows a delta of -4.
    e.delta = e.target - e.tdee;

    const double heightM = heightCm / 100;
    e.bmi = heightM > 0 ? weightKg / (heightM * heightM) : 0;
    return e;
}

#pragma once
// Daily energy needs: BMR from a formula, times the activity factor, then the goal's
// deficit or surplus, the calorie floor of the sex and rounding to 10 kcal.

#include "domain/calc/bmr_formula.h"
#include "domain/models/enums.h"

#include <memory>

struct EnergyEstimate {
    double bmi = 0;    // 0 when the height is not above 0
    double bmr = 0;    // unrounded
    double tdee = 0;   // maintenance, unrounded
    double target = 0; // a multiple of 10
    double delta = 0;  // target − tdee; negative for a deficit
    bool floored = false;
    double floor = 0;
    bool nearGoal = false;

    bool operator==(const EnergyEstimate&) const = default;
};

class EnergyCalculator {
public:
    EnergyCalculator();
    explicit EnergyCalculator(std::shared_ptr<const BmrFormula> formula);

    EnergyEstimate estimate(ActivityLevel activity, int age, Goal goal, Sex sex, double goalWeightKg, double heightCm,
                            double weightKg) const;

    // Within max(5 % of the goal weight, 2.5 kg) of the goal, inclusive; never for maintain.
    static bool isNearGoal(Goal goal, double weightKg, double goalWeightKg);
    // 1500 kcal for men, 1200 kcal for women.
    static double calorieFloor(Sex sex);

private:
    std::shared_ptr<const BmrFormula> formula_;
};

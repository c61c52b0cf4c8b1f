#pragma once
// Recommends new daily targets at a check-in from the new measures, the weight trend,
// adherence and logged intake. Pure: one input, one recommendation.

#include "domain/calc/energy_calculator.h"
#include "domain/calc/macro_calculator.h"
#include "domain/recalibration/check_in_input.h"
#include "domain/recalibration/recommendation.h"

class Recalibrator {
public:
    Recalibrator() = default;
    explicit Recalibrator(EnergyCalculator energy) : energy_(std::move(energy)) {}

    Recommendation recommend(const CheckInInput& input) const;

    // At least 50 kcal or 5 g of protein, fat, net carbs or fibre apart; total carbohydrate
    // is not compared.
    static bool meaningfullyDifferent(const Targets& a, const Targets& b);

private:
    EnergyCalculator energy_;
};

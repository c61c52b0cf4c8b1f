#pragma once
// Basal metabolic rate formulas, kcal per day.

#include "domain/models/enums.h"

class BmrFormula {
public:
    virtual ~BmrFormula() = default;
    virtual double bmr(Sex sex, int age, double heightCm, double weightKg) const = 0;
};

class MifflinStJeor final : public BmrFormula {
public:
    double bmr(Sex sex, int age, double heightCm, double weightKg) const override;
};

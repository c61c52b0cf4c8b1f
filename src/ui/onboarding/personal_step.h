#pragma once
// The personal information the estimates need: the first name (optional), the unit system,
// age, sex, height and current weight.

#include "ui/onboarding/onboarding_step.h"

class ChipChoice;
class HeightField;
class NumField;
class OnboardingFlow;
class QLineEdit;
class WeightField;

class PersonalStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit PersonalStep(OnboardingFlow& flow, QWidget* parent = nullptr);

    void refresh() override;

    QLineEdit* nameField() const { return name_; }
    ChipChoice* unitsChoice() const { return units_; }
    NumField* ageField() const { return age_; }
    ChipChoice* sexChoice() const { return sex_; }
    HeightField* heightField() const { return height_; }
    WeightField* weightField() const { return weight_; }

private:
    OnboardingFlow& flow_;
    QLineEdit* name_;
    ChipChoice* units_;
    NumField* age_;
    ChipChoice* sex_;
    HeightField* height_;
    WeightField* weight_;
};

#pragma once
// The energy estimate of the answers so far, the daily calorie target (the suggestion, or
// a number typed over it) and the macro targets that follow from it.

#include "ui/onboarding/onboarding_step.h"

#include <array>

class InfoBanner;
class LabelValueRow;
class NumField;
class OnboardingFlow;
class QPushButton;
struct Targets;

class CaloriesStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit CaloriesStep(OnboardingFlow& flow, QWidget* parent = nullptr);

    void refresh() override;

    NumField* kcalField() const { return kcal_; }
    QPushButton* suggestedButton() const { return suggested_; }
    InfoBanner* floorBanner() const { return floorBanner_; }
    InfoBanner* lowBanner() const { return lowBanner_; }
    // Protein, fat, total carbohydrates, fibre, net carbohydrates.
    const std::array<LabelValueRow*, 5>& macroRows() const { return macros_; }

private:
    OnboardingFlow& flow_;
    InfoBanner* floorBanner_ = nullptr;
    NumField* kcal_;
    QPushButton* suggested_;
    InfoBanner* lowBanner_;
    std::array<LabelValueRow*, 5> macros_{};
};

// The amount of a macro line: "142 g  ·  35%", its share of `kcal` at `kcalPerGram`
// (0 when kcal is not above 0); without a share for fibre and net carbs (kcalPerGram 0).
QString macroLineText(double grams, double kcalPerGram, double kcal);
// The warning when the suggestion was raised to the floor, or only to maintenance where
// maintenance lies below the floor.
QString floorWarningText(double floor, double target);

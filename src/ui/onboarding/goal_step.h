/*
 * Declares a setup page that keeps no answers itself but edits the flow's draft.
 */
#pragma once
// The goal, and for losing or gaining weight the goal weight.

#include "domain/models/enums.h"
#include "ui/onboarding/onboarding_step.h"

#include <vector>

class ChoiceCard;
class OnboardingFlow;
class WeightField;

class GoalStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit GoalStep(OnboardingFlow& flow, QWidget* parent = nullptr);

    void refresh() override;
    // The goal's number is the index, so cards_ must hold one card per goal, in enum order.
    ChoiceCard* card(Goal goal) const { return cards_[size_t(goal)]; }
    WeightField* goalWeightField() const { return goalWeight_; }

private:
    OnboardingFlow& flow_;
    std::vector<ChoiceCard*> cards_;
    WeightField* goalWeight_;
};

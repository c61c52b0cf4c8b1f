#pragma once
// The first page: the application, the question it answers every day, the health notice
// and the card that acknowledges it.

#include "ui/onboarding/onboarding_step.h"

class ChoiceCard;
class OnboardingFlow;

class WelcomeStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit WelcomeStep(OnboardingFlow& flow, QWidget* parent = nullptr);

    void refresh() override;
    ChoiceCard* ackCard() const { return ack_; }

private:
    OnboardingFlow& flow_;
    ChoiceCard* ack_;
};

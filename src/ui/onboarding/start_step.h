#pragma once
// The last page: the starting targets and what to do next.

#include "ui/onboarding/onboarding_step.h"

class OnboardingFlow;
struct Targets;

// "Your starting targets are … a day."
QString startingTargetsText(const Targets& targets);

class StartStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit StartStep(OnboardingFlow& flow, QWidget* parent = nullptr);
};

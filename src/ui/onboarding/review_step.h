#pragma once
// A summary of every answer, each row with an Edit button that goes back to its step.

#include "ui/onboarding/onboarding_step.h"

#include <vector>

class OnboardingFlow;
struct OnboardingDraft;
struct Targets;

struct ReviewRow {
    QString label;
    QString value;
    int step; // where Edit goes
};

// The rows of the review, in order, from the answers and the targets that would be stored.
std::vector<ReviewRow> reviewRows(const OnboardingDraft& draft, const Targets& chosen);

class ReviewStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit ReviewStep(OnboardingFlow& flow, QWidget* parent = nullptr);
};

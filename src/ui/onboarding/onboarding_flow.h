#pragma once
// The first-run setup, shown by the application root in place of the shell until the
// profile is onboarded: twelve steps from a welcome with a health notice to the first daily
// targets. Every answer goes into a working copy (OnboardingDraft); "Start" hands the
// profile and the chosen targets to the state once, and the root then shows the shell by
// itself: the flow never navigates.
//
// Next checks the step and shows its message over the buttons, or moves on; Back and Esc go
// one step back without checking; the review's Edit buttons jump to a step.

#include "ui/common/page/step_frame.h"
#include "ui/onboarding/onboarding_draft.h"

class OnboardingStep;

class OnboardingFlow : public StepFrame {
    Q_OBJECT
public:
    explicit OnboardingFlow(QWidget* parent = nullptr);

    OnboardingDraft& draft() { return draft_; }
    OnboardingStep* currentStep() const;

    // The estimate and the targets of the working copy (see onboarding_draft.h).
    EnergyEstimate energy();
    Targets chosen();

    void next();
    void stepBack();
    // Shows `step` where the page was scrolled to (the review's Edit).
    void jump(int step);
    void clearWarning();
    // Brings the step shown up to date after an answer changed.
    void redraw();

private:
    void showStepAt(int step);
    OnboardingStep* buildStep(int step);

    OnboardingDraft draft_;
    bool started_ = false;
};

// The title of each step, in order.
QString onboardingStepTitle(int step);

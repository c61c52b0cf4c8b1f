#pragma once
// The current body style as a picture, the starting point of later comparisons; optional.

#include "domain/models/enums.h"
#include "ui/onboarding/onboarding_step.h"

#include <optional>

class BodyStylePicker;
class OnboardingFlow;
class QPushButton;

class BodyStyleStep : public OnboardingStep {
    Q_OBJECT
public:
    explicit BodyStyleStep(OnboardingFlow& flow, QWidget* parent = nullptr);

    void refresh() override;
    BodyStylePicker* picker() const { return picker_; }
    QPushButton* clearButton() const { return clear_; }

private:
    void choose(std::optional<BodyStyle> style);

    OnboardingFlow& flow_;
    BodyStylePicker* picker_;
    QPushButton* clear_;
};

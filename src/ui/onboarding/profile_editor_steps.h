#pragma once
// The steps that are one shared profile editor under a lead paragraph: the activity level,
// meals per day, food preferences, low-carb preference and check-in frequency. Each edits
// the working profile; the step shows the editor again after every report.

class OnboardingFlow;
class OnboardingStep;

OnboardingStep* makeActivityStep(OnboardingFlow& flow);
OnboardingStep* makeMealsStep(OnboardingFlow& flow);
OnboardingStep* makeFoodPrefsStep(OnboardingFlow& flow);
OnboardingStep* makeLowCarbStep(OnboardingFlow& flow);
OnboardingStep* makeCheckInStep(OnboardingFlow& flow);

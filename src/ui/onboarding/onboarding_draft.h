#pragma once
// What the first-run setup has gathered so far: a working copy of the profile and the texts
// and choices that only become profile values on the way (the age, the name, the typed
// calorie target). Nothing here is stored until the last step.
//
// The estimates of the setup are made with the weight typed on the personal step: the
// current weight is kept equal to the start weight before each one.

#include "domain/calc/energy_calculator.h"
#include "domain/models/profile.h"
#include "domain/models/targets.h"

#include <QDateTime>
#include <QString>

#include <optional>

class AppState;

inline constexpr int onboardingStepCount = 12;

struct OnboardingDraft {
    OnboardingDraft() { profile.checkInDays = 7; }

    Profile profile;
    QString age = QStringLiteral("40"); // as typed; it becomes the birth date on leaving step 1
    QString name;                       // as typed; stored trimmed
    QString kcal;                       // the calorie field's text
    bool ack = false;                   // the health notice was acknowledged
    std::optional<double> customKcal;   // a typed calorie target; absent: the suggestion
    int customDays = 10;                // the interval the custom check-in card offers
};

// The message that keeps the user on `step`, or nothing when the step's answers pass.
std::optional<QString> onboardingCheck(int step, const OnboardingDraft& draft);

// The birth date of someone `age` years old (rounded half away from zero) on `now`'s date;
// a 29 February the year lacks becomes 1 March.
QString birthDateForAge(double age, const QDateTime& now);

// The energy estimate of the working profile, its current weight first set to the start weight.
EnergyEstimate draftEnergy(const AppState& state, OnboardingDraft& draft);
// The targets recommended at the estimate's calorie target.
Targets draftRecommended(const AppState& state, OnboardingDraft& draft);
// The targets the setup shows and stores: the recommendation, unless a calorie target at
// least 1 kcal away from the suggestion was typed; then the targets of that calorie target,
// with the calories marked as set by hand.
Targets draftChosen(const AppState& state, OnboardingDraft& draft);

/*
 * Checks the answers of the setup and turns them into a birth date, an energy estimate and daily
 * targets. The three target functions build on each other: the estimate gives the suggested
 * calories, the recommendation uses them, and the chosen targets use either those or the typed
 * number. They take the draft by non-const reference because they copy the start weight into the
 * current weight first.
 */
#include "ui/onboarding/onboarding_draft.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/parse_number.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Both limits are allowed values: an age of 18 or 100 passes, 17.9 does not.
bool outside(double value, double min, double max)
{
    return value < min || value > max;
}

std::optional<QString> personalCheck(const OnboardingDraft& draft)
{
    const std::optional<double> age = parseNumber(draft.age);
    if (!age || outside(*age, 18, 100))
        return QCoreApplication::translate("OnboardingDraft", "Please enter an age between 18 and 100.");
    if (outside(draft.profile.heightCm, 100, 250))
        return QCoreApplication::translate("OnboardingDraft", "Please check your height.");
    if (outside(draft.profile.startWeightKg, 30, 350))
        return QCoreApplication::translate("OnboardingDraft", "Please check your current weight.");
    return std::nullopt;
}

std::optional<QString> goalCheck(const Profile& p)
{
    if (p.goal == Goal::maintain)
        return std::nullopt;
    // An emptied field holds 0, which would pass as "below the current weight".
    if (outside(p.goalWeightKg, 30, 350))
        return QCoreApplication::translate("OnboardingDraft", "Please check your goal weight.");
    if (p.goal == Goal::lose && p.goalWeightKg >= p.startWeightKg)
        return QCoreApplication::translate("OnboardingDraft",
                                           "For weight loss, your goal weight should be below your current weight.");
    if (p.goal == Goal::gain && p.goalWeightKg <= p.startWeightKg)
        return QCoreApplication::translate("OnboardingDraft",
                                           "For weight gain, your goal weight should be above your current weight.");
    return std::nullopt;
}

} // namespace

// The case numbers are the page positions used by OnboardingFlow::buildStep(), so moving a page
// means moving its check. Steps without a case always pass.
std::optional<QString> onboardingCheck(int step, const OnboardingDraft& draft)
{
    switch (step) {
    case 0:
        if (!draft.ack)
            return QCoreApplication::translate("OnboardingDraft",
                                               "Please confirm you have read the note above to continue.");
        return std::nullopt;
    case 1:
        return personalCheck(draft);
    case 3:
        return goalCheck(draft.profile);
    case 7:
        if (draft.profile.lowCarb == LowCarbLevel::custom && outside(draft.profile.customNet, 10, 300))
            return QCoreApplication::translate("OnboardingDraft", "Choose a custom target between 10 and 300 g.");
        return std::nullopt;
    case 8:
        // The same range the targets editor saves; an empty field means the suggestion.
        if (draft.customKcal && outside(*draft.customKcal, 800, 6000))
            return QCoreApplication::translate("OnboardingDraft", "Choose a calorie target between 800 and 6000 kcal.");
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString birthDateForAge(double age, const QDateTime& now)
{
    const QDate today = now.date();
    const int year = today.year() - int(std::round(age));
    // A 29 February minus 25 years can be a date that does not exist, such as 29 February 1999.
    // The fallback takes 1 February and adds a month, giving 1 March 1999.
    QDate birth(year, today.month(), today.day());
    if (!birth.isValid())
        birth = QDate(year, today.month(), 1).addMonths(1);
    return Day::key(birth);
}

EnergyEstimate draftEnergy(const AppState& state, OnboardingDraft& draft)
{
    draft.profile.currentWeightKg = draft.profile.startWeightKg;
    return state.energyEstimate(draft.profile);
}

Targets draftRecommended(const AppState& state, OnboardingDraft& draft)
{
    draft.profile.currentWeightKg = draft.profile.startWeightKg;
    return state.recommendedTargets(draft.profile, draftEnergy(state, draft).target);
}

// With a suggestion of 2000, a typed 2000.6 still gives the recommendation, while 2001 is taken as
// the user's own and marks "kcal" as custom.
Targets draftChosen(const AppState& state, OnboardingDraft& draft)
{
    if (!draft.customKcal || std::abs(*draft.customKcal - draftEnergy(state, draft).target) < 1)
        return draftRecommended(state, draft);
    return state.recommendedTargets(draft.profile, *draft.customKcal).copyWith({QStringLiteral("kcal")});
}

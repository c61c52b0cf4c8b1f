// The progress check-in and the end of onboarding: the recommendation for a check-in's
// answers, storing a check-in, and the start values that onboarding leaves behind.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/app_state/range_stats.h"
#include "data/store/new_id.h"
#include "domain/calc/energy_calculator.h"
#include "domain/calc/macro_calculator.h"
#include "domain/calc/trend_calculator.h"
#include "domain/recalibration/next_check_in.h"
#include "domain/recalibration/recalibrator.h"

namespace {

const Recalibrator& recalibrator()
{
    static const Recalibrator instance; // its own Mifflin-St Jeor energy calculator
    return instance;
}

} // namespace

// Relies on checkIns being in day order, which sortLogs() restores after each append here. Null
// when there is no check-in yet, so callers must test it.
Shared<CheckIn> AppState::lastCheckIn() const
{
    return checkIns.isEmpty() ? nullptr : checkIns.last();
}

// Sets the edited answers beside the state they are compared with: the last check-in, the stored
// profile, and the targets, trend and plateau as they stand. It must therefore run before
// saveCheckIn() writes the answers into the profile.
CheckInInput AppState::checkInInput(const Profile& edited, std::optional<Adherence> adherence)
{
    const Shared<CheckIn> last = lastCheckIn();
    const RangeStats period = reviewPeriodStats();

    CheckInInput in;
    in.sex = edited.sex;
    in.age = edited.ageOn(now().date());
    in.heightCm = edited.heightCm;
    in.weightKg = edited.currentWeightKg;
    // With no check-in to compare with, the start weight stands in, and below it the activity and
    // goal still held by the stored profile, not the edited one.
    in.previousWeightKg = last ? last->kg : profile.startWeightKg;
    in.activity = edited.activity;
    in.previousActivity = last ? last->activity : profile.activity;
    in.goal = edited.goal;
    in.previousGoal = last ? last->goal : profile.goal;
    in.goalWeightKg = edited.goalWeightKg;
    in.lowCarb = edited.lowCarb;
    in.customNet = edited.customNet;
    in.dietPrefs = edited.dietPrefs;
    in.targets = targets();
    in.trend = trend();
    in.adherence = adherence;
    // Without a logged day there is no average to give; passing one on would make an empty diary
    // look like eating nothing.
    if (period.loggedDays > 0)
        in.averageKcal = period.avg.kcal();
    in.loggedDays = period.loggedDays;
    in.plateau = plateau();
    return in;
}

RangeStats AppState::reviewPeriodStats()
{
    const QString day = today();
    // A weekly rhythm looks back 7 days; 14 days and more look back over the whole interval.
    const int back = profile.checkInDays < 14 ? 6 : profile.checkInDays - 1;
    // Today counts as one of the days, hence one less to step back: an interval of 7 or 10 days
    // gives 6 back, 14 gives 13 and 30 gives 29.
    return stats(Day::addDays(day, -back), day);
}

// Ask before saving: once saveCheckIn() has run, the last check-in is the new one, and the
// previous values equal the edited ones.
Recommendation AppState::recommendFor(const Profile& edited, std::optional<Adherence> adherence)
{
    return recalibrator().recommend(checkInInput(edited, adherence));
}

// Only the weight, activity, goal and goal weight are taken over from the edited profile; its
// other fields shape the recommendation but are not stored here.
void AppState::saveCheckIn(const Profile& edited, const Recommendation& recommendation, const Targets& chosen,
                           CheckInDecision decision, std::optional<Adherence> adherence,
                           const CheckInMeasures& measures)
{
    // Read before anything changes, since the record needs the targets that applied until now and
    // storedTargets is replaced below.
    const Targets before = targets();
    const QString day = today();

    profile.currentWeightKg = edited.currentWeightKg;
    profile.activity = edited.activity;
    profile.goal = edited.goal;
    profile.goalWeightKg = edited.goalWeightKg;
    profile.lastCheckIn = day;
    profile.nextCheckIn = nextCheckInDate(day, profile.checkInDays);
    // Without a new body value the earlier one stays, together with the day it was set.
    if (measures.body) {
        profile.currentBody = measures.body;
        profile.bodyDate = day;
    }

    if (const Shared<WeightEntry> weighing = weightOn(day)) {
        // One weighing a day: the check-in corrects it, keeping what was not measured again.
        weighing->kg = edited.currentWeightKg;
        if (measures.waist)
            weighing->waist = measures.waist;
        if (measures.bodyFat)
            weighing->bodyFat = measures.bodyFat;
    } else {
        auto added = std::make_shared<WeightEntry>();
        added->id = newId();
        added->date = day;
        added->kg = edited.currentWeightKg;
        added->waist = measures.waist;
        added->bodyFat = measures.bodyFat;
        added->notes = tr("Progress check-in");
        weights.append(std::move(added));
    }
    // A new weighing was appended at the end, though the list may hold later days; the order must
    // be right before trend() is read for the record.
    sortLogs();

    storedTargets = chosen;

    auto record = std::make_shared<CheckIn>();
    record->id = newId();
    record->date = day;
    record->kg = edited.currentWeightKg;
    record->activity = edited.activity;
    record->goal = edited.goal;
    record->goalKg = edited.goalWeightKg;
    record->before = before;
    // The suggestion is kept apart from the targets chosen, as the user may have settled on
    // others.
    record->suggested = recommendation.targets;
    record->after = chosen;
    record->decision = decision;
    record->reasons = recommendation.reasons;
    record->notes = recommendation.notes;
    record->waist = measures.waist;
    record->bodyFat = measures.bodyFat;
    record->exerciseDays = measures.exerciseDays;
    record->steps = measures.steps;
    record->adherence = adherence;
    // When nothing was measured this time, the record carries the last known value.
    record->body = measures.body ? measures.body : profile.currentBody;
    record->bmi = recommendation.estimate.bmi;
    record->tdee = recommendation.estimate.tdee;
    record->weeklyChange = TrendCalculator::weeklyChange(trend()); // today's weighing included
    checkIns.append(std::move(record));
    // Sorted again for the new record, as lastCheckIn() takes the end of the list.
    sortLogs();

    markDirty(DocumentName::logs);
    markDirty(DocumentName::checkins);
    markChanged(DocumentName::profile);
    // The check-in reminder is scheduled from the next check-in day, which just moved.
    if (onRemindersChanged)
        onRemindersChanged();
}

// The profile is completed in the local copy and then replaces the stored one whole. After that
// move only the member profile may be read.
void AppState::completeOnboarding(Profile started, const Targets& first)
{
    const QString day = today();
    started.currentWeightKg = started.startWeightKg;
    started.startDate = day;
    const double heightM = started.heightCm / 100;
    // Weight over height in metres squared: 81 kg at 180 cm gives 81 / 3.24 = 25. A height of zero
    // or less gives 0 instead of a meaningless quotient.
    started.startBmi = started.heightCm > 0 ? started.startWeightKg / (heightM * heightM) : 0;
    started.startTargets = first;
    if (!started.currentBody)
        started.currentBody = started.startBody;
    started.bodyDate = day;
    // A split the user set is left alone; otherwise it follows from the number of meals and the
    // snacks.
    if (!started.mealSplitCustom)
        started.mealSplit = MacroCalculator::defaultSplit(started.mealsPerDay, started.snacks);
    started.lastCheckIn = day;
    started.nextCheckIn = nextCheckInDate(day, started.checkInDays);
    started.onboarded = true;
    profile = std::move(started);

    storedTargets = first;

    auto weighing = std::make_shared<WeightEntry>();
    weighing->id = newId();
    weighing->date = day;
    weighing->kg = profile.startWeightKg;
    weights.append(std::move(weighing));

    // Takes no arguments, so it must come after the new profile is in place.
    const EnergyEstimate estimate = energyEstimate();
    auto record = std::make_shared<CheckIn>();
    record->id = newId();
    record->date = day;
    record->kg = profile.startWeightKg;
    record->activity = profile.activity;
    record->goal = profile.goal;
    record->goalKg = profile.goalWeightKg;
    // Nothing applied before setup, so all three targets are the first ones. This record also
    // gives the next check-in its previous weight, activity and goal.
    record->before = first;
    record->suggested = first;
    record->after = first;
    record->decision = CheckInDecision::initial;
    record->reasons = {tr("Starting targets set during setup.")};
    record->body = profile.startBody;
    record->bmi = estimate.bmi;
    record->tdee = estimate.tdee;
    checkIns.append(std::move(record));
    sortLogs(); // both lists stay in day order even when older data holds later days

    markDirty(DocumentName::logs);
    markDirty(DocumentName::checkins);
    markChanged(DocumentName::profile);
    // The first check-in day was just set; the reminder service must learn of it.
    if (onRemindersChanged)
        onRemindersChanged();
}

/*
 * Writes an edited profile copy back into the app state. The plain fields are copied one by one,
 * while a changed check-in interval also moves the next check-in day. Reminders and the weigh-in
 * follow after the profile update, using facts gathered before or during it.
 */
#include "ui/settings/profile_draft_store.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "domain/models/profile.h"

#include <cmath>

namespace {

// An editable field missing from this list is lost on save. checkInDays is left out on purpose
// here: storeProfileDraft() still has to compare the old interval with the new one.
void copyEditableFields(Profile& stored, const Profile& edited)
{
    stored.firstName = edited.firstName;
    stored.birthDate = edited.birthDate;
    stored.sex = edited.sex;
    stored.heightCm = edited.heightCm;
    stored.currentWeightKg = edited.currentWeightKg;
    stored.goalWeightKg = edited.goalWeightKg;
    stored.units = edited.units;
    stored.goal = edited.goal;
    stored.activity = edited.activity;
    stored.mealsPerDay = edited.mealsPerDay;
    stored.snacks = edited.snacks;
    stored.mealSplit = edited.mealSplit;
    stored.mealSplitCustom = edited.mealSplitCustom;
    stored.dietPrefs = edited.dietPrefs;
    stored.likes = edited.likes;
    stored.dislikes = edited.dislikes;
    stored.allergies = edited.allergies;
    stored.avoid = edited.avoid;
    stored.lowCarb = edited.lowCarb;
    stored.customNet = edited.customNet;
    stored.exerciseAdjustPct = edited.exerciseAdjustPct;
    stored.waterGoalMl = edited.waterGoalMl;
    stored.sugarAlcohol = edited.sugarAlcohol;
    stored.textScale = edited.textScale;
    stored.highContrast = edited.highContrast;
}

// The next check-in day for a new interval, counted from the last check-in. A last
// check-in that is not a day (a hand-edited or restored file) counts from today, rather
// than failing the save.
std::optional<QString> nextCheckInFor(const Profile& stored, int days, const QString& today)
{
    if (days <= 0)
        return std::nullopt;
    const std::optional<QString>& last = stored.lastCheckIn;
    const bool hasLast = last && Day::tryParse(*last).has_value();
    return Day::addDays(hasLast ? *last : today, days);
}

void recordWeighIn(AppState& state, double kg, const QString& today)
{
    const Shared<WeightEntry> existing = state.weightOn(today);
    auto entry = std::make_shared<WeightEntry>();
    // Reusing the id makes this the same day's record with a new weight; a day without one gets a
    // new id.
    entry->id = existing ? existing->id : newId();
    entry->date = today;
    entry->kg = kg;
    if (existing) {
        entry->waist = existing->waist;
        entry->bodyFat = existing->bodyFat;
        entry->notes = existing->notes;
    }
    state.saveWeight(std::move(entry));
}

} // namespace

void storeProfileDraft(AppState& state, const Profile& draft)
{
    const Json json = draft.toJson();
    // Must be measured before updateProfile(), which overwrites the stored weight and would make
    // the difference 0.
    const double weightChange = std::abs(state.profile.currentWeightKg - draft.currentWeightKg);
    const QString today = state.today();
    bool intervalChanged = false;
    state.updateProfile([&](Profile& stored) {
        // The stored values come from a JSON round trip, so a field that toJson() or fromJson()
        // left out would not carry its edit over.
        const Profile edited = Profile::fromJson(json);
        copyEditableFields(stored, edited);
        if (edited.checkInDays != stored.checkInDays) {
            intervalChanged = true;
            stored.checkInDays = edited.checkInDays;
            // Reads the last check-in from the stored profile, not from the draft.
            stored.nextCheckIn = nextCheckInFor(stored, edited.checkInDays, today);
        }
    });
    // The reminder of the check-in follows its day.
    if (intervalChanged && state.onRemindersChanged)
        state.onRemindersChanged();
    // Going from 80 to 80.005 kg records nothing; 80 to 80.1 kg does. The margin keeps tiny
    // rounding differences from creating a weigh-in.
    if (weightChange > 0.01)
        recordWeighIn(state, draft.currentWeightKg, today);
}

// The trackers: water, steps, weighings (with the profile's current weight), exercise
// sessions and types, and the reminder settings.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/app_state/recent_list.h"
#include "data/app_state/record_list.h"
#include "data/store/new_id.h"
#include "domain/calc/exercise_calculator.h"

#include <cmath>

namespace {

// Answers questions about a day by walking the whole list and matching the day's text exactly,
// handing out the shared records themselves in list order. Changes edit the list in memory first
// and then mark the document that stores it: logs for the records, profile for recent and
// favourite exercises, custom types and reminders. Where one change touches both, the profile is
// marked dirty before the closing markChanged() on the logs. The weighings must be in date order
// whenever the profile's weight is taken from them.
template <typename T>
SharedList<T> ofDay(const SharedList<T>& list, const QString& day)
{
    SharedList<T> out;
    for (const Shared<T>& r : list) {
        if (r->date == day)
            out.append(r);
    }
    return out;
}

// While there is a weighing, the profile's current weight is the latest one's; with
// none left the profile keeps the last value it had.
void syncCurrentWeight(AppState& state)
{
    if (state.weights.isEmpty())
        return;
    // last() is the latest weighing only while the list is sorted, so a caller that adds one sorts
    // first.
    state.profile.currentWeightKg = state.weights.last()->kg;
    state.markDirty(DocumentName::profile);
}

} // namespace

double AppState::waterFor(const QString& day) const
{
    double ml = 0;
    for (const Shared<WaterEntry>& w : water) {
        if (w->date == day)
            ml += w->ml;
    }
    return ml;
}

SharedList<WaterEntry> AppState::waterEntries(const QString& day) const
{
    return ofDay(water, day);
}

Shared<WeightEntry> AppState::weightOn(const QString& day) const
{
    // Searched from the end, so of several weighings on one day the one furthest down the list is
    // returned; null when the day has none.
    for (auto it = weights.crbegin(); it != weights.crend(); ++it) {
        if ((*it)->date == day)
            return *it;
    }
    return nullptr;
}

SharedList<ExerciseEntry> AppState::exerciseFor(const QString& day) const
{
    return ofDay(exercise, day);
}

double AppState::exerciseMinutes(const QString& day) const
{
    double minutes = 0;
    for (const Shared<ExerciseEntry>& e : exerciseFor(day))
        minutes += e->minutes;
    return minutes;
}

double AppState::exerciseKcal(const QString& day) const
{
    double kcal = 0;
    for (const Shared<ExerciseEntry>& e : exerciseFor(day))
        kcal += e->kcal;
    return kcal;
}

QStringList AppState::exerciseTypeNames() const
{
    QStringList names;
    for (const ExerciseType& type : ExerciseCalculator::types())
        names.append(type.name);
    // Custom names follow the built-in ones. addCustomExerciseType() checks against this joined
    // list, so a custom type cannot repeat a built-in name either.
    names.append(customExerciseTypes);
    return names;
}

void AppState::addWater(const QString& day, double ml)
{
    // NaN fails every comparison, and an infinite amount would be written as null,
    // which the next load cannot read: both are refused with the non-positive ones.
    if (!std::isfinite(ml) || ml <= 0)
        return;
    auto entry = std::make_shared<WaterEntry>();
    entry->id = newId();
    entry->date = day;
    entry->ml = ml;
    water.append(std::move(entry));
    markChanged(DocumentName::logs);
}

void AppState::removeWater(const WaterEntry& entry)
{
    RecordList::remove(water, entry.id);
    markChanged(DocumentName::logs);
}

void AppState::setSteps(const QString& day, std::optional<int> value)
{
    // The value replaces the day's count and is not added to it: 4000 and then 6500 leaves 6500.
    // No value, zero or a negative one removes the day.
    if (value && *value >= 1)
        steps.insert(day, *value);
    else
        steps.remove(day);
    markChanged(DocumentName::logs);
}

void AppState::saveWeight(Shared<WeightEntry> entry)
{
    RecordList::save(weights, std::move(entry));
    // Sorting has to come before the weight is synced. With 80 kg on 10 March as the latest,
    // saving 82 kg for 1 March must leave the current weight at 80.
    sortLogs();
    syncCurrentWeight(*this);
    markChanged(DocumentName::logs);
}

void AppState::deleteWeight(const WeightEntry& entry)
{
    RecordList::remove(weights, entry.id);
    // Removing the latest weighing hands the current weight back to the one before it.
    syncCurrentWeight(*this);
    markChanged(DocumentName::logs);
}

void AppState::saveExercise(Shared<ExerciseEntry> entry)
{
    // The type is read before the next line moves the entry away; in the other order the pointer
    // could already be empty.
    RecentList::push(recentExercises, entry->type);
    RecordList::save(exercise, std::move(entry));
    markDirty(DocumentName::profile);
    markChanged(DocumentName::logs);
}

void AppState::deleteExercise(const ExerciseEntry& entry)
{
    RecordList::remove(exercise, entry.id);
    markChanged(DocumentName::logs);
}

void AppState::addCustomExerciseType(const QString& name)
{
    const QString trimmed = name.trimmed();
    // The comparison is case-sensitive and made after trimming: " Rowing " is refused if "Rowing"
    // exists, while "rowing" is added as a type of its own.
    if (trimmed.isEmpty() || exerciseTypeNames().contains(trimmed))
        return;
    customExerciseTypes.append(trimmed);
    markChanged(DocumentName::profile);
}

void AppState::toggleFavExercise(const QString& name)
{
    // removeOne() reports whether the name was there, so one call both tests and removes it.
    if (!favExercises.removeOne(name))
        favExercises.append(name);
    markChanged(DocumentName::profile);
}

void AppState::updateReminder(const QString& kind, const ReminderChange& change)
{
    // Every kind is present after load; a stray kind must not reach a null reminder.
    Reminder* reminder = reminders.find(kind);
    if (!reminder)
        return;
    // Just the fields the change carries are written: one with only an hour keeps the minute and
    // the enabled state.
    if (change.enabled)
        reminder->enabled = *change.enabled;
    if (change.hour)
        reminder->hour = *change.hour;
    if (change.minute)
        reminder->minute = *change.minute;
    markChanged(DocumentName::profile);
    // Called last, so a listener that reads the reminders sees the new values.
    if (onRemindersChanged)
        onRemindersChanged();
}

#pragma once
// Everything under the Exercise tab's day bar: the day's sessions under their totals (or an
// invitation to log the first), the day's energy, and its steps. Kept across refreshes and
// days: each card shows the day in place, and only the list of sessions changes its shape.

#include "domain/models/log_entries.h"
#include "ui/common/page/state_view.h"

#include <functional>
#include <memory>

class ExerciseEnergyCard;
class ExerciseEntriesCard;
class ExerciseStepsCard;

class ExerciseDayView : public StateView {
    Q_OBJECT
public:
    // `onEntries` hears after each refresh whether the day has sessions.
    ExerciseDayView(const QString& day, std::function<void(bool hasEntries)> onEntries, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    std::function<void(bool)> onEntries_;
    ExerciseEntriesCard* entries_ = nullptr;
    ExerciseEnergyCard* energy_ = nullptr;
    ExerciseStepsCard* steps_ = nullptr;
};

// Opens the exercise form over the page of `context`: a new session of `day`, or `entry`.
void pushExerciseForm(const QWidget* context, const QString& day, std::shared_ptr<ExerciseEntry> entry = nullptr);

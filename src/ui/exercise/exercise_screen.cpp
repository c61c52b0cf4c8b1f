/*
 * Shows one day's exercise and offers a button to log more, visible only while that day has
 * sessions.
 */
#include "ui/exercise/exercise_screen.h"

#include "ui/common/control/extended_fab.h"
#include "ui/exercise/exercise_day_view.h"

ExerciseScreen::ExerciseScreen(QWidget* parent) : DayPage(tr("Exercise"), parent)
{
    setObjectName(QStringLiteral("exerciseScreen"));
    add_ = new ExtendedFab(MaterialIcon::add, tr("Add Exercise"), this);
    add_->setObjectName(QStringLiteral("exerciseAdd"));
    add_->anchorTo(this);
    connect(add_, &QAbstractButton::clicked, this, &ExerciseScreen::openForm);
    // The callback uses add_, so the button is made first and then raised above the view.
    setDayView(new ExerciseDayView(shownDay(), [this](bool hasEntries) { add_->setVisible(hasEntries); }));
    add_->raise();
}

void ExerciseScreen::openForm()
{
    pushExerciseForm(this, shownDay());
}

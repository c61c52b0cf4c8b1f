#pragma once
// The Exercise tab: for one day, the logged sessions with their estimated energy, the day's
// food energy set against that estimate, the part credited to the food budget, and the
// day's steps. It opens on today and follows the calendar until the day bar moves it; the
// chosen day lasts while the shell keeps the tab.

#include "ui/common/page/day_page.h"

class ExtendedFab;

class ExerciseScreen : public DayPage {
    Q_OBJECT
public:
    explicit ExerciseScreen(QWidget* parent = nullptr);

private:
    void openForm();

    ExtendedFab* add_;
};

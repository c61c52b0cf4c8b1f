#pragma once
#include "ui/common/placeholder_screen.h"

class ExerciseScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit ExerciseScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Exercise"),
                            QStringLiteral("Log workouts and see the energy they add to your day."), parent)
    {
    }
};

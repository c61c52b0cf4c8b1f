#pragma once
// The outcome of a check-in: suggested targets and the fixed sentences explaining them.

#include "domain/calc/energy_calculator.h"
#include "domain/models/targets.h"

#include <QStringList>

struct Recommendation {
    Targets targets; // hand-set values kept
    EnergyEstimate estimate;
    bool changed = false; // differs meaningfully from the current targets
    QStringList reasons;  // shown as bullet lines
    QStringList notes;    // shown as banners
    bool reachedGoal = false;
    bool approachingGoal = false; // near the goal weight, not yet at it
    bool kept = false;            // a lower target was withheld
    bool lowFloor = false;        // the energy target hit the calorie floor
};

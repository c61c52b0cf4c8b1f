#pragma once
// One line of the add-recipe forecast: the day's amount before and after a portion.

#include "domain/calc/over_target.h"

#include <QString>

struct ForecastRow {
    QString label; // "Calories", "Protein", "Fat", "Net Carbs", "Fibre"
    double before = 0;
    double after = 0;
    double target = 0;
    QString unit; // "kcal" or "g"

    // Half a percent of slack counts as on target. Unlike the rings there is no test
    // that the target is positive: any amount projected onto a 0 target is over.
    bool over() const { return exceedsTarget(after, target); }

    bool operator==(const ForecastRow&) const = default;
};

#pragma once
// Statistics over an inclusive range of days, as the progress screens, the check-in
// review and the summary report read them.

#include "domain/nutrients.h"

#include <optional>
#include <vector>

struct RangeStats {
    int days = 0;       // both ends counted; 0 or less when the range is reversed
    int loggedDays = 0; // days with at least one diary entry
    Nutrients avg;      // daily average over the logged days; zero without one
    Nutrients total;    // sum over the logged days
    int exerciseSessions = 0;
    double exerciseMinutes = 0;
    double exerciseKcal = 0;
    int exerciseDays = 0;           // distinct days with exercise
    double avgWater = 0;            // mL, mean over the days whose water total is above 0
    std::optional<double> avgSteps; // mean over the days that have a steps value
};

// The days, the logged days, the total and the daily average of a range from each of its
// days' total, first day first, null for a day with nothing logged (as
// AppState::loggedDayTotals gives them); exercise, water and steps are left out.
RangeStats nutritionStats(const std::vector<const Nutrients*>& dayTotals);

#pragma once
// One day's energy figures and the budget that credits part of the exercise.

struct DayEnergy {
    double targetKcal = 0;        // the kcal target in force
    double eatenKcal = 0;         // the day's diary entries
    double exerciseKcal = 0;      // the day's exercise entries
    double exerciseAdjustPct = 0; // percent of exercise energy credited to the day

    // The part of exerciseKcal credited to the day; Remaining::of takes it as extraKcal.
    double exerciseCredit() const { return exerciseKcal * exerciseAdjustPct / 100; }
    double budget() const { return targetKcal + exerciseCredit(); }

    bool operator==(const DayEnergy&) const = default;
};

#pragma once
// Everything a check-in recommendation is weighed from.

#include "domain/calc/trend_calculator.h"
#include "domain/models/enums.h"
#include "domain/models/targets.h"

#include <QList>

#include <optional>

struct CheckInInput {
    Sex sex = Sex::female;
    int age = 0;
    double heightCm = 0;
    double weightKg = 0;         // entered at this check-in
    double previousWeightKg = 0; // of the last stored check-in, else the profile's start weight
    ActivityLevel activity = ActivityLevel::sedentary;
    ActivityLevel previousActivity = ActivityLevel::sedentary;
    Goal goal = Goal::maintain;
    Goal previousGoal = Goal::maintain;
    double goalWeightKg = 0;
    LowCarbLevel lowCarb = LowCarbLevel::low;
    double customNet = 0; // net-carb grams for LowCarbLevel::custom
    QList<DietPref> dietPrefs;
    Targets targets; // in force now, with their hand-set names
    WeightTrend trend;
    std::optional<Adherence> adherence; // absent when not answered
    std::optional<double> averageKcal;  // of the logged days of the review period; absent when none
    int loggedDays = 0;
    bool plateau = false;
};

#pragma once
// One stored progress check-in: the measures taken, and the targets before, suggested and after.
// Unlike the other records, every key is written, an absent value as null.

#include "core/json_read.h"
#include "domain/models/enums.h"
#include "domain/models/targets.h"

#include <QString>
#include <QStringList>

#include <optional>

struct CheckIn {
    QString id;
    QString date; // day key of the check-in
    double kg = 0;
    ActivityLevel activity = ActivityLevel::light;
    Goal goal = Goal::lose;
    double goalKg = 0;
    Targets before;    // in force before
    Targets suggested; // suggested by the recalibration
    Targets after;     // in force afterwards
    CheckInDecision decision = CheckInDecision::kept;
    QStringList reasons;                // as shown; never changed once stored
    QStringList notes;                  // as shown; never changed once stored
    std::optional<double> waist;        // cm
    std::optional<double> bodyFat;      // percent
    std::optional<double> exerciseDays; // average per week
    std::optional<int> steps;           // average per day
    std::optional<Adherence> adherence;
    std::optional<BodyStyle> body;
    std::optional<double> bmi;
    std::optional<double> tdee;         // estimated maintenance energy, kcal
    std::optional<double> weeklyChange; // average weight change, kg per week

    template <typename J>
    static CheckIn fromJson(const J& json);
    Json toJson() const;

    bool operator==(const CheckIn&) const = default;
};

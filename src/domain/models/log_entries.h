#pragma once
// The three log records of the logs document: water drunk, weighings and exercise sessions.

#include "core/json_read.h"
#include "domain/models/enums.h"

#include <QString>

#include <optional>

// An amount of water drunk on a day.
struct WaterEntry {
    QString id;
    QString date; // day key
    double ml = 0;

    template <typename J>
    static WaterEntry fromJson(const J& json);
    Json toJson() const;

    bool operator==(const WaterEntry&) const = default;
};

// A weighing on a day, with optional body measures.
struct WeightEntry {
    QString id;
    QString date; // day key
    double kg = 0;
    std::optional<double> waist;   // cm
    std::optional<double> bodyFat; // percent
    std::optional<QString> notes;

    template <typename J>
    static WeightEntry fromJson(const J& json);
    Json toJson() const;

    bool operator==(const WeightEntry&) const = default;
};

// One exercise session; kg, met and kcal are kept as they were when the energy was estimated.
struct ExerciseEntry {
    QString id;
    QString date; // day key
    QString type; // a built-in or custom exercise type's name
    double minutes = 0;
    Intensity intensity = Intensity::moderate;
    double kg = 0;   // body weight used for the estimate
    double met = 0;  // MET value used
    double kcal = 0; // estimated energy
    std::optional<double> km;
    std::optional<int> heartRate; // average, kept for the record only
    std::optional<QString> notes;

    template <typename J>
    static ExerciseEntry fromJson(const J& json);
    Json toJson() const;

    bool operator==(const ExerciseEntry&) const = default;
};

#pragma once
// The six daily nutrition targets and the names of those the user set by hand.

#include "core/json_read.h"

#include <QStringList>

#include <optional>

struct Targets {
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0; // fibre included
    double fibre = 0;
    double netCarbs = 0;
    // Insertion-ordered set of hand-set target names: "kcal", "protein", "fat", "carbs", "fibre", "netCarbs".
    QStringList custom;

    bool isCustomized() const { return !custom.isEmpty(); }

    struct Changes {
        std::optional<double> kcal, protein, fat, carbs, fibre, netCarbs;
    };
    // A new value with `custom` as given and each unchanged amount taken from this one.
    Targets copyWith(QStringList customSet, const Changes& changes = {}) const;

    Json toJson() const;
    template <typename J>
    static Targets fromJson(const J& json);

    bool operator==(const Targets&) const = default;
};

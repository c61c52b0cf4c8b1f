#pragma once
// A recipe planned for a day and meal.

#include "core/json_read.h"
#include "domain/models/enums.h"

#include <QString>

struct PlanItem {
    QString id;
    QString date; // day key
    MealType meal = MealType::dinner;
    QString recipe; // the recipe's id
    double servings = 1;

    template <typename J>
    static PlanItem fromJson(const J& json);
    Json toJson() const;

    bool operator==(const PlanItem&) const = default;
};

#pragma once
// Where a chosen recipe or food is logged or planned: a day and a meal.
#include "domain/models/enums.h"

#include <QString>

struct LogTarget {
    QString date; // day key
    MealType meal = MealType::dinner;
    bool operator==(const LogTarget&) const = default;
};

#pragma once
// The meal "What Can I Eat?" suggests for, and the add-recipe sheet logs to, when none is
// chosen: the one the local hour points at (breakfast before 10, lunch before 15, dinner before 21, then snack).

#include "domain/models/enums.h"

inline MealType suggestionMealForHour(int hour)
{
    if (hour < 10)
        return MealType::breakfast;
    if (hour < 15)
        return MealType::lunch;
    if (hour < 21)
        return MealType::dinner;
    return MealType::snack;
}

/*
 * Goes by the hour alone, so 14:59 is still lunch.
 */
#include "ui/favourites/default_meal.h"

MealType defaultMealAt(const QTime& time)
{
    if (time.hour() < 10)
        return MealType::breakfast;
    if (time.hour() < 15)
        return MealType::lunch;
    return MealType::dinner;
}

#pragma once
// The meal that a favourite or recent item is added to at a time of day: breakfast before
// 10 o'clock, lunch up to 14 o'clock, dinner from 15 o'clock on; never a snack.

#include "domain/models/enums.h"

#include <QTime>

MealType defaultMealAt(const QTime& time);

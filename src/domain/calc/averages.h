#pragma once
// Plain averages for statistics and the progress screens.

#include "domain/nutrients.h"

#include <QList>

struct Averages {
    // 0 for no values.
    static double mean(const QList<double>& values);
    // The sum of the days scaled by 1 ÷ their count; Nutrients::zero() for no days.
    static Nutrients dailyAverage(const QList<Nutrients>& days);
};

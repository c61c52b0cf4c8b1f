/*
 * Averages plain numbers and daily nutrients, answering an empty list before the division by its
 * size is reached.
 */
#include "domain/calc/averages.h"

double Averages::mean(const QList<double>& values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

Nutrients Averages::dailyAverage(const QList<Nutrients>& days)
{
    if (days.isEmpty())
        return Nutrients::zero();
    return Nutrients::sum(days).scale(1.0 / double(days.size()));
}

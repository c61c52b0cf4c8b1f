/*
 * Turns a check-in interval into a day key, or into nothing.
 */
#include "domain/recalibration/next_check_in.h"

#include "core/units.h"

std::optional<QString> nextCheckInDate(const QString& from, int days)
{
    if (days <= 0)
        return std::nullopt;
    return Day::addDays(from, days);
}

/*
 * Reduces weight entries to one point per day and derives moving averages, weekly slopes and a
 * plateau verdict from those points. The entry-list overloads only wrap their list in pointers and
 * hand it to the variant ending in `Of`. There pointsOf picks the days, orders them and merges
 * repeats, and the later steps rely on that order. Too little data travels on as an empty
 * optional, never as a zero. No state is kept between calls.
 */
#include "domain/calc/trend_calculator.h"

#include "core/units.h"

#include <algorithm>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The points whose day lies in from..to, both included; day keys order as plain strings.
QList<TrendPoint> pointsBetween(const QList<TrendPoint>& points, const QString& from, const QString& to)
{
    QList<TrendPoint> inside;
    for (const TrendPoint& p : points) {
        if (p.day >= from && p.day <= to)
            inside.append(p);
    }
    return inside;
}

std::optional<double> meanWeight(const QList<TrendPoint>& points)
{
    if (points.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const TrendPoint& p : points)
        sum += p.kg;
    return sum / double(points.size());
}

std::optional<double> avgBetween(const QList<TrendPoint>& points, const QString& from, const QString& to)
{
    return meanWeight(pointsBetween(points, from, to));
}

// The pointers lead into the caller's list, so the records hold only while that list lives
// unchanged; the callers here use them within a single call.
TrendCalculator::Records recordsOf(const QList<WeightEntry>& entries)
{
    TrendCalculator::Records records;
    records.reserve(entries.size());
    for (const WeightEntry& e : entries)
        records.append(&e);
    return records;
}

// One point per day for the weights whose day lies in `days` (every day when absent), in day
// order, the last of a day's weights in list order winning. A log in day order (as the state
// keeps it) takes one pass; one out of order is put in order first.
QList<TrendPoint> pointsOf(const TrendCalculator::Records& entries, std::optional<std::pair<QString, QString>> days)
{
    TrendCalculator::Records inside;
    inside.reserve(entries.size());
    for (const WeightEntry* e : entries) {
        if (!days || (e->date >= days->first && e->date <= days->second))
            inside.append(e);
    }
    const auto earlier = [](const WeightEntry* a, const WeightEntry* b) { return a->date < b->date; };
    // The sort must be stable: `earlier` compares days alone, so only list order decides which of
    // a day's weights comes last and wins.
    if (!std::is_sorted(inside.cbegin(), inside.cend(), earlier))
        std::stable_sort(inside.begin(), inside.end(), earlier);
    QList<TrendPoint> points;
    points.reserve(inside.size());
    for (const WeightEntry* e : inside) {
        // Equal days are neighbours by now, so checking the last point is enough: 80.0 then 79.6
        // on one day leaves a single point of 79.6.
        if (!points.isEmpty() && points.last().day == e->date)
            points.last().kg = e->kg;
        else
            points.append({e->date, e->kg});
    }
    return points;
}

} // namespace

QList<TrendPoint> TrendCalculator::daily(const QList<WeightEntry>& entries)
{
    return dailyOf(recordsOf(entries));
}

QList<TrendPoint> TrendCalculator::dailyOf(const Records& entries)
{
    return pointsOf(entries, {});
}

QList<TrendPoint> TrendCalculator::movingAverage(const QList<TrendPoint>& points)
{
    QList<TrendPoint> smoothed;
    smoothed.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        // Both ends count, hence 1 - 7 = -6: a point on the 10th averages the 4th to the 10th.
        const QString windowStart = Day::addDays(points[i].day, 1 - averageWindowDays);
        double sum = 0;
        int count = 0;
        // Walking back may stop at the first older day only because the points are sorted. The
        // point itself lies in its own window, so the count is at least 1 when dividing.
        for (qsizetype j = i; j >= 0 && points[j].day >= windowStart; --j) {
            sum += points[j].kg;
            ++count;
        }
        smoothed.append({points[i].day, sum / count});
    }
    return smoothed;
}

QList<TrendPoint> TrendCalculator::movingAverageFrom(const QList<TrendPoint>& points, const QString& start)
{
    // The first kept point needs the six days before `start` in its mean, so the slice begins
    // there.
    const QString windowStart = Day::addDays(start, 1 - averageWindowDays);
    const auto byDay = [](const TrendPoint& p, const QString& day) { return p.day < day; };
    const auto first = std::lower_bound(points.cbegin(), points.cend(), windowStart, byDay);
    QList<TrendPoint> averaged = movingAverage(points.mid(first - points.cbegin()));
    // The lead-in points were averaged without their own earlier days, so they must not reach the
    // caller.
    averaged.removeIf([&start](const TrendPoint& p) { return p.day < start; });
    return averaged;
}

std::optional<double> TrendCalculator::slopePerWeek(const QList<TrendPoint>& points, const QString& today, int days)
{
    const QString start = Day::addDays(today, 1 - days);
    const QList<TrendPoint> window = pointsBetween(points, start, today);
    if (window.size() < 3)
        return std::nullopt;
    // Integer division: 14 days need a span of 7, 21 need 10 and 30 need 15; a span of exactly
    // that passes.
    if (Day::diff(window.first().day, window.last().day) < days / 2)
        return std::nullopt;

    QList<double> xs;
    xs.reserve(window.size());
    double xSum = 0, ySum = 0;
    for (const TrendPoint& p : window) {
        // Days are measured from the window start, so gaps between weighings keep their true width
        // in the fit.
        xs.append(double(Day::diff(start, p.day)));
        xSum += xs.last();
        ySum += p.kg;
    }
    const double n = double(window.size());
    const double xMean = xSum / n, yMean = ySum / n;
    double sxx = 0, sxy = 0;
    for (qsizetype i = 0; i < window.size(); ++i) {
        const double dx = xs[i] - xMean;
        sxx += dx * dx;
        sxy += dx * (window[i].kg - yMean);
    }
    if (sxx == 0)
        return std::nullopt;
    // Kilograms per day become kilograms per week. Days 0, 5 and 10 at 80, 79.5 and 79 kg give sxx
    // 50 and sxy -5, so -0.1 a day and -0.7 a week.
    return sxy / sxx * 7;
}

WeightTrend TrendCalculator::analyse(const QList<WeightEntry>& entries, const QString& today)
{
    return analyseOf(recordsOf(entries), today);
}

WeightTrend TrendCalculator::analyseOf(const Records& entries, const QString& today)
{
    // Every figure reads the last 30 days only: the points of the rest of a long log are not made.
    const QList<TrendPoint> points = pointsOf(entries, std::pair(Day::addDays(today, -29), today));
    WeightTrend t;
    t.avg7 = avgBetween(points, Day::addDays(today, -6), today);
    // The two weeks touch without sharing a day: with today the 30th they are the 24th to 30th and
    // the 17th to 23rd.
    t.avgPrev7 = avgBetween(points, Day::addDays(today, -13), Day::addDays(today, -7));
    t.slope14 = slopePerWeek(points, today, 14);
    t.slope30 = slopePerWeek(points, today, 30);
    t.points30 = int(pointsBetween(points, Day::addDays(today, -29), today).size());
    return t;
}

bool TrendCalculator::isPlateau(const QList<WeightEntry>& entries, const QString& today, Goal goal)
{
    return isPlateauOf(recordsOf(entries), today, goal);
}

bool TrendCalculator::isPlateauOf(const Records& entries, const QString& today, Goal goal)
{
    if (goal == Goal::maintain)
        return false;
    // Twenty days back plus today makes the same 21-day window that slopePerWeek cuts below.
    const QList<TrendPoint> recent = pointsOf(entries, std::pair(Day::addDays(today, -20), today));
    if (recent.size() <= 5)
        return false;
    if (Day::diff(recent.first().day, recent.last().day) <= 16)
        return false;
    const std::optional<double> slope = slopePerWeek(recent, today, 21);
    // Slow gain counts like slow loss, exactly 0.1 does not, and an absent slope means no plateau.
    return slope && std::fabs(*slope) < 0.1;
}

std::optional<double> TrendCalculator::weeklyChange(const WeightTrend& trend)
{
    // Presence is tested, not value, so a slope of 0 is returned. A log covering only the last ten
    // days can lack slope30, which needs a span of 15, and still have slope14.
    if (trend.slope30)
        return trend.slope30;
    if (trend.slope14)
        return trend.slope14;
    if (trend.avg7 && trend.avgPrev7)
        return *trend.avg7 - *trend.avgPrev7;
    return std::nullopt;
}

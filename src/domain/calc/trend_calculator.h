#pragma once
// The weight log as a daily series: smoothing, weekly rate of change and the plateau test.
// `today` is always a day key given by the caller.

#include "domain/models/enums.h"
#include "domain/models/log_entries.h"

#include <QList>
#include <QString>

#include <optional>

struct TrendPoint {
    QString day;   // day key
    double kg = 0; // the day's weight, or the moving average in a smoothed series

    bool operator==(const TrendPoint&) const = default;
};

struct WeightTrend {
    std::optional<double> avg7;     // mean daily weight, today − 6 to today
    std::optional<double> avgPrev7; // today − 13 to today − 7
    std::optional<double> slope14;  // kg per week, negative when losing
    std::optional<double> slope30;
    int points30 = 0; // daily points from today − 29 to today

    bool operator==(const WeightTrend&) const = default;
};

class TrendCalculator {
public:
    // A log as records kept elsewhere, each by its address, in list order: the state reads its
    // shared records in place rather than copy every weighing of a long log.
    using Records = QList<const WeightEntry*>;

    // One point per day in day order; of several weights on a day the last in list order wins.
    static QList<TrendPoint> daily(const QList<WeightEntry>& entries);
    static QList<TrendPoint> dailyOf(const Records& entries);
    static constexpr int averageWindowDays = 7;
    // Trailing mean over seven calendar days of however many points they hold; `points`
    // sorted by day, one per day.
    static QList<TrendPoint> movingAverage(const QList<TrendPoint>& points);
    // The moving average's points from `start` on, the same as movingAverage gives them:
    // only the points of the window before `start` take part besides, so a short range of
    // a long log costs its own days only.
    static QList<TrendPoint> movingAverageFrom(const QList<TrendPoint>& points, const QString& start);
    static WeightTrend analyse(const QList<WeightEntry>& entries, const QString& today);
    static WeightTrend analyseOf(const Records& entries, const QString& today);
    // Least-squares slope of the points of the last `days` days, times 7; absent with fewer
    // than three points, a span under half the window, or no spread of days.
    static std::optional<double> slopePerWeek(const QList<TrendPoint>& points, const QString& today, int days);
    // Six or more weights over at least 17 of the last 21 days, moving less than 0.1 kg a week.
    static bool isPlateau(const QList<WeightEntry>& entries, const QString& today, Goal goal);
    static bool isPlateauOf(const Records& entries, const QString& today, Goal goal);
    // The average weekly change a check-in shows and records: the longest slope the trend
    // has, else the change between the two latest 7-day means.
    static std::optional<double> weeklyChange(const WeightTrend& trend);
};

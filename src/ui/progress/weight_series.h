#pragma once
// The weight log as the weight chart plots it, kept while the state's weights stay as they
// were: one point per weighed day, each day's number and the moving average. A range switch
// cuts the kept series instead of making them again from the whole history.

#include "data/app_state/state_data.h"
#include "domain/calc/trend_calculator.h"

#include <QList>
#include <QString>

#include <optional>

class AppState;

class WeightSeries {
public:
    // The daily points from a start day on, their moving average (one point per daily point;
    // the first ones also average the weights just before the start) and each point's day
    // counted from the start.
    struct Range {
        QList<TrendPoint> daily;
        QList<TrendPoint> average;
        QList<double> days;
    };

    // Makes the series again when the state's weights differ from those they were made from,
    // and says whether it did; checking costs one comparison per weighing. A log in day order
    // that changed from one weighing on (today's, say) keeps the points of the days before it.
    bool update(const AppState& state);

    // One point per weighed day, by day.
    const QList<TrendPoint>& daily() const { return daily_; }
    // The daily points from `start` on, as key order sorts the days.
    qsizetype firstFrom(const QString& start) const;
    Range from(const QString& start);

private:
    struct Weighing {
        QString date;
        double kg = 0;
    };
    void remake(const AppState& state);
    // The series of `weights`, which are in day order and alike those kept before `first`.
    void updateFrom(const SharedList<WeightEntry>& weights, qsizetype first);

    QList<Weighing> weighings_; // what the series were made from, in list order
    bool inDayOrder_ = true;    // weighings_ lies in day order
    QList<TrendPoint> daily_;
    QList<qint64> dayNumbers_; // the Julian day of each daily point from numberedFrom_ on
    qsizetype numberedFrom_ = 0;
    // The moving average of the daily points from averageStart_ on: the earliest start asked
    // for so far, so that a later start only cuts it.
    QList<TrendPoint> average_;
    std::optional<QString> averageStart_;
};

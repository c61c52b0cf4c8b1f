#include "ui/progress/weight_series.h"

#include "core/units.h"
#include "data/app_state/app_state.h"

#include <algorithm>

bool WeightSeries::update(const AppState& state)
{
    if (madeFrom(state.weights))
        return false;
    weighings_.clear();
    weighings_.reserve(state.weights.size());
    for (const Shared<WeightEntry>& w : state.weights)
        weighings_.append({w->date, w->kg});
    daily_ = state.dailyWeights();
    dayNumbers_ = QList<qint64>(daily_.size());
    numberedFrom_ = daily_.size();
    average_.clear();
    averageStart_.reset();
    return true;
}

bool WeightSeries::madeFrom(const SharedList<WeightEntry>& weights) const
{
    // An edit may change a listed record in place, so the values are compared, not the records.
    return std::equal(
        weights.cbegin(), weights.cend(), weighings_.cbegin(), weighings_.cend(),
        [](const Shared<WeightEntry>& w, const Weighing& kept) { return w->date == kept.date && w->kg == kept.kg; });
}

qsizetype WeightSeries::firstFrom(const QString& start) const
{
    const auto before = [](const TrendPoint& p, const QString& day) { return p.day < day; };
    return std::lower_bound(daily_.cbegin(), daily_.cend(), start, before) - daily_.cbegin();
}

WeightSeries::Range WeightSeries::from(const QString& start)
{
    // The average from an earlier start holds the same points from this start on: each
    // point's window lies after both starts' windows begin.
    if (!averageStart_ || start < *averageStart_) {
        average_ = TrendCalculator::movingAverageFrom(daily_, start);
        averageStart_ = start;
    }
    const qsizetype first = firstFrom(start);
    Range range;
    range.daily = daily_.mid(first);
    range.average = average_.mid(first - firstFrom(*averageStart_));
    // Days are numbered as far back as a range has reached, so a short range costs its own days only.
    for (; numberedFrom_ > first; --numberedFrom_)
        dayNumbers_[numberedFrom_ - 1] = Day::parse(daily_[numberedFrom_ - 1].day).toJulianDay();
    range.days.reserve(range.daily.size());
    const qint64 startNumber = Day::parse(start).toJulianDay();
    for (qsizetype i = first; i < dayNumbers_.size(); ++i)
        range.days.append(double(dayNumbers_[i] - startNumber));
    return range;
}

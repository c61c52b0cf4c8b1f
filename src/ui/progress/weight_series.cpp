#include "ui/progress/weight_series.h"

#include "core/units.h"
#include "data/app_state/app_state.h"

#include <algorithm>

bool WeightSeries::update(const AppState& state)
{
    const SharedList<WeightEntry>& weights = state.weights;
    // An edit may change a listed record in place, so the values are compared, not the records.
    const auto [changed, keptEnd] = std::mismatch(
        weights.cbegin(), weights.cend(), weighings_.cbegin(), weighings_.cend(),
        [](const Shared<WeightEntry>& w, const Weighing& kept) { return w->date == kept.date && w->kg == kept.kg; });
    if (changed == weights.cend() && keptEnd == weighings_.cend())
        return false;
    const qsizetype first = changed - weights.cbegin();
    bool tailInOrder = true;
    for (qsizetype i = std::max<qsizetype>(first, 1); tailInOrder && i < weights.size(); ++i)
        tailInOrder = !(weights[i]->date < weights[i - 1]->date);
    if (inDayOrder_ && tailInOrder)
        updateFrom(weights, first);
    else
        remake(state);
    return true;
}

void WeightSeries::remake(const AppState& state)
{
    weighings_.clear();
    weighings_.reserve(state.weights.size());
    for (const Shared<WeightEntry>& w : state.weights)
        weighings_.append({w->date, w->kg});
    inDayOrder_ = std::is_sorted(weighings_.cbegin(), weighings_.cend(),
                                 [](const Weighing& a, const Weighing& b) { return a.date < b.date; });
    daily_ = state.dailyWeights();
    dayNumbers_ = QList<qint64>(daily_.size());
    numberedFrom_ = daily_.size();
    average_.clear();
    averageStart_.reset();
}

void WeightSeries::updateFrom(const SharedList<WeightEntry>& weights, qsizetype first)
{
    // Both logs are in day order and alike before `first`: every weighing from there on, in
    // either, lies on `from` or later, so the days before it have the same points, and the
    // same averages, which look back only. Those are kept; the rest is made again.
    const QString from = [&] {
        if (first == weights.size())
            return weighings_[first].date;
        if (first == weighings_.size())
            return weights[first]->date;
        return std::min(weights[first]->date, weighings_[first].date);
    }();
    weighings_.resize(first);
    weighings_.reserve(weights.size());
    for (qsizetype i = first; i < weights.size(); ++i)
        weighings_.append({weights[i]->date, weights[i]->kg});

    const qsizetype kept = firstFrom(from);
    daily_.resize(kept);
    qsizetype next = first;
    while (next > 0 && !(weights[next - 1]->date < from))
        --next;
    for (; next < weights.size(); ++next) {
        const WeightEntry& w = *weights[next];
        // As TrendCalculator::daily makes them: of a day's weights the last one wins.
        if (daily_.size() > kept && daily_.last().day == w.date)
            daily_.last().kg = w.kg;
        else
            daily_.append({w.date, w.kg});
    }

    dayNumbers_.resize(daily_.size());
    if (numberedFrom_ < kept) {
        for (qsizetype i = kept; i < daily_.size(); ++i)
            dayNumbers_[i] = Day::parse(daily_[i].day).toJulianDay();
    } else {
        numberedFrom_ = daily_.size();
    }

    if (averageStart_) {
        const auto before = [](const TrendPoint& p, const QString& day) { return p.day < day; };
        average_.resize(std::lower_bound(average_.cbegin(), average_.cend(), from, before) - average_.cbegin());
        average_.append(TrendCalculator::movingAverageFrom(daily_, std::max(from, *averageStart_)));
    }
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

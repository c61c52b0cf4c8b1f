/*
 * Keeps each logged day's figures in a packed list, with an index from day key to slot and a
 * running sum of entries. Drops only mark days as stale: their figures stay until set, remove or
 * restart changes them. takeDropped hands over the marked keys and empties the set.
 */
#include "data/app_state/logged_day_tally.h"

#include "core/units.h"

#include <QDate>

#include <utility>

namespace {

// The number of the day a canonical key ("2025-03-05", as Day::key writes it) names; none for
// any other text, which no day's key equals.
qint64 numberOfDayKey(const QString& key)
{
    const std::optional<QDate> date = ::Day::exactKey(key);
    return date ? date->toJulianDay() : LoggedDayTally::noDay;
}

} // namespace

LoggedDayTally::Day LoggedDayTally::of(const QString& key, qsizetype entries, const Nutrients& eaten)
{
    return {.number = numberOfDayKey(key),
            .entries = entries,
            .protein = eaten.protein(),
            .netCarbs = {eaten.netCarbs(SugarAlcoholPolicy::none), eaten.netCarbs(SugarAlcoholPolicy::erythritolOnly),
                         eaten.netCarbs(SugarAlcoholPolicy::erythritolPlusHalf)}};
}

void LoggedDayTally::dropDay(const QString& key)
{
    // Once the whole tally is marked, single keys add nothing; restart lifts that mark.
    if (!droppedWhole_)
        dropped_.insert(key);
}

void LoggedDayTally::dropLogs()
{
    logs_.reset();
}

void LoggedDayTally::dropAll()
{
    droppedWhole_ = true;
    dropped_.clear();
    logs_.reset();
}

const LoggedDayTally::Logs* LoggedDayTally::logs(qsizetype waterRecords, qsizetype exerciseRecords) const
{
    // Differing record counts give null, but an edit that keeps both counts goes unnoticed here
    // and needs dropLogs.
    if (!logs_ || logs_->waterRecords != waterRecords || logs_->exerciseRecords != exerciseRecords)
        return nullptr;
    return &*logs_;
}

QSet<QString> LoggedDayTally::takeDropped()
{
    return std::exchange(dropped_, {});
}

void LoggedDayTally::set(const QString& key, const Day& day)
{
    const auto at = at_.constFind(key);
    if (at == at_.cend()) {
        at_.insert(key, days_.size());
        days_.push_back(day);
        keys_.push_back(key);
    } else {
        // The replaced day leaves the sum first: 5 entries becoming 3 turn a sum of 12 into 10.
        entries_ -= days_[*at].entries;
        days_[*at] = day;
    }
    entries_ += day.entries;
}

void LoggedDayTally::remove(const QString& key)
{
    const auto at = at_.constFind(key);
    if (at == at_.cend())
        return;
    // The last day takes the place of the one that goes.
    const std::size_t index = *at;
    entries_ -= days_[index].entries;
    at_.erase(at);
    // Removing slot 1 of four moves slot 3 there and points its key to 1. For the last slot,
    // writing at_ would bring the erased key back.
    if (index + 1 != days_.size()) {
        days_[index] = days_.back();
        keys_[index] = std::move(keys_.back());
        at_[keys_[index]] = index;
    }
    days_.pop_back();
    keys_.pop_back();
}

void LoggedDayTally::restart()
{
    days_.clear();
    keys_.clear();
    at_.clear();
    dropped_.clear();
    entries_ = 0;
    droppedWhole_ = false;
}

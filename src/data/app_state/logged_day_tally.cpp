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
    if (!m_droppedWhole)
        m_dropped.insert(key);
}

void LoggedDayTally::dropLogs()
{
    m_logs.reset();
}

void LoggedDayTally::dropAll()
{
    m_droppedWhole = true;
    m_dropped.clear();
    m_logs.reset();
}

const LoggedDayTally::Logs* LoggedDayTally::logs(qsizetype waterRecords, qsizetype exerciseRecords) const
{
    if (!m_logs || m_logs->waterRecords != waterRecords || m_logs->exerciseRecords != exerciseRecords)
        return nullptr;
    return &*m_logs;
}

QSet<QString> LoggedDayTally::takeDropped()
{
    return std::exchange(m_dropped, {});
}

void LoggedDayTally::set(const QString& key, const Day& day)
{
    const auto at = m_at.constFind(key);
    if (at == m_at.cend()) {
        m_at.insert(key, m_days.size());
        m_days.push_back(day);
        m_keys.push_back(key);
    } else {
        m_entries -= m_days[*at].entries;
        m_days[*at] = day;
    }
    m_entries += day.entries;
}

void LoggedDayTally::remove(const QString& key)
{
    const auto at = m_at.constFind(key);
    if (at == m_at.cend())
        return;
    // The last day takes the place of the one that goes.
    const std::size_t index = *at;
    m_entries -= m_days[index].entries;
    m_at.erase(at);
    if (index + 1 != m_days.size()) {
        m_days[index] = m_days.back();
        m_keys[index] = std::move(m_keys.back());
        m_at[m_keys[index]] = index;
    }
    m_days.pop_back();
    m_keys.pop_back();
}

void LoggedDayTally::restart()
{
    m_days.clear();
    m_keys.clear();
    m_at.clear();
    m_dropped.clear();
    m_entries = 0;
    m_droppedWhole = false;
}

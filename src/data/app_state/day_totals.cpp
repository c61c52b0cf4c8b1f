#include "data/app_state/day_totals.h"

#include "data/app_state/day_runs.h"

#include <algorithm>

namespace {

struct Summed {
    Nutrients total;
    qsizetype entries = 0;
};

bool before(const DayTotals::Day& day, const QString& key)
{
    return day.key < key;
}

} // namespace

Nutrients DayTotals::sum(const SharedList<DiaryEntry>& entries)
{
    Nutrients total;
    for (const Shared<DiaryEntry>& e : entries)
        total.addScaled(e->unitNutrients, e->quantity); // as + e->nutrients()
    return total;
}

DayTotals DayTotals::of(const SharedList<DiaryEntry>& entries)
{
    DayTotals totals;
    // By runs, in diary order: a day's later run adds on to what its earlier ones summed.
    std::vector<std::pair<QString, Summed>> days =
        everyDay<Summed>(entries, [](Summed& day, const Shared<DiaryEntry>& e) {
            day.total.addScaled(e->unitNutrients, e->quantity); // as sum() adds it
            ++day.entries;
        });
    totals.m_days.reserve(days.size());
    for (auto& [key, day] : days)
        totals.m_days.push_back({std::move(key), std::move(day.total), day.entries});
    totals.m_diary = diaryOf(entries);
    return totals;
}

const DayTotals::Day* DayTotals::find(const QString& key) const
{
    const auto at = std::lower_bound(m_days.cbegin(), m_days.cend(), key, before);
    return at != m_days.cend() && at->key == key ? &*at : nullptr;
}

void DayTotals::drop(const QString& key, const SharedList<DiaryEntry>& entries)
{
    m_dropped.insert(key);
    m_diary = diaryOf(entries);
}

void DayTotals::set(const QString& key, const SharedList<DiaryEntry>& dayEntries)
{
    const auto at = std::lower_bound(m_days.begin(), m_days.end(), key, before);
    const bool listed = at != m_days.end() && at->key == key;
    if (dayEntries.isEmpty()) {
        if (listed)
            m_days.erase(at);
        return;
    }
    Day day{key, sum(dayEntries), dayEntries.size()};
    if (listed)
        *at = std::move(day);
    else
        m_days.insert(at, std::move(day));
}

bool DayTotals::describe(const SharedList<DiaryEntry>& entries) const
{
    return diaryOf(entries) == m_diary;
}

DayTotals::Diary DayTotals::diaryOf(const SharedList<DiaryEntry>& entries)
{
    if (entries.isEmpty())
        return {};
    return {entries.size(), entries.constFirst().get(), entries.constLast().get()};
}

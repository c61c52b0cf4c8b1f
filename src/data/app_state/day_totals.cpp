/*
 * Keeps the day sums in a vector sorted by key, so finding or replacing a day is a binary search
 * rather than a walk of the diary. of() fills it in one go; afterwards drop() notes a changed day
 * and set() puts in its new sum.
 */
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
    totals.days_.reserve(days.size());
    // everyDay() gives distinct days in key order, so appending them keeps the order the binary
    // searches rely on.
    for (auto& [key, day] : days)
        totals.days_.push_back({std::move(key), std::move(day.total), day.entries});
    totals.diary_ = diaryOf(entries);
    return totals;
}

const DayTotals::Day* DayTotals::find(const QString& key) const
{
    const auto at = std::lower_bound(days_.cbegin(), days_.cend(), key, before);
    return at != days_.cend() && at->key == key ? &*at : nullptr;
}

void DayTotals::drop(const QString& key, const SharedList<DiaryEntry>& entries)
{
    // Just notes the key: the old sum stays in days_ until set() replaces it. The diary's mark is
    // renewed at once, so describe() accepts the changed list.
    dropped_.insert(key);
    diary_ = diaryOf(entries);
}

void DayTotals::set(const QString& key, const SharedList<DiaryEntry>& dayEntries)
{
    const auto at = std::lower_bound(days_.begin(), days_.end(), key, before);
    const bool listed = at != days_.end() && at->key == key;
    if (dayEntries.isEmpty()) {
        if (listed)
            days_.erase(at);
        return;
    }
    Day day{key, sum(dayEntries), dayEntries.size()};
    // When the day is not listed, `at` is the place that keeps the order.
    if (listed)
        *at = std::move(day);
    else
        days_.insert(at, std::move(day));
}

bool DayTotals::describe(const SharedList<DiaryEntry>& entries) const
{
    return diaryOf(entries) == diary_;
}

DayTotals::Diary DayTotals::diaryOf(const SharedList<DiaryEntry>& entries)
{
    // An empty list has no first or last entry to point to; the default value also matches totals
    // never filled.
    if (entries.isEmpty())
        return {};
    return {entries.size(), entries.constFirst().get(), entries.constLast().get()};
}

#pragma once
// A walk of the diary (or of another list of dated records) by runs of one day: a day's
// records mostly follow one another, so a run costs one look-up of where its records go
// however long it is.

#include "data/app_state/state_data.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Two day texts alike. Records read from a file share one copy of each day's text: the same
// copy is the same day without reading it, and a day's ten characters are compared bare.
inline bool sameDayText(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

// For each run, `find(day, length)` gives where the run's `length` records go (room can be
// made for them at once), or null to pass them by; then `add(*where, record)` for each
// record of the run. `where` is used only until the next run's look-up, so `find` may insert
// into a table whose earlier places move.
template <class T, class Find, class Add>
void walkDayRuns(const SharedList<T>& records, Find&& find, Add&& add)
{
    const qsizetype count = records.size();
    for (qsizetype start = 0; start < count;) {
        const QString& day = records[start]->date;
        qsizetype end = start + 1;
        while (end < count && sameDayText(records[end]->date, day))
            ++end;
        if (auto* where = find(day, end - start)) {
            for (qsizetype i = start; i < end; ++i)
                add(*where, records[i]);
        }
        start = end;
    }
}

// The distinct days of `records` from `from` to `to` (both ends included), each with what
// `add(value, record)` gathered from its records in list order, in one walk by runs. A list
// in day order needs neither a table nor a sort; in any other order the values of one day's
// runs are added up (value += value), the earlier run first, and the days come sorted.
template <class V, class T, class Add>
std::vector<std::pair<QString, V>> daysInRange(const SharedList<T>& records, const QString& from, const QString& to,
                                               Add&& add)
{
    std::vector<std::pair<QString, V>> days;
    bool ascending = true;
    walkDayRuns(
        records,
        [&](const QString& day, qsizetype) -> V* {
            if (day < from || to < day)
                return nullptr;
            if (!days.empty() && !(days.back().first < day))
                ascending = false;
            days.emplace_back(day, V{});
            return &days.back().second;
        },
        add);
    if (ascending)
        return days;
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (kept > 0 && days[kept - 1].first == days[i].first)
            days[kept - 1].second += days[i].second;
        else if (kept++ != i)
            days[kept - 1] = std::move(days[i]);
    }
    days.resize(kept);
    return days;
}

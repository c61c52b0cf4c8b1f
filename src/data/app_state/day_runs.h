#pragma once
// A walk of the diary (or of another list of dated records) by runs of one day: a day's
// records mostly follow one another, so a run costs one look-up of where its records go
// however long it is.

#include "data/app_state/state_data.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>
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

// The distinct days of `records` that `keep(day)` keeps, first day first, each with what
// `add(value, record)` gathered from its records in list order, in one walk by runs. A list in
// day order needs neither a table nor a sort; once a run comes out of day order, a table of
// where each day's value stands lets a later run of a day go on adding to its value (so a sum
// is the one a walk of the day's records gives), and the days are sorted at the end.
template <class V, class T, class Keep, class Add>
std::vector<std::pair<QString, V>> daysKept(const SharedList<T>& records, Keep&& keep, Add&& add)
{
    std::vector<std::pair<QString, V>> days;
    std::optional<QHash<QString, std::size_t>> at;
    walkDayRuns(
        records,
        [&](const QString& day, qsizetype) -> V* {
            if (!keep(day))
                return nullptr;
            if (!at && (days.empty() || days.back().first < day)) {
                days.emplace_back(day, V{});
                return &days.back().second;
            }
            if (!at) {
                at.emplace();
                at->reserve(qsizetype(days.size()) + 1);
                for (std::size_t i = 0; i < days.size(); ++i)
                    at->insert(days[i].first, i);
            }
            auto where = at->find(day);
            if (where == at->end()) {
                where = at->insert(day, days.size());
                days.emplace_back(day, V{});
            }
            return &days[*where].second;
        },
        add);
    if (at)
        std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return days;
}

// daysKept of the days from `from` to `to`, both ends included.
template <class V, class T, class Add>
std::vector<std::pair<QString, V>> daysInRange(const SharedList<T>& records, const QString& from, const QString& to,
                                               Add&& add)
{
    return daysKept<V>(
        records, [&](const QString& day) { return !(day < from || to < day); }, std::forward<Add>(add));
}

// daysKept of every day.
template <class V, class T, class Add>
std::vector<std::pair<QString, V>> everyDay(const SharedList<T>& records, Add&& add)
{
    return daysKept<V>(
        records, [](const QString&) { return true; }, std::forward<Add>(add));
}

#pragma once
// A walk of the diary (or of another list of dated records) by runs of one day: a day's
// records mostly follow one another, so a run costs one look-up of where its records go
// however long it is.

#include "data/app_state/state_data.h"

#include <QString>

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
        // Records read from a file share one copy of each day's text: the same copy is the
        // same day without reading it.
        const auto sameDay = [&day](const QString& other) {
            return (other.constData() == day.constData() && other.size() == day.size()) || other == day;
        };
        qsizetype end = start + 1;
        while (end < count && sameDay(records[end]->date))
            ++end;
        if (auto* where = find(day, end - start)) {
            for (qsizetype i = start; i < end; ++i)
                add(*where, records[i]);
        }
        start = end;
    }
}

#pragma once
// A walk of a dated record list by runs of one day: a day's records mostly follow one
// another, so a run costs one look-up of where its records go however long it is.

#include "data/app_state/state_data.h"

#include <QString>

// For each run, `find(day, length)` gives where the run's `length` records go (room can be
// made for them at once), or null to pass them by; then `add(*where, record)` for each
// record of the run.
template <class Record, class Find, class Add>
void walkDayRuns(const SharedList<Record>& records, Find&& find, Add&& add)
{
    const qsizetype count = records.size();
    for (qsizetype start = 0; start < count;) {
        const QString& day = records[start]->date;
        qsizetype end = start + 1;
        while (end < count && records[end]->date == day)
            ++end;
        if (auto* where = find(day, end - start)) {
            for (qsizetype i = start; i < end; ++i)
                add(*where, records[i]);
        }
        start = end;
    }
}

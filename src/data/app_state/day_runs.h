#pragma once
// A walk of the diary (or of another list of dated records) by runs of one day: a day's
// records mostly follow one another, so a run costs one look-up of where its records go
// however long it is.

#include "data/app_state/state_data.h"

#include <QString>

// For each run, `find(day)` gives where the run's records go, or null to pass them by; then
// `add(*where, record)` for each record of the run. `where` is used only until the next
// run's look-up, so `find` may insert into a table whose earlier places move.
template <class T, class Find, class Add>
void walkDayRuns(const SharedList<T>& records, Find&& find, Add&& add)
{
    const QString* runDay = nullptr;
    decltype(find(QString())) where = nullptr;
    for (const Shared<T>& r : records) {
        // Records read from a file share one copy of each day's text: the same copy is the
        // same day without reading it.
        const bool sameCopy = runDay && r->date.constData() == runDay->constData() && r->date.size() == runDay->size();
        if (!sameCopy && (!runDay || r->date != *runDay)) {
            runDay = &r->date;
            where = find(r->date);
        }
        if (where)
            add(*where, r);
    }
}

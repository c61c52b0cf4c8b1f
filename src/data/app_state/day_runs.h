#pragma once
// A walk of the diary by runs of one day: a day's entries mostly follow one another, so a
// run costs one look-up of where its entries go however long it is.

#include "data/app_state/state_data.h"
#include "domain/models/diary_entry.h"

#include <QString>

// For each run, `find(day)` gives where the run's entries go, or null to pass them by; then
// `add(*where, entry)` for each entry of the run.
template <class Find, class Add>
void walkDayRuns(const SharedList<DiaryEntry>& entries, Find&& find, Add&& add)
{
    const QString* runDay = nullptr;
    decltype(find(QString())) where = nullptr;
    for (const Shared<DiaryEntry>& e : entries) {
        if (!runDay || e->date != *runDay) {
            runDay = &e->date;
            where = find(e->date);
        }
        if (where)
            add(*where, e);
    }
}

// The per-day caches filled ahead of the first need, on a thread of their own, and taken in
// on the event loop.
#include "data/app_state/app_state.h"

#include "data/app_state/day_cache_filler.h"
#include "data/app_state/logged_day_tally.h"

bool AppState::everyLoggedDayKept() const
{
    // The kept lists hold each entry of their day once, so they cover the whole diary
    // exactly when their sizes add up to its size.
    qsizetype kept = 0;
    for (const SharedList<DiaryEntry>& list : entriesByDay)
        kept += list.size();
    return kept == entries.size();
}

void AppState::dropDayCaches()
{
    entriesByDay.clear();
    nutrientsByDay.clear();
    loggedDays_->dropAll();
}

void AppState::fillDayCachesAhead()
{
    if (entries.isEmpty())
        dayCacheFiller_->stop(); // nothing to group; a grouping of earlier entries must not land
    else
        dayCacheFiller_->start(entries, diaryRevision_);
}

bool AppState::fillingDayCachesAhead() const
{
    return dayCacheFiller_->pending();
}

void AppState::waitForDayCachesAhead()
{
    dayCacheFiller_->wait();
    takeDayCachesAhead();
}

void AppState::takeDayCachesAhead()
{
    std::optional<DayCacheFiller::Result> result = dayCacheFiller_->take();
    if (!result)
        return; // still running, or taken already
    // A change of the diary starts the grouping again, so a result is of the diary as it is;
    // that is checked all the same, since lists of another diary would be shown as its days.
    if (result->revision != diaryRevision_) {
        fillDayCachesAhead();
        return;
    }
    // What was kept meanwhile is the same, and stays: views may share its lists.
    DayCacheFiller::Caches& grouped = result->caches;
    for (auto kept = entriesByDay.cbegin(); kept != entriesByDay.cend(); ++kept)
        grouped.lists.insert(kept.key(), kept.value());
    for (auto kept = nutrientsByDay.cbegin(); kept != nutrientsByDay.cend(); ++kept)
        grouped.totals.insert(kept.key(), kept.value());
    entriesByDay.swap(grouped.lists);
    nutrientsByDay.swap(grouped.totals);
}

#pragma once
// The diary read from its text, with what the state keeps beside the records: the text, with
// where each entry's text lies in it (DiaryText::keep), and the totals of its days.

#include "data/app_state/day_totals.h"
#include "data/app_state/diary_day_index.h"
#include "data/app_state/diary_text.h"
#include "data/app_state/state_data.h"

#include <QByteArray>

#include <vector>

struct DiaryRead {
    SharedList<DiaryEntry> entries;
    QByteArray text;
    std::vector<DiaryText::Placed> placed; // one per entry, in order, when read from `text`
    DayTotals totals;
    // Of a second step: whether `entries` hold the first step's records in their places.
    bool holdsTheRecentDays = true;
    // Whether each entry's text is known to be as this program encodes it: only such a text
    // is kept for the saves and backups, which copy it as the entry's encoding. A file this
    // program wrote is (its day note names it); a backup's diary is checked entry by entry; the
    // second step of a load without such a note gives the text of the entries as encoded again.
    bool asEncoded = false;
    // Of a second step: no day note named the file as it is (a copy that did not keep the
    // file's time, or the note), and its entries were found as this program encodes them: the
    // note is to be written again for the file as it is now.
    bool noteAgain = false;
};

// The day index (DiaryDayIndex) of the text the diary was read from, from where its entries lie.
inline std::vector<DiaryDayIndex::Block> dayBlocksOf(const DiaryRead& diary)
{
    const std::vector<DiaryText::Placed>& placed = diary.placed;
    return DiaryDayIndex::blocksOf(
        std::int64_t(placed.size()), [&](std::int64_t i) { return placed[std::size_t(i)].offset; },
        [&](std::int64_t i) { return placed[std::size_t(i)].day; });
}

#pragma once
// The total of every logged day of a diary, with its number of entries, in day order: what
// the pages that sum long stretches of the history (statistics, the nutrition details over a
// custom range) read instead of the diary. Made in one walk of a diary, on any thread (the
// loader makes it with the records), and then kept by the state in step with the diary: a
// change of a day drops that day, which is summed again from its entries when next read.
//
// Each total is summed in diary order, as AppState::dayNutrients sums a day, so that both give
// the same number. The totals tell which diary they were made for by its size and its first
// and last entries: a diary changed around the state's operations is then summed again.

#include "data/app_state/state_data.h"

#include <QSet>
#include <QString>

#include <vector>

class DayTotals {
public:
    struct Day {
        QString key;
        Nutrients total;
        qsizetype entries = 0;
    };

    DayTotals() = default;
    // Every day of `entries`, summed in diary order.
    static DayTotals of(const SharedList<DiaryEntry>& entries);
    // The sum of the whole portions of `entries`, in their order: a day's total.
    static Nutrients sum(const SharedList<DiaryEntry>& entries);

    // The logged days, by key (plain text order).
    const std::vector<Day>& days() const { return days_; }
    // The day of `key`, or null when it has no entries (or is dropped).
    const Day* find(const QString& key) const;

    // The day's entries changed: its total is to be summed again. `entries` is the diary
    // after the change.
    void drop(const QString& key, const SharedList<DiaryEntry>& entries);
    // The days dropped since they were last summed, given once.
    QSet<QString> takeDropped() { return std::exchange(dropped_, {}); }
    bool hasDropped() const { return !dropped_.isEmpty(); }
    // Puts in the day of `key` summed from its entries (none removes it).
    void set(const QString& key, const SharedList<DiaryEntry>& dayEntries);

    // Whether these are the totals of `entries` (apart from the days dropped).
    bool describe(const SharedList<DiaryEntry>& entries) const;

private:
    struct Diary {
        qsizetype size = 0;
        const DiaryEntry* first = nullptr;
        const DiaryEntry* last = nullptr;
        friend bool operator==(const Diary&, const Diary&) = default;
    };
    static Diary diaryOf(const SharedList<DiaryEntry>& entries);

    std::vector<Day> days_;
    QSet<QString> dropped_;
    Diary diary_;
};

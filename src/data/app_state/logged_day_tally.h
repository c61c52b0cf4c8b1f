#pragma once
// What the streak and the achievements read of the logged days, kept from read to read: of
// each day with diary entries, its number and the amounts its achievements judge it by, in one
// compact list; and each day's water and the exercise days of the logs. The change hook drops
// the diary days whose entries change (all of them when the diary is replaced), and the logs'
// part when the logs change; the next read makes only those again, so a read after one entry
// was logged looks again at that day alone, not at the whole diary or the logs. The state fills
// it (AppState::loggedDayTally, AppState::achievements).

#include "domain/nutrients.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class LoggedDayTally {
public:
    static constexpr qint64 noDay = std::numeric_limits<qint64>::min();
    struct Day {
        qint64 number = noDay; // QDate::toJulianDay of the day its key names; noDay for a key naming none
        qsizetype entries = 0;
        double protein = 0;
        std::array<double, 3> netCarbs{}; // under each SugarAlcoholPolicy, by its value

        double netCarbsUnder(SugarAlcoholPolicy policy) const { return netCarbs[std::size_t(policy)]; }
    };
    static_assert(int(SugarAlcoholPolicy::erythritolPlusHalf) == 2, "one net-carb amount per policy");

    // The day (a day key) as its total or its entries give it.
    static Day of(const QString& key, qsizetype entries, const Nutrients& eaten);

    // The logs as the achievements read them.
    struct Logs {
        std::vector<double> waterByDay; // each day's water, added up in log order
        int exerciseDays = 0;
        int walks = 0;
        qsizetype waterRecords = 0, exerciseRecords = 0; // what was counted
    };

    // The change hook's side: the day's entries changed; the logs changed; everything changed.
    void dropDay(const QString& key);
    void dropLogs();
    void dropAll();

    // The read's side. Whether the tally must be made anew from every logged day.
    bool isDroppedWhole() const { return droppedWhole_; }
    // The days dropped since the last read, given once.
    QSet<QString> takeDropped();
    // Puts in or replaces the day of `key`; forgets it.
    void set(const QString& key, const Day& day);
    void remove(const QString& key);
    // Empty and whole: the reader puts every logged day in next.
    void restart();

    const std::vector<Day>& days() const { return days_; }
    // The diary entries the days hold, added up.
    qsizetype entries() const { return entries_; }

    // The logs' part counted from logs of these sizes and kept since; null when it must be
    // counted again (dropped, or the logs were changed around the operations).
    const Logs* logs(qsizetype waterRecords, qsizetype exerciseRecords) const;
    void setLogs(Logs logs) { logs_ = std::move(logs); }

private:
    std::vector<Day> days_;
    std::vector<QString> keys_; // keys_[i] is days_[i]'s
    QHash<QString, std::size_t> at_;
    QSet<QString> dropped_;
    qsizetype entries_ = 0;
    bool droppedWhole_ = true;
    std::optional<Logs> logs_;
};

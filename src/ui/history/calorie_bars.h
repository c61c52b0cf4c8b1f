#pragma once
// The bars of the calories chart for a range of days (both ends included): one a day, or,
// when that would make more than maxBars, one a calendar week (Monday to Sunday) or one a
// calendar month, cut to the range. A week's or month's bar is the average of its logged
// days, so that it stands on the same daily scale and target as a day's bar.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class Nutrients;

struct CalorieBars {
    enum class Span { day, week, month };
    static constexpr int maxBars = 62;

    Span span = Span::day;
    QList<double> values; // kcal, first bar first
    QStringList labels;   // the day of the month, the week's first day ("Mar 3") or the month ("Mar ’20")
};

// `dayTotals` holds each day's total from `from` on, null for a day with nothing logged, as
// AppState::loggedDayTotals gives them.
CalorieBars calorieBars(const std::vector<const Nutrients*>& dayTotals, const QString& from, const QString& to);

#include "ui/history/calorie_bars.h"

#include "core/units.h"
#include "domain/nutrients.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

using Span = CalorieBars::Span;

Span spanFor(const QDate& first, const QDate& last)
{
    const qint64 days = first.daysTo(last) + 1;
    if (days <= CalorieBars::maxBars)
        return Span::day;
    const qint64 weeks = first.addDays(1 - first.dayOfWeek()).daysTo(last) / 7 + 1;
    return weeks <= CalorieBars::maxBars ? Span::week : Span::month;
}

// The first day of the next bar after the one holding `date`.
QDate nextBarStart(const QDate& date, Span span)
{
    switch (span) {
    case Span::day:
        return date.addDays(1);
    case Span::week:
        return date.addDays(8 - date.dayOfWeek());
    case Span::month:
        return QDate(date.year(), date.month(), 1).addMonths(1);
    }
    return date.addDays(1);
}

QString barLabel(const QDate& start, Span span)
{
    switch (span) {
    case Span::day:
        return QString::number(start.day());
    case Span::week:
        return Day::shortText(Day::key(start));
    case Span::month:
        // "Mar ’20": short enough to stay whole under the chart's first and last bars.
        return QCoreApplication::translate("CalorieBars", "%1 \u2019%2", "a month and a two-digit year")
            .arg(Day::monthShort(start.month()), QStringLiteral("%1").arg(start.year() % 100, 2, 10, QLatin1Char('0')));
    }
    return {};
}

} // namespace

CalorieBars calorieBars(const std::vector<const Nutrients*>& dayTotals, const QString& from, const QString& to)
{
    CalorieBars bars;
    const QDate first = Day::parse(from);
    const QDate last = Day::parse(to);
    if (first > last || std::size_t(first.daysTo(last) + 1) != dayTotals.size())
        return bars;
    bars.span = spanFor(first, last);
    std::size_t index = 0; // of the bar's first day in `dayTotals`
    for (QDate start = first; start <= last;) {
        const QDate next = std::min(nextBarStart(start, bars.span), last.addDays(1));
        const std::size_t end = index + std::size_t(start.daysTo(next));
        double kcal = 0;
        int logged = 0;
        for (; index < end; ++index) {
            // A day bar counts its day logged or not; an empty day adds 0 as its total would.
            const Nutrients* day = dayTotals[index];
            if (bars.span == Span::day || day) {
                kcal += day ? day->kcal() : 0.0;
                ++logged;
            }
        }
        bars.values.append(logged > 0 ? kcal / logged : 0);
        bars.labels.append(barLabel(start, bars.span));
        start = next;
    }
    return bars;
}

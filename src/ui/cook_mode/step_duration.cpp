/*
 * Finds time spans in a step's text with one shared pattern and turns each match into seconds,
 * then writes durations back as clock or short text. stepDuration() and stepDurations() walk the
 * same matches, so the first is also the head of the second's list.
 */
#include "ui/cook_mode/step_duration.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Case-insensitive only: \d, \s and \b stay ASCII.
const QRegularExpression& timePattern()
{
    // "25-30 mins" captures 25, 30, no fraction and "mins". The closing word boundary keeps "2
    // minced onions" from being read as two minutes.
    static const QRegularExpression pattern(
        QStringLiteral(R"((\d+)(?:\s*(?:–|-|to)\s*(\d+))?([¼½¾])?\s*(seconds?|secs?|minutes?|mins?|hours?|hrs?)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

std::optional<StepSeconds> durationOf(const QRegularExpressionMatch& match)
{
    const QString whole = match.captured(2).isEmpty() ? match.captured(1) : match.captured(2);
    bool ok = false;
    // Digits that don't fit 64 bits fail here, and the match is dropped.
    const qlonglong w = whole.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QString fraction = match.captured(3);
    const qlonglong quarters = fraction == QStringLiteral("¼")   ? 1
                               : fraction == QStringLiteral("½") ? 2
                               : fraction == QStringLiteral("¾") ? 3
                                                                 : 0;
    const QString unitWord = match.captured(4).toLower();
    const qlonglong unit = unitWord.startsWith(QLatin1Char('s'))   ? 1
                           : unitWord.startsWith(QLatin1Char('h')) ? 3600
                                                                   : 60;
    qlonglong seconds = 0;
    // Both steps are checked for overflow. "1½ hours" gives 1 × 3600, then adds 2 × 3600 / 4 =
    // 1800, in all 5400 seconds.
    if (__builtin_mul_overflow(w, unit, &seconds) || __builtin_add_overflow(seconds, quarters * unit / 4, &seconds))
        return std::nullopt;
    return StepSeconds(seconds);
}

} // namespace

std::optional<StepSeconds> stepDuration(const QString& text)
{
    auto matches = timePattern().globalMatch(text);
    while (matches.hasNext()) {
        // A number too large is passed over, and the search goes on to the next match.
        if (const auto span = durationOf(matches.next()))
            return span;
    }
    return std::nullopt;
}

QList<StepSeconds> stepDurations(const QString& text)
{
    QList<StepSeconds> spans;
    auto matches = timePattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto span = durationOf(matches.next());
        // Compared by length, not wording: "60 minutes" and "1 hour" are both 3600 and appear
        // once.
        if (span && !spans.contains(*span))
            spans.append(*span);
    }
    return spans;
}

QString clockText(StepSeconds span)
{
    const qlonglong total = std::max<qlonglong>(0, span.count());
    const qlonglong hours = total / 3600;
    const auto twoDigits = [](qlonglong value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesSeconds = twoDigits(total / 60 % 60) + QLatin1Char(':') + twoDigits(total % 60);
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}

QString shortDurationText(StepSeconds span)
{
    const qlonglong total = std::max<qlonglong>(0, span.count());
    if (total < 60)
        return QCoreApplication::translate("StepDuration", "%1 sec").arg(total);
    QStringList parts;
    if (const qlonglong hours = total / 3600; hours > 0)
        parts.append(QCoreApplication::translate("StepDuration", "%1 hr").arg(hours));
    if (const qlonglong minutes = total / 60 % 60; minutes > 0)
        parts.append(QCoreApplication::translate("StepDuration", "%1 min").arg(minutes));
    // Never empty: from 60 seconds up, at least one of the two parts is above zero. 5430 seconds
    // gives "1 hr 30 min".
    return parts.join(QLatin1Char(' '));
}

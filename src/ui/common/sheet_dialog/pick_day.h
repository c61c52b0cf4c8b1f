#pragma once
// The date picker that answers with a day key. It offers the days from 1 January ten years
// before today's year up to today, and opens on the given day; a day outside that range
// (a planned day after today) or a text that is not a day key opens on the nearest
// offered day. Cancelling answers nothing. onResult runs once, and only while the page,
// sheet or window of `context` still exists (answer_owner.h): it must not use `context`
// itself.
//
// `today` is the caller's today (the state's clock); the system date when not given.
// pickDayIn offers another range (a date of birth) with the same rules.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

struct DayRange {
    QDate first;
    QDate last;
};

// The days the picker offers on `today`.
DayRange pickDayRange(const QDate& today);
// The day the picker opens on for `dayKey`.
QDate pickDayInitial(const QString& dayKey, const DayRange& range);

QDialog* pickDay(const QWidget* context, const QString& dayKey, std::function<void(std::optional<QString>)> onResult,
                 std::optional<QDate> today = std::nullopt);
QDialog* pickDayIn(const QWidget* context, const QString& dayKey, const DayRange& range,
                   std::function<void(std::optional<QString>)> onResult);

// pickDay on the state's today; `onPicked` runs only when a day is picked (with the same
// lifetime rule as onResult).
QDialog* pickDayOnStateClock(const QWidget* context, const QString& dayKey, std::function<void(QString)> onPicked);

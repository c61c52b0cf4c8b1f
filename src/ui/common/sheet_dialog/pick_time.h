#pragma once
// The time dialog: hour and minute shown in twelve-hour form with AM and PM, opened on the
// given time. Enter in either field or "OK" answers the time (hour 0-23); "Cancel", Esc or
// closing answers nothing. onResult runs once, tied to the window (see answerWhenClosed).

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

struct TimeOfDay {
    int hour = 0; // 0-23
    int minute = 0;
    bool operator==(const TimeOfDay&) const = default;
};

struct TwelveHourTime {
    int hour = 12; // 1-12
    int minute = 0;
    bool pm = false;
    bool operator==(const TwelveHourTime&) const = default;
};

// An hour or minute out of range is clamped into it.
TwelveHourTime toTwelveHour(TimeOfDay time);
TimeOfDay fromTwelveHour(TwelveHourTime time);

QDialog* pickTime(const QWidget* context, TimeOfDay initial, std::function<void(std::optional<TimeOfDay>)> onResult,
                  const QString& title = {});

#pragma once
// The date-range dialog: a first and a last day, the last never before the first, from the
// days pickDay offers (1 January ten years before today's year up to today). It opens on
// `initial` brought into those days, editing the first day; choosing the first day moves
// on to the last, and the "Start" and "End" buttons choose which end a day sets. "OK", or
// Enter on a last day, answers the range; "Cancel", Esc or closing answers nothing.
// onResult runs once, tied to the window (see answerWhenClosed).
//
// `today` is the caller's today (the state's clock); the system date when not given.

#include "ui/common/sheet_dialog/pick_day.h"

#include <QObject>
#include <QPointer>

enum class RangeEnd { first, last };

// `initial` inside `offered` (an invalid day becomes the offered last), its last day not
// before its first.
DayRange rangeInitial(const DayRange& initial, const DayRange& offered);
// The range after choosing `day` for `end`: a first day after the last moves the last to
// it, a last day before the first moves the first to it.
DayRange withRangeEnd(const DayRange& range, RangeEnd end, const QDate& day);

// One dialog, deleted once closed.
QDialog* pickDateRange(const QWidget* context, const DayRange& initial,
                       std::function<void(std::optional<DayRange>)> onResult,
                       std::optional<QDate> today = std::nullopt);

// The dialog of a view that asks for ranges again and again: made at the first ask and kept
// hidden between asks, so that the next ask shows its range, today's days and the current
// theme in the same calendar and buttons instead of building them again. Each ask answers
// once, as pickDateRange does. The dialog goes with `owner`.
class DateRangePicker : public QObject {
public:
    explicit DateRangePicker(QWidget* owner);
    ~DateRangePicker() override;

    QDialog* ask(const DayRange& initial, std::function<void(std::optional<DayRange>)> onResult,
                 std::optional<QDate> today = std::nullopt);
    // Makes the dialog ahead of the first ask, hidden and polished, so that the ask only
    // shows it: for a view to call once its page is painted (see afterFirstPaint).
    void buildAhead(std::optional<QDate> today = std::nullopt);

private:
    // The kept dialog, made at the first need.
    QDialog* kept(const DayRange& offered);

    QWidget* owner_;
    QPointer<QDialog> dialog_;
};

#pragma once
// The month calendar of the date dialogs, in the dialog's colours: weeks from Monday,
// single-letter day names, no week numbers, offering only the days from `first` to `last`.

#include <QDate>

class QCalendarWidget;
class QWidget;

QCalendarWidget* dayCalendar(const QDate& first, const QDate& last, QWidget* parent);

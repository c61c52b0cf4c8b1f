#pragma once
// The month calendar of the date dialogs, in the dialog's colours: weeks from Monday,
// single-letter day names, no week numbers, offering only the days from `first` to `last`
// (the others look disabled). Its month bar reads "March 2025" with the arrow of its month
// menu after the year, between the previous- and next-month arrows.

#include <QDate>

class QCalendarWidget;
class QWidget;

QCalendarWidget* dayCalendar(const QDate& first, const QDate& last, QWidget* parent);

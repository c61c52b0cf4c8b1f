#pragma once
// The two cards of the daily history: the calendar of one month and the selected day's
// card. Both follow every change of the state. No month is set: the current one; no day
// is selected: today (so a page left open past midnight moves on to the new day).

#include "ui/common/page/state_view.h"

#include <QDate>

#include <optional>

class QGridLayout;

class HistoryView : public StateView {
    Q_OBJECT
public:
    explicit HistoryView(QWidget* parent = nullptr);

    // The first day of the month shown, and the day whose card is shown.
    QDate shownMonth() const;
    QString selectedDay() const;
    void showMonth(const QDate& firstDay);
    void selectDay(const QString& day);

protected:
    QWidget* build(AppState& state) override;

private:
    QWidget* calendarCard(AppState& state);
    QWidget* dayCard(AppState& state);
    void moveFocus(const QString& from, int days);

    std::optional<QDate> month_;
    std::optional<QString> selected_;
};

#pragma once
// The Progress tab's daily averages over the last 7 or 30 days, today included: intake set
// against the targets over the days with food logged, logging consistency, exercise, steps
// and water. The period lasts while the card exists.

#include "ui/common/page/state_view.h"

#include <QList>

class LabelValueRow;
class QLabel;

class DailyAveragesCard : public StateView {
    Q_OBJECT
public:
    explicit DailyAveragesCard(QWidget* parent = nullptr);

    int periodDays() const { return periodDays_; }

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    QWidget* averagesRows(QWidget* parent);

    int periodDays_ = 7;
    QLabel* none_ = nullptr;  // while nothing was logged in the period
    QWidget* rows_ = nullptr; // else
    QList<LabelValueRow*> values_;
};

#pragma once
// The cards of one week starting on a Monday: weight, nutrition averages and activity,
// built afresh after every change of the state.

#include "ui/common/page/state_view.h"

class WeekSummaryCards : public StateView {
    Q_OBJECT
public:
    static constexpr int rowPadding = 7;

    explicit WeekSummaryCards(const QString& firstDay, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
};

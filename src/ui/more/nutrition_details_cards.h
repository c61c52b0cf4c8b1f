#pragma once
// The cards of the nutrition details for a range of days (both ends included): the range
// line, then the averages, the period's total, calories per day and the targets, or an
// empty card when no day of the range is logged. Built afresh after every change of the state.

#include "ui/common/state_card.h"

class NutritionDetailsCards : public StateCard {
    Q_OBJECT
public:
    NutritionDetailsCards(const QString& from, const QString& to, QWidget* parent = nullptr);

    void setRange(const QString& from, const QString& to);

protected:
    QWidget* build(AppState& state) override;

private:
    QString from_;
    QString to_;
};

#pragma once
// Water, exercise and steps of the day as three tiles, with the quick water chip and
// "Log weight" under them.

#include "ui/common/state_card.h"

class ActivityCard : public StateCard {
public:
    explicit ActivityCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
};

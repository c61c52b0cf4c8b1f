#pragma once
// The day's intake against the daily targets: four rings (calories, protein, fat, net
// carbs) sized to the card's width, bars for total carbs and fibre, and a line naming the
// exercise credit when the calorie target includes one.

#include "ui/common/state_card.h"

class DailyTargetCard : public StateCard {
public:
    explicit DailyTargetCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
};

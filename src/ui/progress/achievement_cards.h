#pragma once
// The streak card and one card per achievement, shown again in place after every change of
// the state.

#include "ui/common/kept_rows.h"
#include "ui/common/state_card.h"

class AchievementCard;
class QLabel;

class AchievementCards : public StateCard {
    Q_OBJECT
public:
    explicit AchievementCards(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    QLabel* streak_ = nullptr;
    QLabel* total_ = nullptr;
    KeptRows<AchievementCard> cards_;
};

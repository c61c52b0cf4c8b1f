#pragma once
// The streak card and one card per achievement, shown again in place after every change of
// the state.

#include "ui/common/list_card/kept_rows.h"
#include "ui/common/page/state_view.h"

class AchievementCard;
class QLabel;

class AchievementCards : public StateView {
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

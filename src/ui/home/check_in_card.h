#pragma once
// The state of the progress check-in: a tinted card with "Start Check-In" when it is due,
// else a tappable card telling how many days are left. Both open the check-in flow.

#include "ui/common/page/state_view.h"

class QLabel;
class SectionCard;

class CheckInCard : public StateView {
    Q_OBJECT
public:
    explicit CheckInCard(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    bool due_ = false;                // which of the two cards is built
    QLabel* text_ = nullptr;          // the due card's title, or the days left
    SectionCard* schedule_ = nullptr; // the card telling the days left
};

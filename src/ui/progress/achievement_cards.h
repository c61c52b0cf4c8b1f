#pragma once
// The streak card and one card per achievement, built afresh after every change of the state.

#include "ui/common/state_card.h"

struct Achievement;

class AchievementCards : public StateCard {
    Q_OBJECT
public:
    explicit AchievementCards(QWidget* parent = nullptr);

    // "Earned", else the progress as a rounded percentage: 0.995 reads "100%" while not earned.
    static QString stateText(const Achievement& achievement);

protected:
    QWidget* build(AppState& state) override;
};

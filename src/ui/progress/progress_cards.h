#pragma once
// The smaller cards of the Progress tab.

#include "ui/common/section_card.h"
#include "ui/common/state_card.h"

// The kcal of each of the last seven days, oldest first, against the kcal target.
class CaloriesCard : public StateCard {
    Q_OBJECT
public:
    explicit CaloriesCard(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
};

// Ways to review the plan while the weight has stayed level; the tab shows it only then.
class TrendCheckCard : public SectionCard {
    Q_OBJECT
public:
    explicit TrendCheckCard(QWidget* parent = nullptr);
};

// The starting and the current body style side by side, with "Update" to choose anew.
class BodyStyleCard : public StateCard {
    Q_OBJECT
public:
    static constexpr int pictureHeight = 170;
    static constexpr int pictureDecodeWidth = 240;

    explicit BodyStyleCard(QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
};

// The rows that open the weekly summary and the achievements.
QWidget* makeProgressLinksCard();

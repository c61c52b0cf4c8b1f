#pragma once
// The day's intake against the daily targets: four rings (calories, protein, fat, net
// carbs) sized to the card's width, bars for total carbs and fibre, and a line naming the
// exercise credit when the calorie target includes one.

#include "ui/common/page/state_view.h"

#include <QList>

class MacroBar;
class MacroRing;
class QLabel;

class DailyTargetCard : public StateView {
    Q_OBJECT
public:
    explicit DailyTargetCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    QList<MacroRing*> rings_; // calories, protein, fat, net carbs
    MacroBar* carbs_ = nullptr;
    MacroBar* fibre_ = nullptr;
    QLabel* credit_ = nullptr;
};

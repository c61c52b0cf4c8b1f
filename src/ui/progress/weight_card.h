#pragma once
// The Progress tab's weight card: starting, current and goal weight, the change so far and
// the recent weekly rate, the share of the way to the goal, and the weight chart over a
// chosen range with the buttons to log a weight and to check in. The range lasts while the
// card exists; everything else is read from the state at each build.

#include "domain/models/enums.h"
#include "ui/common/state_card.h"
#include "ui/progress/weight_chart.h"

#include <QPointer>

#include <optional>

class WeightCard : public StateCard {
    Q_OBJECT
public:
    struct RangeChoice {
        QString label;
        std::optional<int> days; // none: all time
    };
    static const QList<RangeChoice>& ranges();

    explicit WeightCard(QWidget* parent = nullptr);

    std::optional<int> rangeDays() const { return rangeDays_; }
    WeightChart* chart() const { return chart_; }

protected:
    QWidget* build(AppState& state) override;

private:
    void chooseRange(std::optional<int> days);

    std::optional<int> rangeDays_ = 30;
    QPointer<WeightChart> chart_;
};

// The label of the cell that shows how far the weight has moved from the start: a loss
// or gain only when it went the goal's way, a plain change otherwise.
QString totalChangeLabel(Goal goal, double startKg, double currentKg);

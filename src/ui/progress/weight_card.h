#pragma once
// The Progress tab's weight card: starting, current and goal weight, the change so far and
// the recent weekly rate, the share of the way to the goal, and the weight chart over a
// chosen range with the buttons to log a weight and to check in. The range lasts while the
// card exists; the figures are read from the state after every change and shown in place
// (a change of goal to or from "maintain", which adds or takes away the goal's cells, builds
// the card anew).

#include "domain/models/enums.h"
#include "ui/common/page/state_view.h"
#include "ui/progress/weight_chart.h"

#include <QPointer>

class LinearProgress;
class QLabel;

#include <optional>

class WeightCard : public StateView {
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
    bool showState(AppState& state) override;

private:
    // A figure over its label, read as "<label>: <value>".
    struct StatCell {
        QWidget* cell = nullptr;
        QLabel* value = nullptr;
        QLabel* label = nullptr;
        void show(const QString& value, const QString& label) const;
    };
    StatCell statCell(const QString& name, QWidget* parent);
    QWidget* goalProgress(QWidget* parent);
    void chooseRange(std::optional<int> days);

    std::optional<int> rangeDays_ = 30;
    QPointer<WeightChart> chart_;
    bool towardsGoal_ = false; // the goal's cells and progress are built
    StatCell starting_;
    StatCell current_;
    StatCell goal_;
    StatCell total_;
    StatCell remaining_;
    StatCell recent_;
    LinearProgress* goalBar_ = nullptr;
    QLabel* goalText_ = nullptr;
};

// The label of the cell that shows how far the weight has moved from the start: a loss
// or gain only when it went the goal's way, a plain change otherwise.
QString totalChangeLabel(Goal goal, double startKg, double currentKg);

#pragma once
// The weight history of a range of days, today included (none: all time): the daily
// weights, their seven-day moving average, a dashed overall-trend line and, for the goals
// lose and gain, the goal weight. Below two weighed days in the range it invites the user
// to log a weight instead. Follows every change of the state, redrawn only when what it
// plots changed.

#include "ui/common/page/state_view.h"
#include "ui/progress/weight_series.h"

#include <optional>

class LineChart;

class WeightChart : public StateView {
    Q_OBJECT
public:
    static constexpr double chartHeight = 220;

    explicit WeightChart(std::optional<int> rangeDays = 30, QWidget* parent = nullptr);

    std::optional<int> rangeDays() const { return rangeDays_; }
    void setRangeDays(std::optional<int> rangeDays);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    // What the chart was drawn from, besides the series.
    struct Drawn {
        std::optional<int> rangeDays;
        QString start;
        UnitSystem units = UnitSystem::metric;
        Goal goal = Goal::maintain;
        double goalKg = 0;
        bool operator==(const Drawn&) const = default;
    };
    // The first day in range, and whether enough weighed days fall in it to draw.
    QString rangeStart(const AppState& state) const;
    bool drawable(const QString& start) const;
    Drawn drawnNow(const AppState& state, const QString& start) const;

    std::optional<int> rangeDays_;
    WeightSeries series_;        // kept across range switches
    LineChart* chart_ = nullptr; // else the invitation to log a weight
    std::optional<Drawn> drawn_;
};

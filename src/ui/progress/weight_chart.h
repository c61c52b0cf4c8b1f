#pragma once
// The weight history of a range of days, today included (none: all time): the daily
// weights, their seven-day moving average, a dashed overall-trend line and, for the goals
// lose and gain, the goal weight. Below two weighed days in the range it invites the user
// to log a weight instead. Follows every change of the state.

#include "ui/common/state_card.h"
#include "ui/progress/weight_series.h"

#include <optional>

class WeightChart : public StateCard {
    Q_OBJECT
public:
    static constexpr double chartHeight = 220;

    explicit WeightChart(std::optional<int> rangeDays = 30, QWidget* parent = nullptr);

    std::optional<int> rangeDays() const { return rangeDays_; }
    void setRangeDays(std::optional<int> rangeDays);

protected:
    QWidget* build(AppState& state) override;

private:
    std::optional<int> rangeDays_;
    WeightSeries series_; // kept across range switches
};

#pragma once
// The full nutrient breakdown of one day or of a range of days: the day's totals or the
// daily average over the logged days, the period's total, calories per day and the main
// nutrients against the targets. Opens on today; gives no result.

#include "ui/common/page/page.h"

#include <QString>

#include <optional>

class ChipChoice;
class DateRangePicker;
class NutritionDetailsCards;

class NutritionDetailsScreen : public Page {
    Q_OBJECT
public:
    enum class Period { today, yesterday, days7, days30, custom };

    explicit NutritionDetailsScreen(QWidget* parent = nullptr);

    Period period() const { return period_; }
    ChipChoice* chips() const { return chips_; }

private:
    void choose(Period period);
    void showPeriod(Period period);
    // Both ends included, as day keys.
    std::pair<QString, QString> range() const;

    Period period_ = Period::today;
    std::optional<QString> customFrom_;
    std::optional<QString> customTo_;
    ChipChoice* chips_;
    NutritionDetailsCards* cards_;
    DateRangePicker* rangePicker_; // kept for the next "Custom"
};

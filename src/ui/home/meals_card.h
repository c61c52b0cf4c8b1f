#pragma once
// Today's meals: one row per meal of the profile's pattern or logged that day, with the
// logged foods and the meal's calories and net carbs. Every row, like "See All", opens
// the Meals tab.

#include "ui/common/list_card/kept_rows.h"
#include "ui/common/page/state_view.h"

class HomeMealRow;

class MealsCard : public StateView {
    Q_OBJECT
public:
    explicit MealsCard(const QString& date, QWidget* parent = nullptr);

protected:
    QWidget* build(AppState& state) override;
    bool showState(AppState& state) override;

private:
    KeptRows<HomeMealRow> rows_;
};

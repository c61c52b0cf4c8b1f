#pragma once
// One food of the food search: its name (two lines at most), a line of its basis amount's
// energy and macros, and a heart that adds it to or removes it from the favourites. A tap
// chooses the food; on the user's own foods a long press (or right-click) asks to edit it.
// Rows are separated by a divider line drawn along their bottom edge.

#include "domain/models/food.h"
#include "domain/nutrients.h"
#include "ui/common/list_row.h"

#include <memory>

class IconButton;

// "[brand · ]Per 100 g: 165 kcal · P 31 · F 3.6 · Net 0 g" of the food's basis amount.
QString foodSearchSubtitle(const Food& food, SugarAlcoholPolicy policy);

class FoodSearchRow : public ListRow {
    Q_OBJECT
public:
    FoodSearchRow(std::shared_ptr<const Food> food, bool favourite, SugarAlcoholPolicy policy,
                  QWidget* parent = nullptr);

    const std::shared_ptr<const Food>& food() const { return food_; }
    IconButton* heart() const { return heart_; }
    static bool isOwnFood(const Food& food);

    // Room for two lines of name and the macro line at any name's length, so that every row of
    // the list can share one height.
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void favouriteToggled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const Food> food_;
    IconButton* heart_;
};

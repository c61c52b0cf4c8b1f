#pragma once
// One planned recipe of a day's meal: its picture, its name, the servings with their kcal,
// and "Remove from plan". A tap opens the recipe.

#include "data/app_state/state_data.h"
#include "ui/common/list_card/list_row.h"

#include <memory>

class IconButton;
struct Recipe;

class PlannerItemRow : public ListRow {
    Q_OBJECT
public:
    PlannerItemRow(Shared<PlanItem> item, std::shared_ptr<const Recipe> recipe, QWidget* parent = nullptr);

    const Shared<PlanItem>& item() const { return item_; }
    const std::shared_ptr<const Recipe>& recipe() const { return recipe_; }
    IconButton* removeButton() const { return remove_; }

Q_SIGNALS:
    void removeRequested();

private:
    Shared<PlanItem> item_;
    std::shared_ptr<const Recipe> recipe_;
    IconButton* remove_;
};

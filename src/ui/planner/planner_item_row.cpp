/*
 * Builds the row for one planned recipe, keeps the plan item and recipe it shows, and passes its
 * remove button's click on as the row's own signal.
 */
#include "ui/planner/planner_item_row.h"

#include "domain/models/recipe.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/planner/planner_texts.h"

// The base row reads both parameters before the members take them over, so the body must use item_
// and recipe_. The recipe must not be null.
PlannerItemRow::PlannerItemRow(Shared<PlanItem> item, std::shared_ptr<const Recipe> recipe, QWidget* parent)
    : ListRow(recipe->name, plannedServingsText(item->servings, recipe->nutrients.kcal()), parent),
      item_(std::move(item)), recipe_(std::move(recipe))
{
    setObjectName(QStringLiteral("plannerRow:") + item_->id);
    setLeading(new RecipeImage(*recipe_, 44, 44, 8));
    remove_ = new IconButton(MaterialIcon::close, tr("Remove from plan"));
    remove_->setObjectName(QStringLiteral("plannerRemove:") + item_->id);
    remove_->setAccessibleName(tr("Remove %1 from plan").arg(recipe_->name));
    connect(remove_, &QAbstractButton::clicked, this, &PlannerItemRow::removeRequested);
    exposeInLeaf(remove_);
    setTrailing(remove_);
}

/*
 * Picks the lightest recipes still allowed and lists them below a banner saying that none fits.
 * The constructor puts up the banner and leaves the rest to showRecipes(), which can be called
 * again: it builds the list when first needed, updates the rows in place and takes the list down
 * when there is nothing to show. The rows and recipes_ share one order, which is how a tap finds
 * its recipe.
 */
#include "ui/eat/nothing_fits_panel.h"

#include "domain/meal_engine/meal_engine.h"
#include "ui/common/chart/macro_text.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/text_icon/recipe_image.h"

#include <QVBoxLayout>

#include <algorithm>

QList<RecipePtr> lightestAllowedRecipes(const QList<RecipePtr>& recipes, const Profile& profile,
                                        const EatFilters& filters)
{
    QList<RecipePtr> allowed;
    for (const RecipePtr& recipe : recipes) {
        // Null entries are skipped before they are dereferenced, and a recipe for which
        // exclusionReason() returns something is left out.
        if (recipe && !MealEngine::exclusionReason(*recipe, profile) && MealEngine::passesFilters(*recipe, filters))
            allowed.append(recipe);
    }
    // Stable: recipes of equal energy keep the library's order.
    std::stable_sort(allowed.begin(), allowed.end(),
                     [](const RecipePtr& a, const RecipePtr& b) { return a->nutrients.kcal() < b->nutrients.kcal(); });
    // mid() stops at the end of a shorter list. Energies of 650, 420, 300, 500 and 380 kcal give
    // 300, 380, 420 and 500.
    return allowed.mid(0, 4);
}

NothingFitsPanel::NothingFitsPanel(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nothingFits"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new InfoBanner(tr("No recipe fits your remaining targets well with these filters. "
                                        "That can simply mean you have already eaten close to your targets "
                                        "for today.")));
    showRecipes(lightest, sugarAlcohol);
}

void NothingFitsPanel::showRecipes(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol)
{
    recipes_ = lightest;
    if (lightest.isEmpty()) {
        if (list_) {
            list_->hide();
            list_->deleteLater(); // a row's tap may be what led here
            list_ = nullptr;
            // Reset along with the list, since the rows' container goes with it; the next recipes
            // then start from a new one.
            rows_ = {};
        }
        return;
    }
    if (!list_) {
        list_ = new QWidget;
        auto* column = new QVBoxLayout(list_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(new SectionHeader(tr("Lightest options")));
        auto* rows = new QWidget;
        auto* rowColumn = new QVBoxLayout(rows);
        rowColumn->setContentsMargins(0, 0, 0, 0);
        rowColumn->setSpacing(0);
        auto* card = new SectionCard(rows);
        card->setPadding({0, 4, 0, 4});
        column->addWidget(card);
        layout()->addWidget(list_);
        // Bound before show() below, because makeRow() parents new rows to this container.
        rows_ = KeptRows<ListRow>(rows);
    }
    rows_.show(
        int(lightest.size()), [&lightest](int i) { return lightest[i]->id; },
        [&](int i) { return makeRow(*lightest[i]); },
        [&](ListRow* row, int i) {
            const Recipe& recipe = *lightest[i];
            // The cast holds because makeRow() gives each row a RecipeImage as its leading widget;
            // change the two together.
            static_cast<RecipeImage*>(row->leading())->setRecipe(recipe);
            row->setTitle(recipe.name);
            row->setSubtitle(MacroText::macroLine(recipe.nutrients, sugarAlcohol));
        });
}

ListRow* NothingFitsPanel::makeRow(const Recipe& recipe)
{
    auto* row = new ListRow({}, {}, rows_.container());
    row->setObjectName(QStringLiteral("lightestRow"));
    row->setLeading(new RecipeImage(recipe, 56, 56, 8));
    connect(row, &ListRow::tapped, this, [this, row] {
        // The index is looked up at the tap, as a kept row can move to another place or show an
        // updated recipe. A row no longer listed emits nothing.
        const int index = rows_.indexOf(row);
        if (index >= 0 && index < recipes_.size())
            Q_EMIT recipeOpened(recipes_[index]);
    });
    return row;
}

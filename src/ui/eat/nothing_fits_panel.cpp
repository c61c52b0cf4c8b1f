#include "ui/eat/nothing_fits_panel.h"

#include "domain/meal_engine/meal_engine.h"
#include "ui/common/info_banner.h"
#include "ui/common/list_row.h"
#include "ui/common/macro_text.h"
#include "ui/common/recipe_image.h"
#include "ui/common/section_card.h"
#include "ui/common/section_header.h"

#include <QVBoxLayout>

#include <algorithm>

QList<RecipePtr> lightestAllowedRecipes(const QList<RecipePtr>& recipes, const Profile& profile,
                                        const EatFilters& filters)
{
    QList<RecipePtr> allowed;
    for (const RecipePtr& recipe : recipes) {
        if (recipe && !MealEngine::exclusionReason(*recipe, profile) && MealEngine::passesFilters(*recipe, filters))
            allowed.append(recipe);
    }
    // Stable: recipes of equal energy keep the library's order.
    std::stable_sort(allowed.begin(), allowed.end(),
                     [](const RecipePtr& a, const RecipePtr& b) { return a->nutrients.kcal() < b->nutrients.kcal(); });
    return allowed.mid(0, 4);
}

NothingFitsPanel::NothingFitsPanel(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nothingFits"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new InfoBanner(QStringLiteral("No recipe fits your remaining targets well with these filters. "
                                                    "That can simply mean you have already eaten close to your targets "
                                                    "for today.")));
    if (lightest.isEmpty())
        return;
    column->addWidget(new SectionHeader(QStringLiteral("Lightest options")));
    auto* rows = new QWidget;
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    for (const RecipePtr& recipe : lightest) {
        auto* row = new ListRow(recipe->name, MacroText::macroLine(recipe->nutrients, sugarAlcohol));
        row->setObjectName(QStringLiteral("lightestRow"));
        row->setLeading(new RecipeImage(*recipe, 56, 56, 8));
        connect(row, &ListRow::tapped, this, [this, recipe] { Q_EMIT recipeOpened(recipe); });
        rowColumn->addWidget(row);
    }
    auto* card = new SectionCard(rows);
    card->setPadding({0, 4, 0, 4});
    column->addWidget(card);
}

/*
 * Builds the scrolling list of scaled ingredients as a plain column of labels and hands it to a
 * bottom sheet. The scaling is done once, on opening, from the recipe and servings passed in, so
 * the sheet holds only text and no link back to the recipe.
 */
#include "ui/cook_mode/ingredient_sheet.h"

#include "domain/recipe_scaler/recipe_scaler.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/text_icon/text_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double startShare = 0.7;

QLabel* ingredientLabel(const IngredientLine& line)
{
    // Only real ingredients get a bullet; a heading's text is shown as it is.
    const QString text = line.isHeading ? line.text : QStringLiteral("•  ") + line.text;
    // A line is the heading's size at normal weight: the body's large style.
    return textLabel(
        text, line.isHeading ? TdTextRole::titleMedium : TdTextRole::bodyLarge,
        {.wrap = true,
         .objectName = line.isHeading ? QStringLiteral("ingredientHeading") : QStringLiteral("ingredientLine")});
}

} // namespace

BottomSheet* openIngredientSheet(QWidget* context, const Recipe& recipe, int servings)
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ingredientSheet"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 8, 24, 24);
    column->setSpacing(10);
    const QString title = QCoreApplication::translate("IngredientSheet", "Ingredients · serves %1").arg(servings);
    column->addWidget(
        textLabel(title, TdTextRole::titleLarge, {.wrap = true, .objectName = QStringLiteral("ingredientTitle")}));
    const auto lines = RecipeScaler::scaledIngredients(recipe, servings);
    for (const IngredientLine& line : lines)
        column->addWidget(ingredientLabel(line));
    // Takes up spare height when the sheet is taller than the list, so the lines stay together at
    // the top.
    column->addStretch(1);
    return BottomSheet::open(context, content, {}, {.title = title, .startHeight = startShare, .resizable = true});
}

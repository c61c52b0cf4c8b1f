#include "ui/eat/suggestion_card.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/elided_label.h"
#include "ui/common/icon_view.h"
#include "ui/common/recipe_image.h"
#include "ui/common/tap_surface.h"
#include "ui/common/text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QString suggestionPortionText(const PortionFit& fit, double servingKcal)
{
    if (!fit.scaled)
        return QStringLiteral("Serving size: 1 serving");
    return QStringLiteral("Recommended portion: ") + Fmt::d2(fit.portion) +
           QStringLiteral(" serving (a full serving is ") + Fmt::thousands(servingKcal) + QStringLiteral(" kcal)");
}

QString afterEatingText(const Remaining& after)
{
    return QStringLiteral("Calories ") + Fmt::thousands(std::max(0.0, after.kcal)) +
           QStringLiteral(" kcal · Protein ") + Fmt::g(std::max(0.0, after.protein)) +
           QStringLiteral(" g · Net Carbs ") + Fmt::g(std::max(0.0, after.netCarbs)) + QStringLiteral(" g remaining");
}

SuggestionCard::SuggestionCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                               SugarAlcoholPolicy sugarAlcohol, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("suggestionCard"));
    TdTheme::setComponent(this, TdComponent::card);
    const Recipe& recipe = *suggestion.recipe;
    const Nutrients& n = suggestion.nutrients;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    recipeArea_ = new TapSurface(8);
    recipeArea_->setObjectName(QStringLiteral("suggestionRecipe"));
    recipeArea_->setAccessibleName(recipe.name);
    auto* top = new QHBoxLayout(recipeArea_);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    top->addWidget(new RecipeImage(recipe, 104, 104, 0), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* name = new ElidedLabel(recipe.name, 2);
    name->setObjectName(QStringLiteral("suggestionName"));
    TdTheme::setTextRole(name, TdTextRole::titleSmall);
    lines->addWidget(name);
    QString energy = Fmt::thousands(n.kcal()) + QStringLiteral(" kcal");
    if (recipe.total)
        energy += QStringLiteral(" · ") + Fmt::minutes(*recipe.total);
    lines->addWidget(textLabel(energy, TdTextRole::bodyMedium, {.objectName = QStringLiteral("suggestionEnergy")}));
    lines->addWidget(textLabel(QStringLiteral("Protein ") + Fmt::g(n.protein()) + QStringLiteral(" g · Fat ") +
                                   Fmt::g(n.fat()) + QStringLiteral(" g"),
                               TdTextRole::bodySmall, {.wrap = true}));
    lines->addWidget(textLabel(QStringLiteral("Net Carbs ") + Fmt::g(n.netCarbs(sugarAlcohol)) +
                                   QStringLiteral(" g · Fibre ") + Fmt::g(n.fibre()) + QStringLiteral(" g"),
                               TdTextRole::bodySmall, {.wrap = true}));
    lines->addStretch(1);
    top->addLayout(lines, 1);
    column->addWidget(recipeArea_);
    connect(recipeArea_, &TapSurface::tapped, this, &SuggestionCard::recipeOpened);

    auto* portionRow = new QHBoxLayout;
    portionRow->setSpacing(8);
    portionRow->addWidget(new IconView(MaterialIcon::pieChart, 18), 0, Qt::AlignTop);
    auto* portionLines = new QVBoxLayout;
    portionLines->setSpacing(0);
    portionLines->addWidget(textLabel(suggestionPortionText(suggestion.fit, recipe.nutrients.kcal()),
                                      TdTextRole::bodyMedium,
                                      {.wrap = true, .objectName = QStringLiteral("suggestionPortion")}));
    QLabel* serving =
        textLabel(QStringLiteral("1 serving = ") + recipe.servingSize(), TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(serving, TdTextTone::muted);
    portionLines->addWidget(serving);
    portionRow->addLayout(portionLines, 1);
    column->addLayout(portionRow);

    if (suggestion.pantryMatches > 0)
        column->addWidget(textLabel(QStringLiteral("Uses %1 of your ingredients").arg(suggestion.pantryMatches),
                                    TdTextRole::bodySmall, {.objectName = QStringLiteral("suggestionPantry")}));

    QLabel* afterTitle = textLabel(QStringLiteral("After eating this"), TdTextRole::labelMedium);
    TdTheme::setTextTone(afterTitle, TdTextTone::muted);
    column->addWidget(afterTitle);
    column->addWidget(textLabel(afterEatingText(remaining.after(n, sugarAlcohol)), TdTextRole::bodySmall,
                                {.wrap = true, .objectName = QStringLiteral("suggestionAfter")}));
    column->addStretch(1);

    add_ = new QPushButton(suggestion.fit.scaled ? QStringLiteral("Add This Portion")
                                                 : QStringLiteral("Add to ") + label(meal));
    add_->setObjectName(QStringLiteral("suggestionAdd"));
    TdTheme::setComponent(add_, TdComponent::filledButton);
    connect(add_, &QPushButton::clicked, this, &SuggestionCard::addPressed);
    column->addWidget(add_);
}

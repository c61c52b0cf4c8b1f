/*
 * Shows one suggested recipe with its portion, its nutrients and what would be left after eating
 * it. The constructor lays out mostly empty labels, connects the taps and then calls
 * setSuggestion(), which supplies the content and can be called again to show another suggestion
 * in the same widgets. Taps on the recipe area and on the button go on to recipeOpened and
 * addPressed, so the card itself neither opens nor logs anything.
 */
#include "ui/eat/suggestion_card.h"

#include "core/units.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QString suggestionPortionText(const PortionFit& fit, double servingKcal)
{
    // An unscaled fit is a plain single serving, and servingKcal goes unused. Otherwise the energy
    // named is that of the full serving, as a measure for the smaller or larger portion.
    if (!fit.scaled)
        return SuggestionCard::tr("Serving size: 1 serving");
    return SuggestionCard::tr("Recommended portion: %1 serving (a full serving is %2 kcal)")
        .arg(Fmt::d2(fit.portion), Fmt::thousands(servingKcal));
}

QString afterEatingText(const Remaining& after)
{
    // Each amount stops at zero, so 80 kcal too many reads as 0 kcal remaining rather than as a
    // negative number.
    return SuggestionCard::tr("Calories %1 kcal · Protein %2 g · Net Carbs %3 g remaining")
        .arg(Fmt::thousands(std::max(0.0, after.kcal)), Fmt::g(std::max(0.0, after.protein)),
             Fmt::g(std::max(0.0, after.netCarbs)));
}

SuggestionCard::SuggestionCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                               SugarAlcoholPolicy sugarAlcohol, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("suggestionCard"));
    TdTheme::setComponent(this, TdComponent::card);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(12, 12, 12, 12);
    column_->setSpacing(8);

    recipeArea_ = new TapSurface(8);
    recipeArea_->setObjectName(QStringLiteral("suggestionRecipe"));
    auto* top = new QHBoxLayout(recipeArea_);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    // The recipe is dereferenced here and in setSuggestion(), so a suggestion must always carry
    // one.
    image_ = new RecipeImage(*suggestion.recipe, 104, 104, 0);
    top->addWidget(image_, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    name_ = new ElidedLabel({}, 2);
    name_->setObjectName(QStringLiteral("suggestionName"));
    TdTheme::setTextRole(name_, TdTextRole::titleSmall);
    lines->addWidget(name_);
    energy_ = textLabel({}, TdTextRole::bodyMedium, {.objectName = QStringLiteral("suggestionEnergy")});
    lines->addWidget(energy_);
    macros_ = textLabel({}, TdTextRole::bodySmall, {.wrap = true});
    lines->addWidget(macros_);
    carbs_ = textLabel({}, TdTextRole::bodySmall, {.wrap = true});
    lines->addWidget(carbs_);
    // Takes up the spare height beside the image, so the text lines stay together at the top.
    lines->addStretch(1);
    top->addLayout(lines, 1);
    column_->addWidget(recipeArea_);
    connect(recipeArea_, &TapSurface::tapped, this, &SuggestionCard::recipeOpened);

    auto* portionRow = new QHBoxLayout;
    portionRow->setSpacing(8);
    portionRow->addWidget(new IconView(MaterialIcon::pieChart, 18), 0, Qt::AlignTop);
    auto* portionLines = new QVBoxLayout;
    portionLines->setSpacing(0);
    portion_ = textLabel({}, TdTextRole::bodyMedium, {.wrap = true, .objectName = QStringLiteral("suggestionPortion")});
    portionLines->addWidget(portion_);
    serving_ = textLabel({}, TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(serving_, TdTextTone::muted);
    portionLines->addWidget(serving_);
    portionRow->addLayout(portionLines, 1);
    column_->addLayout(portionRow);

    QLabel* afterTitle = textLabel(tr("After eating this"), TdTextRole::labelMedium);
    TdTheme::setTextTone(afterTitle, TdTextTone::muted);
    column_->addWidget(afterTitle);
    after_ = textLabel({}, TdTextRole::bodySmall, {.wrap = true, .objectName = QStringLiteral("suggestionAfter")});
    column_->addWidget(after_);
    // The stretch pushes the button to the bottom edge when the card is given more height than its
    // text needs.
    column_->addStretch(1);

    add_ = new QPushButton;
    add_->setObjectName(QStringLiteral("suggestionAdd"));
    TdTheme::setComponent(add_, TdComponent::filledButton);
    connect(add_, &QPushButton::clicked, this, &SuggestionCard::addPressed);
    column_->addWidget(add_);

    // Has to come last, as it writes to the labels and the button made above.
    setSuggestion(suggestion, meal, remaining, sugarAlcohol);
}

void SuggestionCard::setSuggestion(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                                   SugarAlcoholPolicy sugarAlcohol)
{
    // The card keeps its own copy of the suggestion and the meal, so they outlast the caller's
    // objects.
    suggestion_ = suggestion;
    meal_ = meal;
    const Recipe& recipe = *suggestion.recipe;
    // These are the suggestion's own nutrients, used for the energy, the macros and what is left
    // afterwards. The portion line takes recipe.nutrients instead, because it quotes a full
    // serving.
    const Nutrients& n = suggestion.nutrients;
    // Named apart from the same recipe's card under another heading unless it opens and adds
    // the same portion.
    const QString portion = Fmt::d2(suggestion.fit.portion);
    recipeArea_->setAccessibleName(suggestion.fit.scaled ? tr("%1 serving of %2").arg(portion, recipe.name)
                                                         : recipe.name);
    image_->setRecipe(recipe);
    name_->setFullText(recipe.name);
    // The total time is optional: it is read only when set, and otherwise the line ends after the
    // energy.
    energy_->setText(recipe.total ? tr("%1 kcal · %2").arg(Fmt::thousands(n.kcal()), Fmt::minutes(*recipe.total))
                                  : tr("%1 kcal").arg(Fmt::thousands(n.kcal())));
    macros_->setText(tr("Protein %1 g · Fat %2 g").arg(Fmt::g(n.protein()), Fmt::g(n.fat())));
    carbs_->setText(tr("Net Carbs %1 g · Fibre %2 g").arg(Fmt::g(n.netCarbs(sugarAlcohol)), Fmt::g(n.fibre())));
    portion_->setText(suggestionPortionText(suggestion.fit, recipe.nutrients.kcal()));
    serving_->setText(tr("1 serving = %1").arg(recipe.servingSize()));

    // The pantry line exists only while there are matches. It is made at the first match, reused
    // for later ones and removed when a suggestion has none.
    if (suggestion.pantryMatches > 0) {
        if (!pantry_) {
            pantry_ = textLabel({}, TdTextRole::bodySmall, {.objectName = QStringLiteral("suggestionPantry")});
            column_->insertWidget(2, pantry_); // under the recipe and the portion rows
        }
        pantry_->setText(tr("Uses %1 of your ingredients").arg(suggestion.pantryMatches));
    } else if (pantry_) {
        // Deleting the label also takes it out of the layout, so no gap stays behind. The pointer
        // must be cleared, or the next match would write to a destroyed label.
        delete pantry_;
        pantry_ = nullptr;
    }

    // Uses the same sugar alcohol policy as the net carbs line above, so the two figures agree.
    after_->setText(afterEatingText(remaining.after(n, sugarAlcohol)));
    // A scaled portion is named on the button so that it isn't taken for a full serving; the meal
    // it goes to is then given only in the accessible name.
    add_->setText(suggestion.fit.scaled ? tr("Add This Portion") : tr("Add to %1").arg(label(meal)));
    // The label first, then what it adds.
    add_->setAccessibleName(suggestion.fit.scaled
                                ? tr("Add This Portion: %1 serving of %2 to %3").arg(portion, recipe.name, label(meal))
                                : tr("Add to %1: %2").arg(label(meal), recipe.name));
}

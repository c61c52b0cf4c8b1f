/*
 * Builds one library tile from a shared recipe and keeps it current without rebuilding it. The
 * picture and texts sit in a layout, while the heart floats above them and is placed on every
 * resize. The tile's height is computed from the text roles, not from its content, so tiles are
 * equally high whatever their names. The recipe stays the same for the tile's life; only the
 * favourite state, the sugar alcohol policy and the text size change, each through its own method.
 * Taps go to the callbacks given by the creator.
 */
#include "ui/recipes/recipe_card.h"

#include "core/units.h"
#include "domain/models/recipe.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/text_icon/elided_label.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int cornerRadius = 12;
constexpr int heartSize = 40;
constexpr int heartInset = 6;
constexpr int textTop = 4;     // between the picture's gap and the name
constexpr int textBottom = 10; // under the last line
constexpr int pictureGap = 2;  // between the picture and the texts

// A line of `role`: its line height, or what the font needs where that is more.
int lineHeight(TdTextRole role)
{
    // Rounded up, because a fraction of a pixel cut off could clip the text.
    return std::max(int(std::ceil(TdTheme::text()[role].lineHeightPixels())), labelLinesHeight(role, 1));
}

// Room for the name's two lines, as the label lays them out, and never less than two lines
// at the role's line height with a pixel above and below.
int nameBoxHeight()
{
    return std::max(labelLinesHeight(TdTextRole::titleSmall, 2), 2 * lineHeight(TdTextRole::titleSmall) + 2);
}
} // namespace

// Has to match the constructor's layout term by term: picture, gap, top margin, name box, energy
// line, carbs line, bottom margin. The fixed parts are 172 + 2 + 4 + 10 = 188, so text heights of
// 42, 20 and 16 would give 266. A margin or line added there must be added here too, or the texts
// get squeezed.
int RecipeCard::tileHeight()
{
    return pictureHeight + pictureGap + textTop + nameBoxHeight() + lineHeight(TdTextRole::bodyMedium) +
           lineHeight(TdTextRole::bodySmall) + textBottom;
}

QString recipeCardCarbsText(const Recipe& recipe, SugarAlcoholPolicy sugarAlcohol)
{
    const QString carbs = RecipeCard::tr("%1 g Net Carbs").arg(Fmt::g(recipe.nutrients.netCarbs(sugarAlcohol)));
    // The time is optional and may be read only after this check.
    if (!recipe.total)
        return carbs;
    return RecipeCard::tr("%1 · %2", "net carbs and total time").arg(carbs, Fmt::minutes(*recipe.total));
}

QString recipeCardSpokenText(const Recipe& recipe, SugarAlcoholPolicy sugarAlcohol)
{
    const QString text =
        RecipeCard::tr("%1, %2 kcal, %3 g net carbs")
            .arg(recipe.name, Fmt::thousands(recipe.nutrients.kcal()), Fmt::g(recipe.nutrients.netCarbs(sugarAlcohol)));
    if (!recipe.total)
        return text;
    return RecipeCard::tr("%1, %2", "a recipe's figures and total time").arg(text, Fmt::minutes(*recipe.total));
}

// The recipe must not be null: it is dereferenced from the first lines on. The parameter has been
// moved from by then, so the body reads recipe_ instead.
RecipeCard::RecipeCard(std::shared_ptr<const Recipe> recipe, SugarAlcoholPolicy sugarAlcohol,
                       std::function<void()> onTap, bool favourite, std::function<void()> onFavourite, QWidget* parent)
    : TapSurface(cornerRadius, parent), recipe_(std::move(recipe)), sugarAlcohol_(sugarAlcohol)
{
    setObjectName(QStringLiteral("recipeCard"));
    setAccessibleName(recipeCardSpokenText(*recipe_, sugarAlcohol_));
    setMaximumWidth(maxWidth);
    TdTheme::setComponent(this, TdComponent::card);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, textBottom);
    column->setSpacing(pictureGap);
    column->addWidget(
        new RecipeImage(*recipe_, std::numeric_limits<double>::infinity(), pictureHeight, cornerRadius, this));
    // The labels are made without a parent; they become children of the tile when this layout is
    // added to the column.
    auto* text = new QVBoxLayout;
    text->setContentsMargins(10, textTop, 10, 0);
    text->setSpacing(0);
    name_ = new ElidedLabel(recipe_->name, 2);
    name_->setObjectName(QStringLiteral("recipeCardName"));
    TdTheme::setTextRole(name_, TdTextRole::titleSmall);
    name_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->addWidget(name_);
    text->addWidget(textLabel(tr("%1 kcal").arg(Fmt::thousands(recipe_->nutrients.kcal())), TdTextRole::bodyMedium,
                              {.objectName = QStringLiteral("recipeCardKcal")}));
    auto* carbs = new ElidedLabel(recipeCardCarbsText(*recipe_, sugarAlcohol_), 1);
    carbs->setObjectName(QStringLiteral("recipeCardCarbs"));
    TdTheme::setTextRole(carbs, TdTextRole::bodySmall);
    TdTheme::setTextTone(carbs, TdTextTone::muted);
    // Kept because its text depends on the policy. The energy label is not kept, as its text stays
    // the same.
    netCarbs_ = carbs;
    text->addWidget(carbs);
    column->addLayout(text);
    column->addStretch(1);

    // A child of the tile but in no layout, so resizeEvent() gives it its place.
    heart_ = new IconButton(MaterialIcon::favorite, {}, this);
    heart_->setObjectName(QStringLiteral("recipeCardFavourite"));
    heart_->setMetrics(heartSize, 22);
    // A light disc keeps the heart readable on any picture.
    heart_->setContainerColor(QColor(255, 255, 255, 230));
    exposeInLeaf(heart_); // reached inside the tile, not after every tile
    // Set directly, because setFavourite() returns early when the value is unchanged: a tile
    // starting as no favourite would get no tooltip or spoken name for its heart.
    favourite_ = favourite;
    showFavourite();
    // A click does not fill the heart by itself; that waits for setFavourite(). The check matters
    // because calling an empty std::function throws.
    connect(heart_, &IconButton::clicked, this, [onFavourite = std::move(onFavourite)] {
        if (onFavourite)
            onFavourite();
    });
    connect(this, &TapSurface::tapped, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    applyTextSize();
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &RecipeCard::applyTextSize);
}

void RecipeCard::applyTextSize()
{
    // Both heights come from the same text roles and must change together, or the name box would
    // no longer fit the tile.
    setFixedHeight(tileHeight());
    name_->setFixedHeight(nameBoxHeight());
}

void RecipeCard::setFavourite(bool favourite)
{
    // Called for every kept tile on each change of the library: only a change costs.
    if (favourite == favourite_)
        return;
    favourite_ = favourite;
    showFavourite();
}

void RecipeCard::showFavourite()
{
    heart_->setIcon(favourite_ ? MaterialIcon::favoriteFilled : MaterialIcon::favorite);
    heart_->setColorSource(favourite_ ? IconView::ColorSource([] { return TdTheme::colors().error; })
                                      : IconView::ColorSource());
    heart_->setToolTip(favourite_ ? tr("Remove from favourites") : tr("Add to favourites"));
    // Every card has a heart: each is named for its recipe.
    heart_->setAccessibleName(favourite_ ? tr("Remove %1 from favourites").arg(recipe_->name)
                                         : tr("Add %1 to favourites").arg(recipe_->name));
}

void RecipeCard::setSugarAlcohol(SugarAlcoholPolicy sugarAlcohol)
{
    if (sugarAlcohol == sugarAlcohol_)
        return;
    sugarAlcohol_ = sugarAlcohol;
    // The policy enters both the visible line and the spoken text, so both are rebuilt.
    netCarbs_->setFullText(recipeCardCarbsText(*recipe_, sugarAlcohol_));
    setAccessibleName(recipeCardSpokenText(*recipe_, sugarAlcohol_));
}

QString RecipeCard::netCarbsText() const
{
    // The whole text, even where the tile shows it cut short.
    return netCarbs_->fullText();
}

void RecipeCard::resizeEvent(QResizeEvent* event)
{
    TapSurface::resizeEvent(event);
    // In a tile 250 wide the heart starts at 250 - 40 - 6 = 204 and ends 6 pixels before the right
    // edge.
    heart_->setGeometry(width() - heartSize - heartInset, heartInset, heartSize, heartSize);
    // Keeps the heart above the picture, which is its sibling and covers the same corner.
    heart_->raise();
}

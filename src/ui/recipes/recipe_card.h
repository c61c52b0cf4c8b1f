#pragma once
// One tile of the recipe library: the picture with the favourite heart at its top-right
// corner, the name on at most two lines, the energy and the net carbs with the total time.
// The whole tile is one tap target; the heart is a button of its own. A screen reader reads
// the tile as one button with the name, energy, net carbs and time, holding the heart.

#include "domain/nutrients.h"
#include "ui/common/list_card/tap_surface.h"

#include <functional>
#include <memory>

class ElidedLabel;
class IconButton;
struct Recipe;

class RecipeCard : public TapSurface {
    Q_OBJECT
public:
    static constexpr int maxWidth = 250;
    static constexpr int pictureHeight = 172;
    // The tile's height at the current text size: the picture, the name's box of two lines
    // and the two lines under it, with their padding.
    static int tileHeight();

    RecipeCard(std::shared_ptr<const Recipe> recipe, SugarAlcoholPolicy sugarAlcohol, std::function<void()> onTap,
               bool favourite, std::function<void()> onFavourite, QWidget* parent = nullptr);

    const std::shared_ptr<const Recipe>& recipe() const { return recipe_; }
    bool favourite() const { return favourite_; }
    void setFavourite(bool favourite);
    void setSugarAlcohol(SugarAlcoholPolicy sugarAlcohol);
    IconButton* favouriteButton() const { return heart_; }
    QString netCarbsText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFavourite();
    // The heights of the tile and of the name's box follow the text size.
    void applyTextSize();

    std::shared_ptr<const Recipe> recipe_;
    SugarAlcoholPolicy sugarAlcohol_;
    bool favourite_ = false;
    IconButton* heart_;
    ElidedLabel* name_;
    ElidedLabel* netCarbs_;
};

// The net-carbs line of a tile: "12 g Net Carbs · 35 min", or without the time when unknown.
QString recipeCardCarbsText(const Recipe& recipe, SugarAlcoholPolicy sugarAlcohol);
// What a screen reader says for a tile: "Egg cups, 320 kcal, 4 g net carbs, 25 min".
QString recipeCardSpokenText(const Recipe& recipe, SugarAlcoholPolicy sugarAlcohol);

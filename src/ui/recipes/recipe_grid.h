#pragma once
// The recipe library's grid: columns = inner width ÷ 262 rounded up (at least one), tiles
// 268 high and 12 apart, 16 from the left and right, and room for the floating button at
// the bottom. Only the tiles in view (and a row around them) are shown; a tile made once
// is kept for its recipe object, so a new filter or a scroll back neither rebuilds it nor
// decodes its picture again. The kept tiles are bounded (a few screens' worth): beyond
// that the ones shown least recently go, so a long scroll does not keep every tile.
//
// Keyboard: the grid is one Tab stop, the tile focused last (else the first in view), followed
// by that tile's heart; arrows move between the tiles (also from a heart), the grid scrolling
// to the focused one; Enter or Space opens it; PageUp and PageDown scroll.

#include "domain/nutrients.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>

class RecipeCard;
struct Recipe;

class RecipeGrid : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int tileStep = 262;
    static constexpr int gap = 12;
    static constexpr int margin = 16;

    struct Handlers {
        std::function<void(const std::shared_ptr<const Recipe>&)> open;
        std::function<void(const QString& id)> toggleFavourite;
    };

    // `bottomRoom` gives the room under the last row at the current text size.
    RecipeGrid(Handlers handlers, std::function<int()> bottomRoom, QWidget* parent = nullptr);

    // The recipes in order, which of them are favourites and the net-carbs policy.
    void setRecipes(QList<std::shared_ptr<const Recipe>> recipes, const QStringList& favourites,
                    SugarAlcoholPolicy sugarAlcohol);
    // Drops the kept tiles of recipe objects not in `alive` (the state's current recipes).
    void forgetTilesExcept(const QList<std::shared_ptr<const Recipe>>& alive);

    const QList<std::shared_ptr<const Recipe>>& recipes() const { return recipes_; }
    static int columnsFor(int innerWidth);
    int columns() const;
    // The tile of the recipe at `index` while it exists, else null.
    RecipeCard* tile(int index) const;
    // Makes the tile, scrolls it into view and focuses it.
    void focusTile(int index);
    // The tile at `index` as it would be placed.
    QRect tileRect(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecipeCard* tileFor(int index);
    void placeTiles();
    void forgetStaleTiles(int shownCount);
    // The index of the tile that is `widget` or holds it (its heart).
    int indexOf(const QWidget* widget) const;
    // Only one tile and its heart are Tab stops.
    void placeTabStop();

    Handlers handlers_;
    std::function<int()> bottomRoom_;
    QWidget* canvas_;
    QList<std::shared_ptr<const Recipe>> recipes_;
    QStringList favourites_;
    SugarAlcoholPolicy sugarAlcohol_ = SugarAlcoholPolicy::none;
    QHash<const Recipe*, RecipeCard*> kept_;
    QHash<const RecipeCard*, quint64> lastPlaced_; // when each kept tile was last in view
    quint64 placings_ = 0;
    QList<RecipeCard*> placed_; // the tiles in view, in order
    QPointer<RecipeCard> lastFocused_;
};

/*
 * Lays recipes out in a scrolling grid while making widgets just for the rows near the viewport.
 * New recipes, a resize, a scroll and a theme change all lead to placeTiles(), which sizes the
 * canvas, shows the tiles in range, hides others, sets the Tab order and trims the store. Tiles
 * live in kept_, keyed by the address of the recipe object, and are hidden, not deleted, when they
 * leave the range. eventFilter() watches the tiles and their hearts, to follow the focus and to
 * turn arrow keys into calls of focusTile().
 */
#include "ui/recipes/recipe_grid.h"

#include "domain/models/recipe.h"
#include "ui/common/control/icon_button.h"
#include "ui/recipes/recipe_card.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cmath>

RecipeGrid::RecipeGrid(Handlers handlers, std::function<int()> bottomRoom, QWidget* parent)
    : QScrollArea(parent), handlers_(std::move(handlers)), bottomRoom_(std::move(bottomRoom)), canvas_(new QWidget)
{
    setObjectName(QStringLiteral("recipeGrid"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // placeTiles() sets the canvas size itself. A resizable widget would be fitted to the viewport
    // instead, and the computed height would be lost.
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    canvas_->setObjectName(QStringLiteral("recipeGridCanvas"));
    setWidget(canvas_);
    verticalScrollBar()->setSingleStep(48);
    // The tiles' height follows the text size.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] { placeTiles(); });
}

int RecipeGrid::columnsFor(int innerWidth)
{
    // Rounding up makes tiles narrower than a step rather than wider: an inner width of 700 gives
    // 2.67, so 3 columns, and 800 gives 3.05, so 4. A width of zero or less still gives one
    // column, which keeps the divisions by the column count valid.
    return qMax(1, int(std::ceil(double(innerWidth) / tileStep)));
}

int RecipeGrid::columns() const
{
    return columnsFor(viewport()->width() - 2 * margin);
}

// Both edges are rounded from the exact position, so rounding errors do not add up along a row.
// With a viewport of 732 the inner width is 700 and a tile 225.33 wide: column 0 spans 16 to 241,
// column 1 253 to 479 and column 2 491 to 716. The widths differ by a pixel, but the gaps stay 12
// and the last tile ends at the margin.
QRect RecipeGrid::tileRect(int index) const
{
    const int cols = columns();
    const int inner = viewport()->width() - 2 * margin;
    const double tileWidth = double(inner - (cols - 1) * gap) / cols;
    const int row = index / cols;
    const int col = index % cols;
    const int left = margin + int(std::lround(col * (tileWidth + gap)));
    const int right = margin + int(std::lround(col * (tileWidth + gap) + tileWidth));
    const int width = qMin(right - left, RecipeCard::maxWidth);
    const int height = RecipeCard::tileHeight();
    return {left, margin / 2 + row * (height + gap), width, height};
}

void RecipeGrid::setRecipes(QList<std::shared_ptr<const Recipe>> recipes, const QStringList& favourites,
                            SugarAlcoholPolicy sugarAlcohol)
{
    recipes_ = std::move(recipes);
    favourites_ = favourites;
    sugarAlcohol_ = sugarAlcohol;
    // Hidden tiles are updated as well, since tileFor() later hands them out again without looking
    // at the favourites or the policy.
    for (RecipeCard* card : std::as_const(kept_)) {
        card->setFavourite(favourites_.contains(card->recipe()->id));
        card->setSugarAlcohol(sugarAlcohol_);
    }
    placeTiles();
}

// Tiles are matched by object address, not by id, so a recipe that was loaded again as a new
// object loses its old tile. recipes_ is left as it is, so a new list should follow through
// setRecipes().
void RecipeGrid::forgetTilesExcept(const QList<std::shared_ptr<const Recipe>>& alive)
{
    QSet<const Recipe*> keep;
    for (const auto& recipe : alive)
        keep.insert(recipe.get());
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        lastPlaced_.remove(it.value());
        placed_.removeAll(it.value());
        it.value()->hide();
        // Deleted later, because the change that led here may have started in this tile's own
        // click handler. It is hidden at once so that it does not show until then.
        it.value()->deleteLater();
        it = kept_.erase(it);
    }
}

RecipeCard* RecipeGrid::tile(int index) const
{
    if (index < 0 || index >= recipes_.size())
        return nullptr;
    RecipeCard* card = kept_.value(recipes_[index].get());
    return card && !card->isHidden() ? card : nullptr;
}

// The index must be in range. A new tile is neither placed nor shown here; placeTiles() does both.
RecipeCard* RecipeGrid::tileFor(int index)
{
    const auto& recipe = recipes_[index];
    if (RecipeCard* card = kept_.value(recipe.get()))
        return card;
    // The open handler captures the shared pointer, which keeps the recipe object alive, and with
    // it the address used as the key in kept_.
    auto* card = new RecipeCard(
        recipe, sugarAlcohol_, [this, recipe] { handlers_.open(recipe); }, favourites_.contains(recipe->id),
        [this, id = recipe->id] { handlers_.toggleFavourite(id); }, canvas_);
    card->installEventFilter(this);
    card->favouriteButton()->installEventFilter(this);
    kept_.insert(recipe.get(), card);
    return card;
}

void RecipeGrid::placeTiles()
{
    const int cols = columns();
    // Rounded up, so a partly filled row counts: 10 recipes in 4 columns give (10 + 3) / 4 = 3
    // rows.
    const int rows = (int(recipes_.size()) + cols - 1) / cols;
    const int height = rows == 0 ? 0 : margin / 2 + rows * RecipeCard::tileHeight() + (rows - 1) * gap + bottomRoom_();
    canvas_->resize(viewport()->width(), qMax(height, 1));

    // Read after the canvas is resized, since a shorter canvas can pull the scroll position back.
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int rowStep = RecipeCard::tileHeight() + gap;
    // One spare row is added above and below. With a row step of 280, a view from 600 to 1400
    // covers rows 2 to 4, so rows 1 to 5 are placed. With no recipes lastRow is -1 and neither
    // loop runs.
    const int firstRow = qMax(0, (top - margin / 2) / rowStep - 1);
    const int lastRow = qMin(rows - 1, (bottom - margin / 2) / rowStep + 1);

    // Numbers this pass. The tiles placed in it carry the number, so a lower one means seen longer
    // ago.
    ++placings_;
    QSet<RecipeCard*> wanted;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = 0; col < cols; ++col) {
            const int index = row * cols + col;
            if (index >= recipes_.size())
                break;
            RecipeCard* card = tileFor(index);
            card->setGeometry(tileRect(index));
            wanted.insert(card);
            lastPlaced_.insert(card, placings_);
        }
    // The focused tile stays, wherever it is, so that the focus is not lost to a scroll.
    for (RecipeCard* card : std::as_const(kept_)) {
        if (wanted.contains(card))
            card->show();
        else if (!card->hasFocus())
            card->hide();
    }
    // Tab follows the order on screen, each tile's heart right after the tile.
    placed_.clear();
    QWidget* previous = nullptr;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = 0; col < cols; ++col) {
            const int index = row * cols + col;
            if (index >= recipes_.size())
                break;
            RecipeCard* card = kept_.value(recipes_[index].get());
            if (previous)
                setTabOrder(previous, card);
            setTabOrder(card, card->favouriteButton());
            previous = card->favouriteButton();
            placed_.append(card);
        }
    // This needs the placed_ list just filled, whose first tile is the fallback stop.
    placeTabStop();
    forgetStaleTiles(int(wanted.size()));
}

void RecipeGrid::forgetStaleTiles(int shownCount)
{
    // Enough for a scroll back over a few screens, or a filter undone, to find its tiles.
    const qsizetype limit = qMax(120, 4 * shownCount);
    if (kept_.size() <= limit)
        return;
    QList<std::pair<quint64, const Recipe*>> stale;
    // Shown tiles are left out, so the store can stay above the limit when too few are hidden.
    for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
        if (it.value()->isHidden())
            stale.append({lastPlaced_.value(it.value()), it.key()});
    // The pass number is the first part of the pair, so the tiles placed longest ago come first,
    // and the loop stops as soon as the store is back at the limit.
    std::sort(stale.begin(), stale.end());
    // Only hidden tiles go, and the focused one is never hidden, so no tile handling an
    // event is deleted under it: deleting at once frees the memory now.
    for (qsizetype i = 0; i < stale.size() && kept_.size() > limit; ++i) {
        RecipeCard* card = kept_.take(stale[i].second);
        lastPlaced_.remove(card);
        delete card;
    }
}

// Gives -1 for a widget that is no tile or heart, and for a kept tile whose recipe is not in the
// current list.
int RecipeGrid::indexOf(const QWidget* widget) const
{
    for (int i = 0; i < recipes_.size(); ++i) {
        const RecipeCard* card = kept_.value(recipes_[i].get());
        if (card && (card == widget || card->favouriteButton() == widget))
            return i;
    }
    return -1;
}

// The stop is the tile that has the focus, itself or through its heart; failing that the one
// focused last, if it is still placed; failing that the first one placed. The rest can be focused
// by a click but are passed over by Tab.
void RecipeGrid::placeTabStop()
{
    RecipeCard* stop = nullptr;
    for (RecipeCard* card : std::as_const(kept_)) {
        if (card->hasFocus() || card->favouriteButton()->hasFocus())
            stop = card;
    }
    if (!stop && lastFocused_ && placed_.contains(lastFocused_.data()))
        stop = lastFocused_;
    if (!stop && !placed_.isEmpty())
        stop = placed_.first();
    for (RecipeCard* card : std::as_const(kept_)) {
        const Qt::FocusPolicy policy = card == stop ? Qt::StrongFocus : Qt::ClickFocus;
        card->setFocusPolicy(policy);
        card->favouriteButton()->setFocusPolicy(policy);
    }
}

void RecipeGrid::focusTile(int index)
{
    if (recipes_.isEmpty())
        return;
    index = qBound(0, index, int(recipes_.size()) - 1);
    const QRect rect = tileRect(index);
    // The margin around the centre is half the tile plus the gap, so the whole tile comes into
    // view with 12 pixels to spare.
    ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height() / 2 + gap);
    // Scrolling places the tiles by itself, but no scroll happens when the target is already in
    // view. The tile must be shown before it can take the focus.
    placeTiles();
    tileFor(index)->setFocus(Qt::TabFocusReason);
}

void RecipeGrid::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeTiles();
}

void RecipeGrid::scrollContentsBy(int dx, int dy)
{
    // The base class moves the canvas first; then the rows at the new position get their tiles.
    QScrollArea::scrollContentsBy(dx, dy);
    placeTiles();
}

bool RecipeGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // QScrollArea also filters events of its canvas and viewport through this method, so the
        // widget need not be a tile; then the index is -1.
        const int index = indexOf(static_cast<QWidget*>(watched));
        if (index >= 0) {
            lastFocused_ = kept_.value(recipes_[index].get());
            placeTabStop();
            const QRect rect = tileRect(index);
            ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height() / 2 + gap);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int index = indexOf(static_cast<QWidget*>(watched));
        if (index >= 0) {
            const int cols = columns();
            int next = -1;
            switch (key->key()) {
            case Qt::Key_Left:
                next = index - 1;
                break;
            case Qt::Key_Right:
                next = index + 1;
                break;
            case Qt::Key_Up:
                next = index - cols;
                break;
            case Qt::Key_Down:
                next = index + cols;
                break;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // Moving the scroll bar leads to scrollContentsBy(), which places the new rows.
                verticalScrollBar()->triggerAction(key->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                                                : QAbstractSlider::SliderPageStepAdd);
                return true;
            default:
                break;
            }
            // Indexes run on from row to row: with 4 columns, Left from index 4 goes to 3, the end
            // of the row above, and Down from 5 goes to 9.
            if (next >= 0 && next < recipes_.size()) {
                focusTile(next);
                return true;
            }
            if (next != -1)
                return true; // at an edge: stay
        }
    }
    // The base class must see the remaining events, since it follows size changes of the canvas
    // this way to keep the scroll range right.
    return QScrollArea::eventFilter(watched, event);
}

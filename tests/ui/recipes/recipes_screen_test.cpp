// The recipe library through its widgets: the tab and the picker, the category chips, the
// filter sheet and its badge, the empty states, the grid's columns and tiles, and the
// picker chain from a tile to the logged entry.
#include "recipes_screen_fixture.h"

#include "domain/models/diary_entry.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/private/picture_cache.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/recipes/recipe_card.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/recipes/recipe_grid.h"

#include "support/clipped_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

// Opens the library twice in one window: first without a target, as the tab, then with a target
// and returnOnly, as the picker. What the tab offers beyond choosing a recipe must be absent from
// the picker.
TEST_F(RecipesScreenTest, TheTabAndThePickerShowTheirOwnBarAndButtons)
{
    open();
    EXPECT_EQ(screen->title(), "Recipes");
    ASSERT_TRUE(screen->substitutionsButton());
    EXPECT_EQ(screen->substitutionsButton()->toolTip(), "Low-carb substitutions");
    ASSERT_TRUE(screen->newRecipeButton());
    EXPECT_TRUE(screen->newRecipeButton()->isVisible());
    // Three more than the 19 that recipeCategories() holds; the chips for All and Favourites are
    // among the extra ones.
    EXPECT_EQ(screen->categoryChips()->count(), 22);
    EXPECT_EQ(shownNames(), (QStringList{"Beef Chili", "Chicken Thigh Bake", "Tomato Soup"}));
    saveScreen(window.get(), QStringLiteral("recipes_tab_1200"));
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("recipes_tab_600"));

    navigator->popToRoot();
    settle();
    // From here `screen` is the picker. The tab's page was popped above and its pointer is not
    // used again.
    open(LogTarget{QStringLiteral("2025-03-05"), MealType::snack}, true);
    EXPECT_EQ(screen->title(), "Add Recipe to Snacks");
    EXPECT_FALSE(screen->substitutionsButton());
    EXPECT_FALSE(screen->newRecipeButton());
    EXPECT_EQ(screen->focusProxy(), screen->searchField()) << "the picker opens ready to type";
    QTest::keyClicks(screen->searchField(), QStringLiteral("nothing like it"));
    settle();
    ASSERT_TRUE(screen->emptyState());
    // emptyState() is held as a plain widget, so the cast is needed to ask for the action button;
    // the assertion after it keeps a wrong type apart from a missing button.
    auto* empty = qobject_cast<EmptyState*>(screen->emptyState());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->actionButton()) << "no \"Create a recipe\" in the picker";
    saveScreen(window.get(), QStringLiteral("recipes_picker_empty_600"));
    window->resize(1200, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("recipes_picker_empty_1200"));
}

// The empty grid has two messages. Text in the search field, even blanks, gives the advice to
// loosen the search; with an empty field and only a category chosen, the message names that
// category and offers to create a recipe.
TEST_F(RecipesScreenTest, QueriesAndCategoryChipsChooseTheEmptyStatesMessage)
{
    open();
    QTest::keyClicks(screen->searchField(), QStringLiteral("   "));
    settle();
    EXPECT_EQ(shownNames().size(), 3) << "blanks filter nothing";
    EXPECT_TRUE(screen->searchField()->clearAction()->isVisible()) << "yet the field can be cleared";

    // No recipe is a favourite yet, so this chip empties the grid although the blanks in the field
    // filter nothing.
    click(screen->categoryChips()->chip(chip(QStringLiteral("Favourites"))));
    EXPECT_TRUE(emptyMessage().contains(QStringLiteral("Try removing a filter or searching for something else.")))
        << emptyMessage().toStdString() << "blanks are not an empty query";

    screen->searchField()->clear();
    settle();
    EXPECT_TRUE(emptyMessage().contains(QStringLiteral("There are no Favourites recipes yet. You can add your own.")))
        << emptyMessage().toStdString();
    auto* empty = qobject_cast<EmptyState*>(screen->emptyState());
    ASSERT_TRUE(empty && empty->actionButton());
    EXPECT_EQ(empty->actionButton()->text(), "Create a recipe");
    saveScreen(window.get(), QStringLiteral("recipes_empty_favourites_1200"));
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("recipes_empty_favourites_600"));

    // Beef Chili has the category "Soups" but the tag "Beef", so Tomato Soup alone is left. This
    // click also replaces the Favourites choice, as one category is set at a time.
    click(screen->categoryChips()->chip(chip(QStringLiteral("Soups"))));
    EXPECT_EQ(shownNames(), QStringList{"Tomato Soup"}) << "by tag, not by the recipe's category";
    click(screen->categoryChips()->chip(chip(QStringLiteral("Soups"))));
    EXPECT_FALSE(screen->filter().category) << "the selected chip again is All";
    EXPECT_EQ(screen->categoryChips()->value(), 0);
    EXPECT_EQ(shownNames().size(), 3);
}

TEST_F(RecipesScreenTest, ColumnsFollowTheWidthAndTilesToggleFavourites)
{
    // The counts fit the inner width divided by 262 and rounded up, with at least one column; 262
    // is the tile limit of 250 plus the gap of 12 checked below. So 263 gives 2, 568 (about 2.2)
    // gives 3 and 1168 (about 4.5) gives 5.
    for (auto [inner, expected] : std::vector<std::pair<int, int>>{{0, 1}, {262, 1}, {263, 2}, {568, 3}, {1168, 5}})
        EXPECT_EQ(RecipeGrid::columnsFor(inner), expected) << inner;
    open();
    for (int width : {1200, 600, 300}) {
        window->resize(width, 820);
        settle();
        // Measured from the viewport rather than the window, so a scroll bar that takes up room is
        // already accounted for.
        const int inner = screen->grid()->viewport()->width() - 2 * RecipeGrid::margin;
        EXPECT_EQ(screen->grid()->columns(), RecipeGrid::columnsFor(inner));
        RecipeCard* first = screen->grid()->tile(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->height(), 268);
        EXPECT_LE(first->width(), 250);
        EXPECT_EQ(first->x(), 16);
    }
    window->resize(1200, 820);
    settle();
    RecipeCard* tile = screen->grid()->tile(1);
    ASSERT_TRUE(tile);
    EXPECT_EQ(screen->grid()->tile(2)->x() - (tile->x() + tile->width()), 12);
    EXPECT_EQ(tile->favouriteButton()->toolTip(), "Add to favourites");
    // `tile` is used again after the click, so the grid has to update the tile in place; a rebuilt
    // grid would leave this pointer behind.
    click(tile->favouriteButton());
    settle();
    EXPECT_TRUE(state->favRecipes.contains(tile->recipe()->id));
    EXPECT_EQ(tile->favouriteButton()->toolTip(), "Remove from favourites");
    EXPECT_EQ(screen->grid()->tile(1), tile) << "kept, not rebuilt";
    EXPECT_EQ(tile->netCarbsText(), "8 g Net Carbs · 40 min");
    EXPECT_EQ(screen->grid()->tile(0)->netCarbsText(), "8 g Net Carbs") << "no total time";
}

// A tile's name keeps its two lines, and the lines under it their room, at every text size,
// also when the size changes while the tiles are shown; the rows make room for taller tiles.
TEST_F(RecipesScreenTest, TileNamesKeepTheirTwoLinesAtEveryTextSize)
{
    // Long enough to need both lines of the name. With it there are four recipes, one more than
    // the three columns hold, which gives the test a second row.
    addRecipe(
        {.name = QStringLiteral("Slow-Roasted Lemon Garlic Chicken Thighs with Crispy Herbed Skin"), .total = 55});
    open();
    window->resize(600, 820); // three columns: the four recipes take two rows
    settle();
    // Looked up by name because the grid sorts its recipes; indexOf() gives -1 if the name is not
    // there, which the assertion stops before it is used as a tile index.
    const int longOne =
        int(shownNames().indexOf(QStringLiteral("Slow-Roasted Lemon Garlic Chicken Thighs with Crispy Herbed Skin")));
    ASSERT_GE(longOne, 0);
    int shorter = 0; // the tile's height at the size before
    // The sizes must stay in rising order, since each pass expects a taller tile than the pass
    // before.
    for (const double scale : {0.85, 1.0, 1.2, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        applyTheme(*qApp, buildTheme(false, scale));
        settle();
        RecipeGrid* grid = screen->grid();
        // Asked for anew at each size, so the test doesn't rely on the same tile surviving the
        // change of theme.
        RecipeCard* tile = grid->tile(longOne);
        ASSERT_TRUE(tile);
        if (scale == 1.0) {
            EXPECT_EQ(tile->height(), 268);
        }
        EXPECT_GT(tile->height(), shorter);
        shorter = tile->height();
        const auto* name = tile->findChild<QLabel*>(QStringLiteral("recipeCardName"));
        // One line break in the label's text means exactly two lines: the tile breaks the name
        // itself instead of leaving it to the label's word wrap.
        EXPECT_EQ(name->text().count(QLatin1Char('\n')), 1) << name->text().toStdString();
        const QStringList cut = clippedLabels(tile);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        const auto* carbs = tile->findChild<QLabel*>(QStringLiteral("recipeCardCarbs"));
        // Takes the lower edge of the bottom label in the tile's own coordinates, so text pushed
        // out of the tile is caught even where the label itself isn't cut.
        EXPECT_LE(carbs->mapTo(tile, QPoint(0, carbs->height())).y(), tile->height());
        // The second row starts under the first.
        ASSERT_LT(grid->columns(), grid->recipes().size());
        // Tiles are numbered row by row, so the index equal to the column count is the first tile
        // of the second row, right under tile 0. QRect::bottom() is y + height - 1, so rows that
        // touch would still pass.
        RecipeCard* under = grid->tile(grid->columns());
        ASSERT_TRUE(under);
        EXPECT_GT(under->y(), grid->tile(0)->geometry().bottom());
        if (scale == 1.2 || scale == 2.0)
            saveScreen(window.get(), QStringLiteral("recipes_text_%1x").arg(scale));
    }
}

// Scrolled to its end, the grid's last row stands clear of the floating "New recipe" button at
// every text size: the room under it grows with the button.
TEST_F(RecipesScreenTest, TheLastRowScrollsClearOfTheFloatingButtonAtEveryTextSize)
{
    // Nine more make twelve recipes, enough rows to scroll in a window 700 high even at the
    // smallest size tried here.
    for (int i = 0; i < 9; ++i)
        addRecipe({.name = QStringLiteral("Stew %1").arg(i)});
    open();
    window->resize(600, 700);
    settle();
    auto* fab = screen->findChild<ExtendedFab*>(QStringLiteral("newRecipeButton"));
    ASSERT_TRUE(fab);
    for (const double scale : {1.0, 1.3, 2.0}) {
        SCOPED_TRACE(scale);
        applyTheme(*qApp, buildTheme(false, scale));
        settle();
        RecipeGrid* grid = screen->grid();
        // The maximum is read after the theme has settled, because taller tiles and a taller
        // button change how far the grid scrolls.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        settle();
        // Taken only after the scroll has settled: the grid keeps tiles near the view, so the last
        // one may not exist before that.
        RecipeCard* last = grid->tile(int(grid->recipes().size()) - 1);
        ASSERT_TRUE(last);
        // The tile lies in the scrolled content and the button floats outside it, so both edges
        // are mapped to the page before they are compared. Equal values pass: the row may end just
        // where the button starts.
        const int lastBottom = last->mapTo(screen, QPoint(0, last->height())).y();
        const int fabTop = fab->mapTo(screen, QPoint(0, 0)).y();
        EXPECT_LE(lastBottom, fabTop) << "the last row ends at " << lastBottom << ", the button starts at " << fabTop;
    }
}

// Focus goes from tile 0 to tile 1 with the Right arrow, and Return acts on the focused tile. In
// name order tile 1 is Chicken Thigh Bake, which the detail page must then show.
TEST_F(RecipesScreenTest, ArrowsMoveBetweenTilesAndEnterOpensOne)
{
    open();
    screen->grid()->focusTile(0);
    EXPECT_EQ(window->focusWidget(), screen->grid()->tile(0));
    QTest::keyClick(screen->grid()->tile(0), Qt::Key_Right);
    ASSERT_EQ(window->focusWidget(), screen->grid()->tile(1));
    QTest::keyClick(screen->grid()->tile(1), Qt::Key_Return);
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe()->name, "Chicken Thigh Bake");
}

// A screen reader reads a tile as one button with its numbers, and finds the heart inside it.
TEST_F(RecipesScreenTest, ATileIsReadWithItsNumbersAndHoldsItsHeart)
{
    open();
    struct Case {
        int tile;
        const char* spoken;
    };
    const Case cases[] = {{0, "Beef Chili, 400 kcal, 8 g net carbs"}, // no total time
                          {1, "Chicken Thigh Bake, 400 kcal, 8 g net carbs, 40 min"}};
    for (const Case& c : cases) {
        RecipeCard* tile = screen->grid()->tile(c.tile);
        ASSERT_TRUE(tile);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(tile);
        EXPECT_EQ(node->role(), QAccessible::Button);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.spoken));
        // Just the heart is a child: the labels' texts are already in the tile's name and would
        // otherwise be read twice.
        ASSERT_EQ(node->childCount(), 1) << c.spoken;
        EXPECT_EQ(node->child(0)->object(), tile->favouriteButton());
        // The links are checked in both directions, since a screen reader walks up from the heart
        // as well as down from the tile.
        EXPECT_EQ(node->child(0)->parent()->object(), tile);
        EXPECT_EQ(node->indexOfChild(node->child(0)), 0);
    }
}

// The grid is one Tab stop, the tile last focused, and its heart follows it: Tab goes from
// the search to the rest of the page in a few presses, however many tiles there are.
TEST_F(RecipesScreenTest, TheGridIsOneTabStopAndTheTilesHeartFollowsIt)
{
    for (int i = 0; i < 24; ++i)
        addRecipe({.name = QStringLiteral("Stew %1").arg(i, 2, 10, QLatin1Char('0'))});
    open();
    RecipeGrid* grid = screen->grid();
    // Starts at the search field, presses Tab until the focus is back there, and collects the
    // stops that lie inside the grid. The limit of 40 presses ends the loop if the focus never
    // returns. With 27 recipes, a grid with a stop for each tile would give far more than two.
    auto stopsInGrid = [&] {
        QList<QWidget*> stops;
        screen->searchField()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            QWidget* now = window->focusWidget();
            if (now == screen->searchField() || screen->searchField()->isAncestorOf(now))
                break; // round the window
            if (grid->isAncestorOf(now))
                stops.append(now);
        }
        return stops;
    };
    QList<QWidget*> stops = stopsInGrid();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[0], grid->tile(0));
    EXPECT_EQ(stops[1], grid->tile(0)->favouriteButton());

    // The arrows move the stop; from the heart too.
    grid->tile(0)->favouriteButton()->setFocus(Qt::TabFocusReason);
    // The key goes to the heart, yet the focus must land on the next tile itself and not on that
    // tile's heart.
    QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    ASSERT_EQ(window->focusWidget(), grid->tile(1));
    // The walk begins at the search field again, so this also shows that the grid remembers its
    // stop after losing the focus.
    stops = stopsInGrid();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[0], grid->tile(1));
    EXPECT_EQ(stops[1], grid->tile(1)->favouriteButton());
    QTest::keyClick(stops[1], Qt::Key_Space);
    settle();
    EXPECT_TRUE(state->favRecipes.contains(grid->tile(1)->recipe()->id));
}

// Goes through the chain twice: once backing out of the detail, which must leave `closed` empty,
// and once confirming, which must close both pages and deliver the entry. Tile 2 is Tomato Soup in
// name order.
TEST_F(RecipesScreenTest, ThePickerClosesWithTheEntryTheDetailHandsBack)
{
    open(LogTarget{QStringLiteral("2025-03-05"), MealType::dinner}, false);
    ASSERT_TRUE(screen->grid()->tile(2));
    screen->grid()->tile(2)->click();
    settle();
    ASSERT_TRUE(qobject_cast<RecipeDetailScreen*>(navigator->top()));
    navigator->top()->back();
    settle();
    EXPECT_EQ(navigator->top(), screen) << "back from the detail leaves the library open";
    EXPECT_FALSE(closed);

    ASSERT_TRUE(screen->grid()->tile(2));
    screen->grid()->tile(2)->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    click(detail->addButton());
    BottomSheet* sheet = BottomSheet::topOf(window.get());
    ASSERT_TRUE(sheet);
    click(sheet->findChild<AddRecipeSheet*>()->confirmButton());
    settle();
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    EXPECT_EQ(navigator->depth(), 0) << "the detail and the library closed";
    // Three things in turn: the page has closed, it closed with a result, and that result holds an
    // entry. The checks after it dereference all three.
    ASSERT_TRUE(closed && *closed && **closed);
    ASSERT_EQ(state->entries.size(), 1);
    EXPECT_EQ(state->entries.first(), **closed) << "the logged entry itself reaches the opener";
    EXPECT_EQ((**closed)->name, "Tomato Soup");
}

// Opened without a target, the library has nobody waiting for a result. Confirming still logs the
// entry, but no page is popped: the depth of 2 is the library plus the detail.
TEST_F(RecipesScreenTest, OnTheTabAddingARecipeKeepsDetailAndLibraryOpen)
{
    open();
    ASSERT_TRUE(screen->grid()->tile(0));
    screen->grid()->tile(0)->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    click(detail->addButton());
    click(BottomSheet::topOf(window.get())->findChild<AddRecipeSheet*>()->confirmButton());
    settle();
    EXPECT_EQ(navigator->top(), detail);
    EXPECT_EQ(navigator->depth(), 2);
    EXPECT_EQ(state->entries.size(), 1);

    detail->back();
    settle();
    click(screen->newRecipeButton());
    EXPECT_TRUE(qobject_cast<CustomRecipeForm*>(navigator->top()));
}

TEST_F(RecipesScreenTest, TilesDecodeTheirPicturesAtTheTileWidthOnce)
{
    // Forty recipes share five pictures, since i % 5 + 1 runs from 1 to 5. "Plated dish 00" sorts
    // after Beef Chili and Chicken Thigh Bake, which puts it at index 2.
    for (int i = 0; i < 40; ++i)
        addRecipe({.name = QStringLiteral("Plated dish %1").arg(i, 2, 10, QLatin1Char('0')),
                   .picture = QStringLiteral("dish_%1.jpg").arg(i % 5 + 1)});
    open();
    window->resize(1200, 820);
    settle();
    RecipeCard* tile = screen->grid()->tile(2);
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->recipe()->name, "Plated dish 00");
    auto* image = tile->findChild<RecipeImage*>();
    ASSERT_TRUE(image && image->hasPicture());
    // The 1200 × 800 photo is read at the tile's width, its aspect kept.
    const int wanted = qRound(tile->width() * image->devicePixelRatioF());
    // Makes sure that scaling is needed at all; with a tile as wide as the photo, a picture left
    // at full size would pass the next checks.
    EXPECT_LT(wanted, 1200);
    EXPECT_EQ(image->picture().width(), wanted);
    EXPECT_EQ(image->picture().height(), qRound(wanted * 800.0 / 1200));
    const QImage shot = image->grab().toImage();
    // Compares the centre with a point near the corner, as an area filled with a single colour
    // would give the same value twice.
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), shot.pixelColor(2, 2)) << "the photo is drawn";

    // Keystrokes, a scroll away and back, and the tab hidden and shown again read no file again.
    QScrollBar* scroll = screen->grid()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    settle();
    scroll->setValue(0);
    settle();
    // The count to hold: the three search texts and the hide and show that follow may not add a
    // decode. The last text is empty and brings the full list back, so tile 2 can be compared
    // again.
    const int decodes = assetImageDecodes();
    for (const QString& text : {QStringLiteral("p"), QStringLiteral("plated 1"), QString()}) {
        screen->searchField()->setText(text);
        settle();
    }
    screen->hide();
    settle();
    EXPECT_TRUE(image->picture().isNull()) << "a hidden view lets go of its picture";
    screen->show();
    settle();
    // The hidden tile gave up its picture and now has it back with the count unchanged, so it was
    // served from memory outside the tile and not from the file.
    EXPECT_EQ(screen->grid()->tile(2), tile);
    EXPECT_EQ(image->picture().width(), wanted);
    EXPECT_EQ(assetImageDecodes(), decodes);
    saveScreen(window.get(), QStringLiteral("recipes_tab_pictures_1200"));
    // Resized only after the count was checked, because pictures are read at the tile's width and
    // a new width can call for new decodes.
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("recipes_tab_pictures_600"));
}

TEST_F(RecipesScreenTest, ALongScrollKeepsOnlyTheTilesNearTheViewAndTheFocusedOne)
{
    for (int i = 0; i < 250; ++i)
        addRecipe({.name = QStringLiteral("Long list dish %1").arg(i, 3, 10, QLatin1Char('0'))});
    open();
    window->resize(1200, 820);
    // hasFocus() is true only in the active window, and the check on the focused tile below relies
    // on it.
    QApplication::setActiveWindow(window.get());
    settle();
    RecipeGrid* grid = screen->grid();
    const int all = int(grid->recipes().size());
    grid->focusTile(0);
    settle();
    // QPointer turns null when its tile is deleted, so the test can ask which of the two survived
    // without touching freed memory.
    const QPointer<RecipeCard> focused = grid->tile(0);
    const QPointer<RecipeCard> early = grid->tile(3);
    ASSERT_TRUE(focused && early);

    QScrollBar* scroll = grid->verticalScrollBar();
    // Moves one viewport height at a time and settles at each stop, so the grid gets to make and
    // drop tiles all the way down. The last step can end short of the maximum, hence the extra
    // scroll after the loop.
    for (int top = 0; top <= scroll->maximum(); top += grid->viewport()->height()) {
        scroll->setValue(top);
        settle();
    }
    scroll->setValue(scroll->maximum());
    settle();
    // Counts the tiles that really exist under the content widget. There are 253 recipes, so fewer
    // than 126 tiles may be left.
    const int made = int(grid->widget()->findChildren<RecipeCard*>().size());
    EXPECT_LT(made, all / 2) << "tiles far from the view are let go";
    EXPECT_TRUE(early.isNull());
    ASSERT_TRUE(focused) << "the focused tile stays";
    EXPECT_TRUE(focused->hasFocus());
    EXPECT_EQ(focused->recipe(), grid->recipes()[0]);

    // The tiles in view are the right ones, before and after scrolling back to the top.
    const auto tilesMatch = [&] {
        // tile(i) is null where no tile exists, and those are skipped. The number checked is
        // returned so that callers can demand more than zero; with no visible tile the loop would
        // otherwise pass without comparing anything.
        int checked = 0;
        for (int i = 0; i < all; ++i)
            if (RecipeCard* card = grid->tile(i); card && card->isVisible()) {
                EXPECT_EQ(card->recipe(), grid->recipes()[i]) << i;
                EXPECT_EQ(card->geometry(), grid->tileRect(i)) << i;
                ++checked;
            }
        return checked;
    };
    EXPECT_GT(tilesMatch(), 0);
    scroll->setValue(0);
    settle();
    EXPECT_GT(tilesMatch(), 0);
    // The first tile at this index was deleted during the scroll, so this is a new one; clicking
    // it shows that it is wired to its recipe and doesn't merely stand in the right place.
    ASSERT_TRUE(grid->tile(3));
    grid->tile(3)->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe()->name, grid->recipes()[3]->name);
}

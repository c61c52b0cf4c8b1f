// The quick-add sheet over a real state: its sections, the tiles that log in one tap, the
// quantity sheet over it, and the saved meals' menu.
#include "ui/meals/favourites_sheet.h"

#include "ui/common/control/menu_button.h"
#include "ui/common/list_card/list_row.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/meals/quick_add_list.h"
#include "ui/meals_fixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>

namespace {

// Opens the quick-add sheet on a chosen meal, works its rows with mouse and keyboard, and checks
// the sheet, the toast and the diary behind it. A test first fills the state, because the sections
// are drawn from its saved meals, favourites and recent lists, and then calls open(). From there
// tile() finds a row by section and title, and tap() or chooseOption() acts on it. The helpers
// look widgets up again at each call instead of keeping pointers, since an action can change the
// sheet or close it.
class FavouritesSheetTest : public MealsTest {
protected:
    // Runs of the sheet's callback since the last open(), which sets it back to 0. A test that
    // opens the sheet twice therefore expects 1 after each round, not 2.
    int closed = 0;

    // Callers assert on the returned list before going on, because sections() and tile() use the
    // list without checking it.
    QuickAddList* open(MealType meal = MealType::lunch)
    {
        closed = 0;
        // The callback holds the fixture, not a copy of the counter, so a closing long after this
        // method has returned still counts.
        showFavouritesSheet(navigator, meal, today, [this] { ++closed; });
        settle();
        return topContent<QuickAddList>();
    }
    // Asks for the content on top each time. After Escape in the quantity sheet, finding the list
    // here shows that the upper sheet has gone and the lower one has not.
    QuickAddList* list() const { return topContent<QuickAddList>(); }
    // Each section as "Heading: title, title".
    QStringList sections() const
    {
        QStringList out;
        // Every section box counts, even one without rows, which would come out as "Heading: ". A
        // section with nothing to show therefore has to be absent, not just empty.
        for (QWidget* box : list()->findChildren<QWidget*>(QStringLiteral("quickAddSection"))) {
            QStringList titles;
            for (ListRow* row : box->findChildren<ListRow*>())
                titles.append(row->title());
            out.append(box->accessibleName() + QStringLiteral(": ") + titles.join(QStringLiteral(", ")));
        }
        return out;
    }
    // The section is part of the search because one title can stand in two of them: a favourite
    // food that is also recent has a tile in both. The result is null when there is no such tile,
    // which tap() and chooseOption() turn into a failure.
    ListRow* tile(const QString& section, const QString& title) const
    {
        for (QWidget* box : list()->findChildren<QWidget*>(QStringLiteral("quickAddSection"))) {
            if (box->accessibleName() != section)
                continue;
            for (ListRow* row : box->findChildren<ListRow*>())
                if (row->title() == title)
                    return row;
        }
        return nullptr;
    }
    // A fatal assertion in a helper leaves only the helper. The calling test goes on with its own
    // checks.
    void tap(ListRow* row)
    {
        ASSERT_TRUE(row);
        // Without a position mouseClick() would press the centre of the row. This point is 20
        // pixels from the left edge, at half the height.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
        settle();
    }
    // Picks the item of the row's "Meal options" menu from the keyboard: Enter opens the
    // menu on its first item, the arrow keys move and Enter chooses.
    void chooseOption(ListRow* row, const QString& item)
    {
        ASSERT_TRUE(row);
        // The cast is null both for a row without a trailing widget and for one with some other
        // widget there, so one assertion covers both.
        auto* button = qobject_cast<MenuButton*>(row->trailing());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->toolTip(), QStringLiteral("Meal options"));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        // There is no settle() between the key and the check, so the menu has to be open as soon
        // as keyClick() returns.
        QMenu* menu = button->menu();
        ASSERT_TRUE(menu->isVisible());
        QStringList items;
        for (QAction* action : menu->actions())
            items.append(action->text());
        // The index is also the number of Down presses, as the first item is already current: the
        // second item has index 1 and needs one press. This holds while no separator stands before
        // the item, because a separator takes an index but Down passes over it.
        const int index = int(items.indexOf(item));
        ASSERT_GE(index, 0) << item.toStdString() << " not in " << items.join(QStringLiteral(", ")).toStdString();
        for (int i = 0; i < index; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_FALSE(menu->isVisible());
        // The choice may have removed the row that owns the button, so neither is touched after
        // this.
        settle();
    }

    // Builds the meal from two diary entries and deletes them again, so that a test later counts
    // only what the sheet itself logs. The meal has to keep its own items from then on. They come
    // to 150 x 1.65 + 1 x 200 = 447.5 kcal.
    Shared<SavedMeal> savedMeal(const QString& name, bool favourite)
    {
        const Shared<DiaryEntry> chicken = logged(QStringLiteral("Chicken breast"), MealType::dinner, 150, 1.65);
        auto rice = logged(QStringLiteral("Rice"), MealType::dinner, 1, 200);
        // Set before saveMeal() reads the entry, so that the tile describes the item as "1 serving
        // Rice".
        rice->unit = QStringLiteral("serving");
        const Shared<SavedMeal> meal = state->saveMeal(name, {chicken, rice}, favourite);
        state->deleteEntry(chicken);
        state->deleteEntry(rice);
        return meal;
    }
    // The caller picks the id because the favourite and recent lists name recipes by id.
    Shared<Recipe> ownRecipe(const QString& id, const QString& name)
    {
        auto recipe = std::make_shared<Recipe>();
        recipe->id = id;
        recipe->name = name;
        // One serving is then a quarter of the recipe, which the tile words as "1/4 of the
        // recipe".
        recipe->servings = 4;
        recipe->nutrients = Nutrients({.kcal = 420, .protein = 22, .fat = 12, .carbs = 48, .fibre = 9});
        state->saveCustomRecipe(recipe);
        return recipe;
    }
};

// Nothing is put into the state first. The heading still has to name the meal the sheet was opened
// for, and neither a section nor a stray row may stand beside the empty state.
TEST_F(FavouritesSheetTest, NewUserSeesTheHeadingAndTheEmptyStateOnly)
{
    QuickAddList* l = open(MealType::snack);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->findChild<QLabel*>(QStringLiteral("quickAddHeading"))->text(), QStringLiteral("Add to Snacks"));
    ASSERT_TRUE(l->findChild<QWidget*>(QStringLiteral("emptyState")));
    QStringList texts;
    for (QLabel* label : l->findChild<QWidget*>(QStringLiteral("emptyState"))->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("No favourites yet")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Tap the heart on a recipe or food, or save a meal with Create Meal. "
                                              "Recent items appear here automatically.")));
    EXPECT_TRUE(sections().isEmpty());
    EXPECT_TRUE(l->findChildren<ListRow*>().isEmpty());
}

// The limit of eight applies to the ids, before they are looked up. Of ids 1 to 8 the 3rd has no
// food, so seven tiles remain and Food 9 does not move up to fill the gap.
TEST_F(FavouritesSheetTest, RecentFoodsTakeTheFirstEightSkippingUnresolvedOnes)
{
    QStringList ids;
    for (int i = 1; i <= 12; ++i) {
        const QString id = QStringLiteral("c:%1").arg(i);
        if (i != 3) // the 3rd is gone
            ownFood(id, QStringLiteral("Food %1").arg(i));
        ids.append(id);
    }
    state->recentFoods = ids;
    ASSERT_TRUE(open());
    EXPECT_EQ(sections(), QStringList{QStringLiteral("Recent Foods: Food 1, Food 2, Food 4, Food 5, Food 6, Food 7, "
                                                     "Food 8")});
    EXPECT_EQ(tile(QStringLiteral("Recent Foods"), QStringLiteral("Food 1"))->subtitle(),
              QStringLiteral("Per 1 bar: 210 kcal"));
}

// A favourite meal is listed under the favourites only, while a favourite recipe or food appears
// again among the recent ones. An id that finds no recipe gets no tile.
TEST_F(FavouritesSheetTest, SectionsInOrderWithTheirTiles)
{
    savedMeal(QStringLiteral("Oat bowl"), true);
    savedMeal(QStringLiteral("Chicken and rice"), false);
    const Shared<Recipe> stew = ownRecipe(QStringLiteral("r:stew"), QStringLiteral("Lentil stew"));
    ownRecipe(QStringLiteral("r:curry"), QStringLiteral("Chickpea curry"));
    state->toggleFavRecipe(stew->id);
    state->toggleFavRecipe(QStringLiteral("r:gone")); // no longer resolves
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Granola bar"));
    state->toggleFavFood(QStringLiteral("c:bar"));
    // The curry is first here though the stew is the favourite and was made earlier, so the tiles
    // have to follow this list's order.
    state->recentRecipes = {QStringLiteral("r:curry"), stew->id};
    state->recentFoods = {QStringLiteral("c:bar")};
    ASSERT_TRUE(open());

    EXPECT_EQ(sections(), (QStringList{
                              QStringLiteral("Favourite Meals: Oat bowl"),
                              QStringLiteral("Favourite Recipes: Lentil stew"),
                              QStringLiteral("Favourite Foods: Granola bar"),
                              QStringLiteral("Saved Meals: Chicken and rice"),
                              QStringLiteral("Recent Recipes: Chickpea curry, Lentil stew"),
                              QStringLiteral("Recent Foods: Granola bar"),
                          }));
    ListRow* oats = tile(QStringLiteral("Favourite Meals"), QStringLiteral("Oat bowl"));
    EXPECT_EQ(oats->subtitle(), QStringLiteral("1 meal: 150 g Chicken breast, 1 serving Rice"));
    // The two items come to 151 units at 0.1 g protein, 0.05 g fat and 0.2 g carbs each: 15.1,
    // 7.55 and 30.2 g, shown as whole numbers like the 447.5 kcal.
    EXPECT_EQ(qobject_cast<QLabel*>(oats->detail())->text(),
              QStringLiteral("448 kcal \u00B7 P 15 g \u00B7 F 8 g \u00B7 Net 30 g"));
    EXPECT_EQ(tile(QStringLiteral("Favourite Recipes"), QStringLiteral("Lentil stew"))->subtitle(),
              QStringLiteral("1 serving = 1/4 of the recipe"));

    // Tab reaches every tile and every menu button.
    QStringList stops;
    QWidget* first = list()->findChildren<ListRow*>().front();
    first->setFocus(Qt::TabFocusReason);
    // The focus chain is a ring through the whole window, so the walk ends at the first widget
    // outside the list and not at a null pointer.
    for (QWidget* w = first; w && list()->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            stops.append(w->objectName().section(QLatin1Char(':'), 0, 0));
    // Names were cut at their first colon to count by kind. The recipes make three stops, one
    // favourite and two recent, and the bar makes two, one in each food section.
    EXPECT_EQ(stops.count(QStringLiteral("mealTile")), 2);
    EXPECT_EQ(stops.count(QStringLiteral("mealOptions")), 2);
    EXPECT_EQ(stops.count(QStringLiteral("recipeTile")), 3);
    EXPECT_EQ(stops.count(QStringLiteral("foodTile")), 2);
}

// Goes both ways in one opened sheet. After each choice the meal has to be found under its other
// heading, and a closed count of 0 shows that the sheet was not closed and opened again.
TEST_F(FavouritesSheetTest, FavouriteToggleMovesTheMealWhileTheSheetStaysOpen)
{
    savedMeal(QStringLiteral("Oat bowl"), true);
    ASSERT_TRUE(open());
    EXPECT_EQ(sections(), QStringList{QStringLiteral("Favourite Meals: Oat bowl")});
    chooseOption(tile(QStringLiteral("Favourite Meals"), QStringLiteral("Oat bowl")),
                 QStringLiteral("Remove from favourites"));
    ASSERT_TRUE(list());
    EXPECT_EQ(sections(), QStringList{QStringLiteral("Saved Meals: Oat bowl")});
    chooseOption(tile(QStringLiteral("Saved Meals"), QStringLiteral("Oat bowl")), QStringLiteral("Add to favourites"));
    EXPECT_EQ(sections(), QStringList{QStringLiteral("Favourite Meals: Oat bowl")});
    EXPECT_EQ(closed, 0);
}

// Logging must copy the items of the saved meal, not hand out the same entries again, or the
// second round would collide with the first.
TEST_F(FavouritesSheetTest, SavedMealLoggedTwiceAddsItsItemsTwice)
{
    const Shared<SavedMeal> meal = savedMeal(QStringLiteral("Oat bowl"), false);
    ASSERT_TRUE(open());
    tap(tile(QStringLiteral("Saved Meals"), QStringLiteral("Oat bowl")));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    EXPECT_EQ(toastShown(), QStringLiteral("Added Oat bowl to Lunch."));

    // The second time from the keyboard.
    ASSERT_TRUE(open());
    ListRow* row = tile(QStringLiteral("Saved Meals"), QStringLiteral("Oat bowl"));
    row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row, Qt::Key_Return);
    settle();
    EXPECT_EQ(closed, 1);

    const SharedList<DiaryEntry> lunch = state->entriesForMeal(today, MealType::lunch);
    ASSERT_EQ(lunch.size(), 4);
    QSet<QString> ids;
    for (const Shared<DiaryEntry>& e : lunch) {
        EXPECT_EQ(e->group, QStringLiteral("Oat bowl"));
        ids.insert(e->id);
    }
    for (const DiaryEntry& item : meal->items)
        ids.insert(item.id);
    // Four logged entries and the two items inside the saved meal make six. An id used twice would
    // leave the set smaller.
    EXPECT_EQ(ids.size(), 6); // every copy has its own id
    // Positions 0 and 2 are the first item of each round, so the diary reads chicken, rice,
    // chicken, rice.
    EXPECT_EQ(lunch[0]->name, QStringLiteral("Chicken breast"));
    EXPECT_EQ(lunch[2]->name, QStringLiteral("Chicken breast"));
}

// The stew starts outside the recent list, so the tap has to put it there, ahead of the curry.
TEST_F(FavouritesSheetTest, RecipeTapLogsOneServingAndLeadsTheRecentRecipes)
{
    const Shared<Recipe> stew = ownRecipe(QStringLiteral("r:stew"), QStringLiteral("Lentil stew"));
    ownRecipe(QStringLiteral("r:curry"), QStringLiteral("Chickpea curry"));
    state->toggleFavRecipe(stew->id);
    state->recentRecipes = {QStringLiteral("r:curry")};
    ASSERT_TRUE(open(MealType::dinner));
    tap(tile(QStringLiteral("Favourite Recipes"), QStringLiteral("Lentil stew")));

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(toastShown(), QStringLiteral("Added 1 serving to Dinner."));
    const SharedList<DiaryEntry> dinner = state->entriesForMeal(today, MealType::dinner);
    ASSERT_EQ(dinner.size(), 1);
    EXPECT_EQ(dinner[0]->quantity, 1);
    EXPECT_EQ(dinner[0]->ref, stew->id);
    ASSERT_TRUE(open());
    // Section 0 is Favourite Recipes. If there were no section 1, value() would give an empty
    // string and the check would fail without reading out of range.
    EXPECT_EQ(sections().value(1), QStringLiteral("Recent Recipes: Lentil stew, Chickpea curry"));
}

// A food tile opens a form first, where a meal or recipe tile logs at once. Leaving the form must
// log nothing and keep the list; confirming it must close both sheets.
TEST_F(FavouritesSheetTest, QuantitySheetOverTheListClosesBothOnlyWhenItLogs)
{
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Granola bar"));
    state->toggleFavFood(QStringLiteral("c:bar"));
    ASSERT_TRUE(open(MealType::breakfast));
    tap(tile(QStringLiteral("Favourite Foods"), QStringLiteral("Granola bar")));
    FoodQuantityForm* quantity = topContent<FoodQuantityForm>();
    ASSERT_TRUE(quantity);
    EXPECT_EQ(quantity->meal(), MealType::breakfast);

    QTest::keyClick(quantity->quantityField()->lineEdit(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(list()); // only the top sheet went
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(state->entriesFor(today).isEmpty());

    tap(tile(QStringLiteral("Favourite Foods"), QStringLiteral("Granola bar")));
    // The first form was dismissed, so the pointer is fetched again before it is used.
    quantity = topContent<FoodQuantityForm>();
    ASSERT_TRUE(quantity);
    QTest::mouseClick(quantity->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    // Two sheets closed, but the callback runs once.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(namesIn(today, MealType::breakfast), QStringList{QStringLiteral("Granola bar")});
    EXPECT_EQ(toastShown(), QStringLiteral("Added to Breakfast."));
}

// "Cancel" is tried first, while the meal is still there to be deleted in the second round.
TEST_F(FavouritesSheetTest, DeletingASavedMealAsksFirst)
{
    const Shared<SavedMeal> meal = savedMeal(QStringLiteral("Oat bowl"), false);
    // An entry that the deletion has to leave in the diary, checked at the end.
    logged(QStringLiteral("Porridge"), MealType::breakfast);
    ASSERT_TRUE(open());
    for (const bool yes : {false, true}) {
        chooseOption(tile(QStringLiteral("Saved Meals"), QStringLiteral("Oat bowl")), QStringLiteral("Delete meal"));
        // findChild() takes the first dialog of this name, so the one from the first round has to
        // be gone by the second.
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("confirmDialog"));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete \"Oat bowl\"?"));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(),
                  QStringLiteral("This removes the saved meal, not anything you already logged."));
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("confirmAccept"))->text(), QStringLiteral("Delete"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(yes ? "confirmAccept" : "confirmCancel")),
                          Qt::LeftButton);
        settle();
        EXPECT_EQ(state->meals.size(), yes ? 0 : 1);
        ASSERT_TRUE(list()); // the sheet stays open either way
        EXPECT_EQ(sections(), yes ? QStringList() : QStringList{QStringLiteral("Saved Meals: Oat bowl")});
    }
    EXPECT_TRUE(list()->findChild<QWidget*>(QStringLiteral("emptyState")));
    EXPECT_EQ(namesIn(today, MealType::breakfast), QStringList{QStringLiteral("Porridge")});
    EXPECT_EQ(closed, 0);
}

// Fills all six sections, some with long names, and saves a picture for each width and scale.
TEST_F(FavouritesSheetTest, PicturesWithEverySection)
{
    savedMeal(QStringLiteral("Oat bowl with berries, walnuts and a spoon of honey"), true);
    savedMeal(QStringLiteral("Chicken and rice"), false);
    const Shared<Recipe> stew = ownRecipe(QStringLiteral("r:stew"), QStringLiteral("Lentil stew"));
    ownRecipe(QStringLiteral("r:curry"), QStringLiteral("Chickpea and spinach curry with brown basmati rice"));
    state->toggleFavRecipe(stew->id);
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Granola bar"));
    ownFood(QStringLiteral("c:yog"), QStringLiteral("Greek yoghurt, plain, 2 % fat"));
    state->toggleFavFood(QStringLiteral("c:bar"));
    state->recentRecipes = {QStringLiteral("r:curry"), stew->id};
    state->recentFoods = {QStringLiteral("c:yog"), QStringLiteral("c:bar")};
    for (const auto& [width, scale] : {std::pair{1200, 1.0}, {600, 1.0}, {600, 2.0}}) {
        // Applied before open(), so that the sheet is built under the theme it is pictured in.
        applyTheme(*qApp, buildTheme(false, scale));
        ASSERT_TRUE(open());
        EXPECT_EQ(sections().size(), 6);
        // A whole scale is written without decimals, so 600 and 2.0 give "quick_add_sheet_600_2x".
        saveWindow(QStringLiteral("quick_add_sheet_%1_%2x").arg(width).arg(scale), width);
        // Without this the next round would open its sheet while the old one is still up.
        BottomSheet::topOf(window.get())->dismiss();
        settle();
    }
}

} // namespace

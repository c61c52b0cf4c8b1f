// Composing a meal through its widgets: items from the recipe picker and as handed back,
// removal back to the empty state, the total card's sentence, and both saves.
#include "ui/meals/create_meal_screen.h"

#include "domain/models/diary_entry.h"
#include "domain/models/saved_meal.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/food_search_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/recipe_card.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_grid.h"
#include "ui/recipes/recipes_screen.h"

#include "ui/recipes_library_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Builds meals on the composing page inside the recipes library fixture and checks the page, the
// saved meals and the diary. Items are either handed to the page directly through addItem() or
// come back from the recipe picker, which takes the path through library, detail page and sheet.
// Until a save button is clicked the items belong to the page alone; saving stores a meal, and one
// of the two saves also logs its items under the day and meal the page was opened with.
const QString kDay = QStringLiteral("2025-03-05");
}

class CreateMealTest : public RecipesLibraryTest {
protected:
    // The page opened last, set by open(). Both saves take it off the navigator's stack, so the
    // tests do not use the pointer after clicking a save button.
    CreateMealScreen* screen = nullptr;

    void open(MealType meal)
    {
        screen = new CreateMealScreen(meal, kDay);
        navigator->push(screen);
        settle();
    }
    static Shared<DiaryEntry> food(const QString& name, double quantity)
    {
        // The date and meal differ from those the tests open the page with, so a logged entry that
        // kept the values of its source would be noticed. The id depends on the name alone: two
        // calls with "Egg" give two entries with the same id.
        auto e = std::make_shared<DiaryEntry>();
        e->id = QStringLiteral("picked-") + name;
        e->date = QStringLiteral("2024-01-01");
        e->meal = MealType::breakfast;
        e->name = name;
        e->quantity = quantity;
        e->unit = QStringLiteral("g");
        e->unitNutrients = Nutrients({.kcal = 2, .protein = 0.1, .fat = 0.1, .carbs = 0.05, .fibre = 0.01});
        return e;
    }
    QString servingSentence() const
    {
        // The label is absent while the meal has no items. An empty string then makes a comparison
        // fail instead of the test crashing.
        auto* label = screen->findChild<QLabel*>(QStringLiteral("mealServing"));
        return label ? label->text() : QString();
    }
};

TEST_F(CreateMealTest, ItemsComeAndGoAndTheTotalCardFollows)
{
    open(MealType::dinner);
    ASSERT_TRUE(screen->emptyState());
    EXPECT_FALSE(screen->totalCard());
    EXPECT_FALSE(screen->saveButton());
    saveScreen(window.get(), QStringLiteral("create_meal_empty_1200"));
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("create_meal_empty_600"));

    const auto egg = food(QStringLiteral("Egg"), 50);
    screen->addItem(egg);
    settle();
    // One item has its own wording, "the item above"; from the second test of the sentence on, the
    // count is written out, as in "the 3 items above".
    EXPECT_EQ(servingSentence(), "Serving size: 1 meal, made up of the item above in the amounts shown.");
    // This is the very same object as before, so the page may not merge items by pointer, id or
    // name.
    screen->addItem(egg);
    screen->addItem(food(QStringLiteral("Spinach"), 30));
    settle();
    EXPECT_EQ(screen->items().size(), 3) << "the same food twice is two items";
    EXPECT_EQ(servingSentence(), "Serving size: 1 meal, made up of the 3 items above in the amounts shown.");
    ASSERT_TRUE(screen->saveAndLogButton());
    EXPECT_EQ(screen->saveAndLogButton()->text(), "Save and add to Dinner");
    saveScreen(window.get(), QStringLiteral("create_meal_items_600"));
    window->resize(1200, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("create_meal_items_1200"));

    // The buttons are looked up again on each pass, since a removal changes the rows. Hidden ones
    // are dropped from the list, so the counts are those of rows still on offer: 3, then 2, then
    // 1.
    for (int left = 3; left > 0; --left) {
        auto buttons = screen->findChildren<QAbstractButton*>(QStringLiteral("removeMealItem"));
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isHidden(); }),
                      buttons.end());
        ASSERT_EQ(buttons.size(), left);
        EXPECT_EQ(buttons.first()->toolTip(), "Remove");
        click(buttons.first());
    }
    EXPECT_TRUE(screen->items().isEmpty());
    ASSERT_TRUE(screen->emptyState());
    // With the last item gone the page must be back where it started, so the card and the save
    // buttons have to disappear and not merely be disabled.
    EXPECT_FALSE(screen->totalCard());
    EXPECT_FALSE(screen->favouriteRow());
    EXPECT_FALSE(screen->saveAndLogButton());
    EXPECT_FALSE(screen->saveButton());
}

TEST_F(CreateMealTest, SaveForLaterStoresTheTrimmedNameAndLogsNothing)
{
    open(MealType::lunch);
    screen->addItem(food(QStringLiteral("Egg"), 50));
    // Both items carry the id "picked-Egg". The saved meal must give them different ids, which is
    // checked below.
    screen->addItem(food(QStringLiteral("Egg"), 50));
    settle();
    // The spaces around the name are there to be trimmed; those inside it stay.
    retype(screen->nameField(), QStringLiteral("  Pasta night  "));
    screen->favouriteRow()->switchControl()->click();
    click(screen->saveButton());
    ASSERT_EQ(state->meals.size(), 1);
    EXPECT_EQ(state->meals.first()->name, "Pasta night");
    EXPECT_TRUE(state->meals.first()->favourite);
    ASSERT_EQ(state->meals.first()->items.size(), 2);
    EXPECT_NE(state->meals.first()->items[0].id, state->meals.first()->items[1].id);
    // Saving for later leaves the diary alone, and the page closes itself, which leaves the
    // navigator empty.
    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_EQ(navigator->depth(), 0);
    EXPECT_EQ(toastShown(), "Meal saved.");
}

TEST_F(CreateMealTest, SaveAndAddLogsEveryItemIntoTheMealWithTheDefaultName)
{
    for (MealType meal : {MealType::snack, MealType::dinner}) {
        // Both passes share one state. The entries are cleared so that the count of 2 holds for
        // each pass, while the meals pile up, which is why the newest is read with last().
        state->entries.clear();
        open(meal);
        screen->addItem(food(QStringLiteral("Egg"), 50));
        screen->addItem(food(QStringLiteral("Spinach"), 30));
        settle();
        click(screen->saveAndLogButton());
        // The name field is left untouched, so the meal takes its label followed by " meal" as its
        // name.
        const QString name = label(meal) + QStringLiteral(" meal");
        EXPECT_EQ(state->meals.last()->name, name);
        ASSERT_EQ(state->entries.size(), 2);
        for (const auto& entry : std::as_const(state->entries)) {
            // food() made the items for breakfast on another date, so these values can only come
            // from the page.
            EXPECT_EQ(entry->date, kDay);
            EXPECT_EQ(entry->meal, meal);
            // The group ties the logged items to the meal they were saved as.
            EXPECT_EQ(entry->group, name);
        }
        EXPECT_EQ(navigator->depth(), 0);
        EXPECT_EQ(toastShown(), QStringLiteral("Saved and added to ") + label(meal) + QLatin1Char('.'));
    }
}

TEST_F(CreateMealTest, AddRecipeTakesTheEntryThePickerHandsBackAndAClosedPickerAddsNothing)
{
    addRecipe({.name = QStringLiteral("Tomato Soup"), .total = 25});
    open(MealType::dinner);
    click(screen->addRecipeButton());
    auto* library = qobject_cast<RecipesScreen*>(navigator->top());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->title(), "Add Recipe to Dinner");
    EXPECT_TRUE(library->returnOnly());
    // Leaving the picker without a choice is the first case: the page must still have no items.
    library->back();
    settle();
    EXPECT_TRUE(screen->items().isEmpty());

    click(screen->addRecipeButton());
    library = qobject_cast<RecipesScreen*>(navigator->top());
    ASSERT_TRUE(library->grid()->tile(0));
    // From here the recipe takes the full path: the tile opens the detail page, its button opens
    // the sheet, and confirming hands the entry back.
    library->grid()->tile(0)->click();
    settle();
    click(qobject_cast<RecipeDetailScreen*>(navigator->top())->addButton());
    click(BottomSheet::topOf(window.get())->findChild<AddRecipeSheet*>()->confirmButton());
    settle();
    // The detail page and the library must both have closed, so that the composing page is on top
    // again.
    EXPECT_EQ(navigator->top(), screen);
    ASSERT_EQ(screen->items().size(), 1);
    EXPECT_EQ(screen->items().first()->name, "Tomato Soup");
    EXPECT_TRUE(state->entries.isEmpty()) << "return-only: nothing logged yet";

    click(screen->addFoodButton());
    auto* search = qobject_cast<FoodSearchScreen*>(navigator->top());
    ASSERT_TRUE(search);
    // The food search is left without a choice as well, so the recipe added before stays the one
    // item.
    search->back();
    settle();
    EXPECT_EQ(screen->items().size(), 1);
}

TEST_F(CreateMealTest, TabFollowsTheScreenTopToBottomAfterItemsArrive)
{
    open(MealType::lunch);
    screen->addItem(food(QStringLiteral("Egg"), 50));
    screen->addItem(food(QStringLiteral("Spinach"), 30));
    settle();
    // The two buttons are taken in child order, which has to match their order on the page for the
    // expected list to be right.
    const QList<IconButton*> removes = screen->findChildren<IconButton*>(QStringLiteral("removeMealItem"));
    ASSERT_EQ(removes.size(), 2);
    const QList<QWidget*> expected{removes[0],
                                   removes[1],
                                   screen->addFoodButton(),
                                   screen->addRecipeButton(),
                                   screen->favouriteRow(),
                                   screen->saveAndLogButton(),
                                   screen->saveButton()};
    // The name field is the starting point and not part of the list, so the first Tab must reach
    // the first remove button.
    screen->nameField()->setFocus(Qt::TabFocusReason);
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus now, not to the expected widget, so the real
        // chain is followed from step to step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

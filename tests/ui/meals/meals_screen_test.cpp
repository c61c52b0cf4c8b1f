// The Meals tab over a real state: the shown day and its bar, the summary against the day's
// budget, the meal cards' trailers, rows and totals, copying a previous meal, the note, and
// the main road of logging a food and changing it from its row.
#include "ui/meals/create_meal_screen.h"
#include "ui/meals/meals_screen.h"
#include "ui/recipes/recipes_screen.h"

#include "core/enum_names.h"
#include "ui/common/chart/macro_bar.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/private/day_bar.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_search_list.h"
#include "ui/foods/food_search_screen.h"
#include "ui/kept_widgets.h"
#include "ui/meals/entry_form.h"
#include "ui/meals/macro_mini.h"
#include "ui/meals/meal_card.h"
#include "ui/meals_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Puts a MealsScreen into a navigator, works it by clicks and keys or by changing the state under
// it, and checks what the day bar, cards and summary then show. Fixed targets and a catalog of one
// food let the expected figures be worked out by hand. A test logs its entries, opens the screen,
// acts and reads the result. The day bar helpers go through the screen member, so openTab() has to
// run before them, while the cards, dialogs and note are found in the window by object name.
// settle() stands between a change and the next read so that the screen can catch up.
class MealsScreenTest : public MealsTest {
protected:
    void SetUp() override
    {
        // The base runs first because the next line needs the state to exist.
        MealsTest::SetUp();
        // Figures in the tests rest on these targets: a breakfast share of 30 % of 2000 kcal, for
        // example, gives a guide of 600 kcal.
        state->setTargets(Targets{.kcal = 2000, .protein = 120, .fat = 70, .carbs = 150, .fibre = 30, .netCarbs = 120});
    }

    // With a single food in the catalog, the test that searches knows what the first row of the
    // results is.
    std::shared_ptr<const Catalog> makeCatalog() override
    {
        auto food = std::make_shared<Food>();
        food->id = QStringLiteral("cnf:2001");
        food->name = QStringLiteral("Chicken breast, roasted");
        // These figures are for 100 g, so 150 g is 247.5 kcal and 46.5 g of protein, and 200 g is
        // 330 kcal.
        food->basis = Nutrients({.kcal = 165, .protein = 31, .fat = 3.6});
        food->basisLabel = QStringLiteral("100 g");
        food->basisGrams = 100;
        food->source = DataSource::verified;
        food->common = true;
        return std::make_shared<const Catalog>(
            QList<Catalog::RecipePtr>{}, QList<Catalog::FoodPtr>{food}, QList<Catalog::BuilderFoodPtr>{}, QStringList{},
            QStringLiteral("Canadian Nutrient File 2015"), QStringLiteral("2024-01-01"));
    }

    // The tab as the shell shows it: the navigator's root, not pushed.
    MealsScreen* openTab()
    {
        screen = new MealsScreen;
        // A root screen is not reported by the navigator's top(), which is null while only the tab
        // is shown. The logging test uses that to tell that it is back on the tab.
        navigator->setRoot(screen);
        settle();
        return screen;
    }
    // Searches the whole window, so it finds the cards of a pushed screen as well as those of the
    // tab. It gives null when there is no such card.
    SectionCard* card(MealType meal) const
    {
        return window->findChild<SectionCard*>(QStringLiteral("mealCard_") + enumName(meal));
    }
    QString cardText(MealType meal, const char* name) const
    {
        const auto* label = card(meal) ? card(meal)->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        return label && label->isVisibleTo(card(meal)) ? label->text() : QStringLiteral("<none>");
    }
    // Every card has buttons of the same names, so the search starts from the meal's card and not
    // from the window.
    void press(MealType meal, const char* button)
    {
        ASSERT_TRUE(card(meal));
        QTest::mouseClick(card(meal)->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        settle();
    }
    DayBar* bar() const { return screen->dayBar(); }
    QString shownLabel() const { return bar()->dayButton()->text(); }
    // Null when nothing is being asked, which is how a test checks that no question came up.
    // confirmMessage() and answerConfirm() need an open dialog and do not check for one.
    QDialog* confirmDialog() const { return window->findChild<QDialog*>(QStringLiteral("confirmDialog")); }
    QString confirmMessage() const
    {
        return confirmDialog()->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text();
    }
    void answerConfirm(bool yes)
    {
        QTest::mouseClick(confirmDialog()->findChild<QPushButton*>(yes ? QStringLiteral("confirmAccept")
                                                                       : QStringLiteral("confirmCancel")),
                          Qt::LeftButton);
        settle();
    }
    // The prompt has to be open already. The text replaces what the field holds, so an old note
    // shown for editing is not added to.
    void saveNote(const QString& text)
    {
        auto* dialog = window->findChild<QDialog*>(QStringLiteral("promptDialog"));
        ASSERT_TRUE(dialog);
        dialog->findChild<QPlainTextEdit*>()->setPlainText(text);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("promptSave")), Qt::LeftButton);
        settle();
    }
    // The note button's text, then what a screen reader hears.
    QString noteButton() const
    {
        // Both texts go into one string, so a change of the visible word without the spoken one
        // fails the same comparison.
        const auto* button = window->findChild<QPushButton*>(QStringLiteral("mealsNoteEdit"));
        return button->text() + QStringLiteral(" / ") + button->accessibleName();
    }
    // The note, or the word that there is none: the label of the two that is shown.
    QString noteText() const
    {
        // Both labels may exist at once, so being shown decides and not being found. If both were
        // shown, the note would win.
        for (const char* name : {"mealsNote", "mealsNoNote"}) {
            auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
            if (label && label->isVisibleTo(window.get()))
                return label->text();
        }
        return QStringLiteral("<none>");
    }
    QList<ListRow*> entryRows(MealType meal) const
    {
        return card(meal)->findChildren<ListRow*>(QStringLiteral("mealEntry"));
    }

    // Becomes null by itself if the screen is deleted. openTab() sets it, and a test that pushes
    // its own screen sets it by hand.
    QPointer<MealsScreen> screen;
};

// Until a day is picked, the screen follows the clock; after a move it holds the chosen day. The
// next button is off while the shown day is the clock's own, so the future cannot be reached.
TEST_F(MealsScreenTest, TheTabFollowsTodayUntilTheUserMovesAndNeverPastIt)
{
    openTab();
    EXPECT_EQ(screen->title(), QStringLiteral("Meals"));
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("pageBack"))->isVisible());
    EXPECT_EQ(screen->shownDay(), today);
    EXPECT_FALSE(bar()->nextButton()->isEnabled());
    EXPECT_TRUE(bar()->previousButton()->isEnabled());

    // Past midnight the next rebuild shows the new today.
    clockTime = QDateTime(QDate(2025, 3, 6), QTime(0, 5));
    state->setNote(today, QStringLiteral("tick"));
    settle();
    EXPECT_EQ(screen->shownDay(), QStringLiteral("2025-03-06"));
    EXPECT_EQ(shownLabel(), QStringLiteral("Today"));

    QTest::mouseClick(bar()->previousButton(), Qt::LeftButton);
    settle();
    // The fixture's "today" is still March 5, which the moved clock now makes yesterday.
    EXPECT_EQ(screen->shownDay(), today);
    EXPECT_EQ(shownLabel(), QStringLiteral("Yesterday"));
    EXPECT_TRUE(bar()->nextButton()->isEnabled());
    EXPECT_TRUE(bar()->previousButton()->isEnabled());
    // Once moved, the chosen day stays across the next midnight.
    clockTime = QDateTime(QDate(2025, 3, 7), QTime(0, 5));
    state->setNote(today, QStringLiteral("tock"));
    settle();
    EXPECT_EQ(screen->shownDay(), today);
}

// A screen given a day starts on it instead of on today. Being pushed and not the root, it also
// shows its back button and leaves on Escape.
TEST_F(MealsScreenTest, PushedForADayItShowsThatDayAndGoesBack)
{
    navigator->push(new MealsScreen(QStringLiteral("2025-03-01")));
    settle();
    auto* pushed = qobject_cast<MealsScreen*>(navigator->top());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->shownDay(), QStringLiteral("2025-03-01"));
    EXPECT_TRUE(pushed->findChild<QWidget*>(QStringLiteral("pageBack"))->isVisible());
    QTest::keyClick(pushed, Qt::Key_Escape);
    settle();
    EXPECT_NE(navigator->top(), pushed);
}

// The pushed screen shows March 1, not today, so a library that simply took the current day would
// fail the comparison of its target.
TEST_F(MealsScreenTest, AddRecipeAndCreateMealOpenForTheCardsMealAndTheShownDay)
{
    navigator->push(new MealsScreen(QStringLiteral("2025-03-01")));
    settle();
    screen = qobject_cast<MealsScreen*>(navigator->top());
    press(MealType::dinner, "mealAddRecipe");
    auto* library = qobject_cast<RecipesScreen*>(navigator->top());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->target(), (LogTarget{QStringLiteral("2025-03-01"), MealType::dinner}));
    EXPECT_FALSE(library->returnOnly()); // the sheet logs the portion itself
    // Returns to the Meals screen, so that its snack card is on top again for the next button.
    library->back();
    settle();
    press(MealType::snack, "mealCreate");
    EXPECT_TRUE(qobject_cast<CreateMealScreen*>(navigator->top()));
}

// A meal with entries shows its energy, and an empty one shows its share of the daily target.
// Snacks have no share in this split, so their card shows neither.
TEST_F(MealsScreenTest, MealTrailersShowTheEnergyOrTheGuideShare)
{
    state->updateProfile([](Profile& p) {
        // Cleared first so that only the three shares set below count. They add up to 100 and
        // leave out snacks.
        p.mealSplit.clear();
        p.mealSplit.set(MealType::breakfast, 30);
        p.mealSplit.set(MealType::lunch, 40);
        p.mealSplit.set(MealType::dinner, 30);
        p.snacks = false;
    });
    // One unit at 1234.6 kcal, which tests the rounding and the thousands separator together:
    // "1,235".
    logged(QStringLiteral("Stew"), MealType::dinner, 1, 1234.6);
    openTab();
    EXPECT_EQ(cardText(MealType::dinner, "mealKcal"), QStringLiteral("1,235 kcal"));
    EXPECT_EQ(cardText(MealType::breakfast, "mealGuide"), QStringLiteral("Guide 600 kcal"));
    EXPECT_EQ(cardText(MealType::lunch, "mealEmpty"),
              QStringLiteral("Nothing logged for lunch. Skipping a meal is fine."));
    EXPECT_EQ(card(MealType::snack)->title(), QStringLiteral("Snacks (optional)"));
    EXPECT_EQ(cardText(MealType::snack, "mealEmpty"), QStringLiteral("No snacks logged."));
    EXPECT_EQ(cardText(MealType::snack, "mealGuide"), QStringLiteral("<none>"));
    EXPECT_EQ(cardText(MealType::snack, "mealKcal"), QStringLiteral("<none>"));
}

// The tab is opened after the entries are in place, so this covers the first build of rows and
// totals, not an update.
TEST_F(MealsScreenTest, EntryRowsAndTotalsReadTheDiary)
{
    Shared<DiaryEntry> soup = logged(QStringLiteral("Soup"), MealType::lunch, 200, 0.5);
    // Changed before the tab is opened, so the row is built from the new kind. The subtitle is
    // compared with the state's own wording for that entry and not with a fixed text.
    soup->kind = QStringLiteral("recipe");
    logged(QStringLiteral("Bread"), MealType::lunch, 50, 2.5);
    openTab();
    const QList<ListRow*> rows = card(MealType::lunch)->findChildren<ListRow*>(QStringLiteral("mealEntry"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Soup"));
    EXPECT_EQ(rows[0]->subtitle(), state->quantityText(*soup));
    EXPECT_TRUE(rows[0]->hasChevron());
    // 250 g at 0.1 protein, 0.05 fat and 0.2 carbs a gram.
    EXPECT_EQ(cardText(MealType::lunch, "mealTotals"),
              QStringLiteral("Protein 25 g · Fat 13 g · Total carbs 50 g · Fibre 0 g · Net carbs 50 g"));
    // 200 x 0.5 for the soup and 50 x 2.5 for the bread: 100 + 125.
    EXPECT_EQ(cardText(MealType::lunch, "mealKcal"), QStringLiteral("225 kcal"));
}

// Half of the 300 kcal burned is credited, so the target becomes 2000 + 150 = 2150. What was eaten
// stays at 200 kcal and is not lowered by the exercise.
TEST_F(MealsScreenTest, TheSummaryMeasuresAgainstTheBudgetWithTheExerciseCredit)
{
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    auto walk = std::make_shared<ExerciseEntry>();
    walk->id = newId();
    walk->date = today;
    walk->type = QStringLiteral("Walking");
    walk->minutes = 60;
    walk->kcal = 300;
    state->saveExercise(walk);
    // Replaces the targets from SetUp() for one reason: a fat target of 0, for which a share would
    // mean dividing by zero.
    state->setTargets(Targets{.kcal = 2000, .protein = 120, .fat = 0, .carbs = 150, .fibre = 30, .netCarbs = 120});
    logged(QStringLiteral("Toast"), MealType::breakfast, 100, 2);
    openTab();
    const auto* calories = window->findChild<MacroBar*>(QStringLiteral("mealsCalories"));
    ASSERT_TRUE(calories);
    EXPECT_DOUBLE_EQ(calories->fields().target, 2150);
    EXPECT_DOUBLE_EQ(calories->fields().value, 200);
    EXPECT_TRUE(calories->fields().showRemaining);

    const auto* protein = window->findChild<MacroMini*>(QStringLiteral("mealsMini_Protein"));
    EXPECT_EQ(protein->valueText(), QStringLiteral("10 / 120 g"));
    EXPECT_NEAR(protein->share(), 10.0 / 120, 1e-9);
    EXPECT_EQ(protein->accessibleName(), QStringLiteral("Protein 10 of 120 grams"));
    const auto* fat = window->findChild<MacroMini*>(QStringLiteral("mealsMini_Fat"));
    EXPECT_EQ(fat->valueText(), QStringLiteral("5 / 0 g"));
    // 5 g against a target of 0 counts as a share of 0, neither full nor infinite, while the text
    // still tells both numbers.
    EXPECT_EQ(fat->share(), 0);
    // Over the target the bar stays full.
    EXPECT_EQ(MacroMini(QStringLiteral("Fibre"), 45, 30, &TdColors::fibre).share(), 1);
}

// The source is the nearest earlier day that has this meal. From March 5 that is the 3rd, past the
// empty 4th, and not the 1st. The copies go after what is already logged.
TEST_F(MealsScreenTest, CopyPreviousMealTakesTheLatestEarlierDayAndAppends)
{
    logged(QStringLiteral("Salad"), MealType::lunch, 100, 2, QStringLiteral("2025-03-01"));
    logged(QStringLiteral("Wrap"), MealType::lunch, 100, 2, QStringLiteral("2025-03-03"));
    logged(QStringLiteral("Apple"), MealType::lunch, 100, 2, QStringLiteral("2025-03-03"));
    logged(QStringLiteral("Soup"), MealType::lunch, 100, 2, today);
    openTab();
    press(MealType::lunch, "mealCopyPrevious");
    ASSERT_TRUE(confirmDialog());
    EXPECT_EQ(confirmDialog()->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
              QStringLiteral("Copy previous lunch?"));
    EXPECT_EQ(confirmMessage(), QStringLiteral("Add 2 items from Mon, Mar 3:\n\n• Wrap\n• Apple"));
    answerConfirm(true);
    // The soup stays in front, and the two copies keep the order they had on the 3rd.
    EXPECT_EQ(namesIn(today, MealType::lunch),
              (QStringList{QStringLiteral("Soup"), QStringLiteral("Wrap"), QStringLiteral("Apple")}));
    EXPECT_EQ(toastShown(), QStringLiteral("Copied to Lunch."));

    // From the 3rd the 1st is the source, worded for one item; "Cancel" changes nothing.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(bar()->previousButton(), Qt::LeftButton);
        settle();
    }
    ASSERT_EQ(screen->shownDay(), QStringLiteral("2025-03-03"));
    press(MealType::lunch, "mealCopyPrevious");
    ASSERT_TRUE(confirmDialog());
    EXPECT_EQ(confirmMessage(), QStringLiteral("Add 1 item from Sat, Mar 1:\n\n• Salad"));
    answerConfirm(false);
    EXPECT_EQ(namesIn(QStringLiteral("2025-03-03"), MealType::lunch),
              (QStringList{QStringLiteral("Wrap"), QStringLiteral("Apple")}));

    // With no earlier snack there is nothing to confirm, so a message takes the place of the
    // question.
    press(MealType::snack, "mealCopyPrevious");
    EXPECT_FALSE(confirmDialog());
    EXPECT_EQ(toastShown(), QStringLiteral("No earlier snacks to copy yet."));
}

// Blank text removes the note instead of storing an empty one, so find() gives null and the button
// goes back to "Add".
TEST_F(MealsScreenTest, TheNoteIsSavedTrimmedAndSpacesRemoveIt)
{
    openTab();
    EXPECT_EQ(noteText(), QStringLiteral("No notes for this day."));
    EXPECT_EQ(noteButton(), QStringLiteral("Add / Add note"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("mealsNoteEdit")), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->findChild<QDialog*>(QStringLiteral("promptDialog"))
                  ->findChild<QLabel*>(QStringLiteral("dialogTitle"))
                  ->text(),
              QStringLiteral("Notes for Mar 5"));
    // A change of the state meanwhile rebuilds the card; the answer still arrives.
    logged(QStringLiteral("Tea"), MealType::breakfast);
    settle();
    saveNote(QStringLiteral("  Slept badly  "));
    EXPECT_EQ(*state->notes.find(today), QStringLiteral("Slept badly"));
    EXPECT_EQ(noteText(), QStringLiteral("Slept badly"));
    EXPECT_EQ(noteButton(), QStringLiteral("Edit / Edit note"));

    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("mealsNoteEdit")), Qt::LeftButton);
    settle();
    // The prompt opens with the stored text, already without the spaces typed around it.
    EXPECT_EQ(window->findChild<QDialog*>(QStringLiteral("promptDialog"))->findChild<QPlainTextEdit*>()->toPlainText(),
              QStringLiteral("Slept badly"));
    saveNote(QStringLiteral("   "));
    EXPECT_FALSE(state->notes.find(today));
    EXPECT_EQ(noteText(), QStringLiteral("No notes for this day."));
    EXPECT_EQ(noteButton(), QStringLiteral("Add / Add note"));
}

// Follows one entry through the forms a user meets: search, quantity, edit, delete and undo. Each
// step works on the result of the one before it.
TEST_F(MealsScreenTest, LogAFoodThenChangeAndDeleteItFromItsRow)
{
    openTab();
    // Taken before anything is logged, so the later check looks at the growth of the total and not
    // at its size.
    const double kcalBefore = window->findChild<MacroBar*>(QStringLiteral("mealsCalories"))->fields().value;
    press(MealType::lunch, "mealAddFood");
    auto* search = qobject_cast<FoodSearchScreen*>(navigator->top());
    ASSERT_TRUE(search);
    retype(search->searchField(), QStringLiteral("chicken breast"));
    settle();
    // Brings the row into view first, because rowRect() is used as a place to click inside the
    // visible area.
    search->list()->scrollTo(search->list()->model()->index(0, 0));
    // The click goes to the viewport because that is the widget of an item view that receives the
    // mouse.
    QTest::mouseClick(search->list()->viewport(), Qt::LeftButton, {}, search->list()->rowRect(0).center());
    settle();
    auto* quantity = topContent<FoodQuantityForm>();
    ASSERT_TRUE(quantity);
    retype(lineEditOf(quantity->quantityField()), QStringLiteral("150"));
    ASSERT_EQ(quantity->confirmButton()->text(), QStringLiteral("Add to Lunch"));
    QTest::mouseClick(quantity->confirmButton(), Qt::LeftButton);
    settle();
    // Back from the search to the tab, the navigator's root.
    if (navigator->top()) {
        navigator->top()->back();
        settle();
    }
    ASSERT_FALSE(navigator->top());

    QList<ListRow*> rows = card(MealType::lunch)->findChildren<ListRow*>(QStringLiteral("mealEntry"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Chicken breast, roasted"));
    EXPECT_TRUE(rows[0]->subtitle().contains(QStringLiteral("150 g")));
    // 1.5 x 165 is 247.5, shown as 248.
    EXPECT_EQ(cardText(MealType::lunch, "mealKcal"), QStringLiteral("248 kcal"));
    EXPECT_TRUE(cardText(MealType::lunch, "mealTotals").startsWith(QStringLiteral("Protein 47 g")));
    // The header adds up the cards as they show their figures.
    EXPECT_DOUBLE_EQ(window->findChild<MacroBar*>(QStringLiteral("mealsCalories"))->fields().value, kcalBefore + 248);

    QTest::mouseClick(rows[0], Qt::LeftButton);
    settle();
    auto* entry = topContent<EntryForm>();
    ASSERT_TRUE(entry);
    retype(lineEditOf(entry->quantityField()), QStringLiteral("200"));
    QTest::mouseClick(entry->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(toastShown(), QStringLiteral("Updated."));
    EXPECT_EQ(cardText(MealType::lunch, "mealKcal"), QStringLiteral("330 kcal"));

    // Fetched again after the edit, so the test does not depend on the old row having been kept.
    rows = card(MealType::lunch)->findChildren<ListRow*>(QStringLiteral("mealEntry"));
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(rows[0], Qt::LeftButton);
    settle();
    entry = topContent<EntryForm>();
    ASSERT_TRUE(entry);
    // The delete button is looked up in the form's actions() widget. No question follows; the way
    // back is the toast's action.
    QTest::mouseClick(entry->actions()->findChild<QPushButton*>(QStringLiteral("entryDelete")), Qt::LeftButton);
    settle();
    EXPECT_TRUE(card(MealType::lunch)->findChildren<ListRow*>(QStringLiteral("mealEntry")).isEmpty());
    ASSERT_TRUE(toastAction());
    EXPECT_EQ(toastAction()->text(), QStringLiteral("Undo"));
    QTest::mouseClick(toastAction(), Qt::LeftButton);
    settle();
    EXPECT_EQ(card(MealType::lunch)->findChildren<ListRow*>(QStringLiteral("mealEntry")).size(), 1);
}

// Changes of the state have to reach the widgets that are already there. Making them again could
// show the same text but would lose things like the keyboard focus.
TEST_F(MealsScreenTest, RowsAndCardsAreKeptAndShowTheirNewFigures)
{
    Shared<DiaryEntry> soup = logged(QStringLiteral("Soup"), MealType::lunch, 200, 0.5);
    logged(QStringLiteral("Bread"), MealType::lunch, 50, 2.5);
    openTab();
    const QList<ListRow*> rows = entryRows(MealType::lunch);
    ASSERT_EQ(rows.size(), 2);
    // QPointers turn null when their widget is deleted, so a row that was replaced cannot pass for
    // the old one.
    const QPointer<ListRow> soupRow = rows[0];
    const QPointer<ListRow> breadRow = rows[1];
    const QPointer<QLabel> lunchKcal = card(MealType::lunch)->findChild<QLabel*>(QStringLiteral("mealKcal"));
    const QPointer<MacroBar> calories = window->findChild<MacroBar*>(QStringLiteral("mealsCalories"));
    // Taken once the screen has settled, so that gone() and made() count only what the later
    // changes do.
    const WidgetSnapshot before(screen);

    // The soup goes from 200 to 300 g, which is 150 kcal, and with the bread's 125 the card shows
    // 275. Row order and widgets stay as they were.
    state->updateEntry(soup, today, MealType::lunch, 300);
    settle();
    EXPECT_EQ(entryRows(MealType::lunch), (QList<ListRow*>{soupRow, breadRow}));
    EXPECT_EQ(soupRow->subtitle(), state->quantityText(*soup));
    EXPECT_TRUE(soupRow->subtitle().contains(QStringLiteral("300")));
    EXPECT_EQ(lunchKcal->text(), QStringLiteral("275 kcal"));
    EXPECT_DOUBLE_EQ(calories->fields().value, 275);
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);

    // A new entry makes its own row only; the day's other views stay.
    logged(QStringLiteral("Tea"), MealType::breakfast, 1, 2);
    settle();
    ASSERT_EQ(entryRows(MealType::breakfast).size(), 1);
    EXPECT_EQ(entryRows(MealType::breakfast)[0]->title(), QStringLiteral("Tea"));
    EXPECT_EQ(cardText(MealType::breakfast, "mealKcal"), QStringLiteral("2 kcal"));
    EXPECT_EQ(cardText(MealType::breakfast, "mealEmpty"), QStringLiteral("<none>"));
    EXPECT_EQ(entryRows(MealType::lunch), (QList<ListRow*>{soupRow, breadRow}));
    // Only removals are checked here, since the tea's row is rightly a new widget.
    EXPECT_EQ(before.gone(), 0);

    // Another day is shown in the same cards; its rows are the ones there were.
    QTest::mouseClick(bar()->previousButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(cardText(MealType::lunch, "mealEmpty"),
              QStringLiteral("Nothing logged for lunch. Skipping a meal is fine."));
    EXPECT_TRUE(entryRows(MealType::lunch).isEmpty());
    // The same bar has to serve the other day as well, with its value gone back to 0.
    EXPECT_EQ(calories, window->findChild<MacroBar*>(QStringLiteral("mealsCalories")));
    EXPECT_DOUBLE_EQ(calories->fields().value, 0);
    EXPECT_EQ(noteText(), QStringLiteral("No notes for this day."));
}

// Qt puts a new widget at the end of the focus chain. Rows added later are therefore reached last
// unless the screen moves them to their place, and this walks the chain both ways to check it.
TEST_F(MealsScreenTest, AFocusedButtonKeepsTheFocusAndTabFollowsNewRowsInPlace)
{
    logged(QStringLiteral("Oats"), MealType::breakfast);
    openTab();
    auto* addFood = card(MealType::lunch)->findChild<QPushButton*>(QStringLiteral("mealAddFood"));
    // Focused before the rows exist, so that both additions happen around a button in use.
    addFood->setFocus(Qt::TabFocusReason);
    logged(QStringLiteral("Soup"), MealType::lunch);
    settle();
    logged(QStringLiteral("Bread"), MealType::lunch);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), addFood);

    // Back from the lunch card's first button: its rows from the bottom, then the breakfast card's
    // last button; and forward again in the order on screen.
    const QList<ListRow*> rows = entryRows(MealType::lunch);
    ASSERT_EQ(rows.size(), 2);
    auto* lastOfBreakfast = card(MealType::breakfast)->findChild<QPushButton*>(QStringLiteral("mealAddFavourite"));
    const QList<QWidget*> backwards{rows[1], rows[0], lastOfBreakfast};
    for (QWidget* expected : backwards) {
        // The key goes to whatever has the focus now, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    // Starts from the last button of the breakfast card, where the walk backwards stopped, and
    // ends on the button it set out from.
    const QList<QWidget*> forwards{rows[0], rows[1], addFood};
    for (QWidget* expected : forwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

// All four meals are logged on today only, so one step back gives the empty day in the same
// window.
TEST_F(MealsScreenTest, PicturesOfAFullAndAnEmptyDay)
{
    logged(QStringLiteral("Greek yoghurt with berries and a long name that wraps"), MealType::breakfast, 200, 0.9);
    logged(QStringLiteral("Chicken salad"), MealType::lunch, 250, 1.6);
    logged(QStringLiteral("Salmon"), MealType::dinner, 180, 2.1);
    logged(QStringLiteral("Almonds"), MealType::snack, 30, 5.8);
    state->setNote(today, QStringLiteral("Felt good after the walk."));
    openTab();
    for (int width : {1200, 600}) {
        window->resize(width, 2000);
        // Lets the layout take up the new size before the picture is saved.
        settle();
        saveScreen(window.get(), QStringLiteral("meals_full_%1").arg(width));
    }
    QTest::mouseClick(bar()->previousButton(), Qt::LeftButton);
    settle();
    for (int width : {1200, 600}) {
        window->resize(width, 1400);
        settle();
        saveScreen(window.get(), QStringLiteral("meals_empty_%1").arg(width));
    }
    // Confirms that the second set of pictures showed the day before and not today again.
    EXPECT_EQ(screen->shownDay(), yesterday);
}

} // namespace

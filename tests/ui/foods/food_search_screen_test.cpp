// The food search driven through its widgets: finding and logging a food, handing an entry
// back, the tabs' lookups and filters, the empty states, the hearts, editing an own food by
// long press or right-click, the create and scan actions, and the keyboard.
#include "ui/common/control/action_chips.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/barcode_screen.h"
#include "ui/foods/custom_food_form.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_search_list.h"
#include "ui/foods/food_search_screen.h"

#include "support/accessibility_events.h"
#include "support/heard_notices.h"
#include "ui/foods_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QToolTip>

namespace {

// The page gets this day and the tests look up entries under the same one.
const QString kSearchDay = QStringLiteral("2026-03-10");
// This text comes back in the reference line at the end of the list.
const QString kSource = QStringLiteral("Canadian Nutrient File 2015");

// Builds a food as the catalog holds it, with its nutrients per 100 g. The result points to a
// const Food, so tests share it and can't alter it.
std::shared_ptr<const Food> catalogFood(const QString& id, const QString& name, bool common, NutrientAmounts per100)
{
    auto food = std::make_shared<Food>();
    food->id = id;
    food->name = name;
    food->basis = Nutrients(per100);
    food->basisLabel = QStringLiteral("100 g");
    food->basisGrams = 100;
    food->source = DataSource::verified;
    // With no query the All tab lists the common foods of the catalog; the others turn up once a
    // search matches them.
    food->common = common;
    return food;
}

} // namespace

// Opens the search page on the navigator and acts on it as a user would, by clicks and keys at
// places read from the list. The page, the window and the stored state are shared by the helpers,
// so open() has to come before any helper that reads the screen.
class FoodSearchScreenTest : public FoodsTest {
protected:
    // Turns null by itself when the page is destroyed, so a false screen in a test means that the
    // page has closed and is gone. Helpers that go through it can't be called after that.
    QPointer<FoodSearchScreen> screen;
    // Three levels: the outer optional is empty while the page is open, the inner one is empty
    // when it closed with nothing, and the result inside points to the entry. Reading an entry
    // therefore takes ***closedWith, after a check of each level.
    std::optional<std::optional<DiaryResult>> closedWith; // set once the page has closed

    // Replaces the base fixture's catalog with four foods picked for the tests. The two chicken
    // breasts differ in being common, so ranking and the unsearched list can be told apart; the
    // cheddar has 1003 kcal to show the grouping of thousands and 1 g of sugar alcohols to show
    // the effect of the policy.
    std::shared_ptr<const Catalog> makeCatalog() override
    {
        const QList<Catalog::FoodPtr> foods{
            catalogFood("cnf:2001", "Chicken breast, roasted", true, {.kcal = 165, .protein = 31, .fat = 3.6}),
            catalogFood("cnf:2002", "Chicken breast, raw", false, {.kcal = 120, .protein = 22.5, .fat = 2.6}),
            catalogFood("cnf:3001", "Banana, raw", true,
                        {.kcal = 89, .protein = 1.1, .fat = 0.3, .carbs = 22.8, .fibre = 2.6}),
            catalogFood("cnf:4001", "Cheddar cheese", true,
                        {.kcal = 1003, .protein = 24.9, .fat = 33.1, .carbs = 1.3, .sugarAlcohols = 1}),
        };
        return std::make_shared<const Catalog>(QList<Catalog::RecipePtr>{}, foods, QList<Catalog::BuilderFoodPtr>{},
                                               QStringList{}, kSource, QStringLiteral("2024-01-01"));
    }

    FoodSearchScreen* open(MealType meal = MealType::lunch, bool returnOnly = false)
    {
        // Cleared before the page is pushed, so that a result of an earlier page isn't taken for
        // this one's.
        closedWith.reset();
        auto* page = new FoodSearchScreen(meal, kSearchDay, returnOnly);
        screen = page;
        navigator->push<DiaryResult>(page, [this](std::optional<DiaryResult> entry) { closedWith = entry; });
        settle();
        return screen;
    }
    void typeQuery(const QString& text) const
    {
        retype(screen->searchField(), text);
        // Long enough for the list to follow the text, but short of the pause after which the
        // result count is spoken.
        settle();
    }
    void chooseTab(FoodSearchTab tab) const
    {
        // The tab's enum value is used as the chip's index, so the chips must stand in the order
        // of FoodSearchTab.
        QTest::mouseClick(screen->tabChips()->chip(int(tab)), Qt::LeftButton);
        settle();
    }
    // Names in the order of the rows. The reference line at the end of the list is no food, so
    // this has one item fewer than list()->count().
    QStringList names() const
    {
        QStringList shown;
        for (const auto& food : screen->foods())
            shown << food->name;
        return shown;
    }
    FoodSearchList* list() const { return screen->list(); }
    // The middle of a row, scrolled into view, in the list's viewport.
    QPoint rowPoint(int index) const
    {
        // Scrolling comes first, because a row's rectangle is in viewport coordinates and moves
        // with the scroll position.
        list()->scrollTo(list()->model()->index(index, 0));
        return list()->rowRect(index).center();
    }
    // Doesn't settle, unlike clickHeart(), so callers do that themselves before they look for the
    // sheet.
    void clickRow(int index) const { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowPoint(index)); }
    void clickHeart(int index) const
    {
        // Called for its scrolling alone; the heart's rectangle is read after it, when the row is
        // in place.
        rowPoint(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->heartRect(index).center());
        settle();
    }
    // What pointing at the row's heart shows.
    QString heartToolTip(int index) const
    {
        rowPoint(index);
        const QPoint at = list()->heartRect(index).center();
        // The event carries the point twice, in the viewport's coordinates and on the screen.
        // sendEvent() delivers it at once, so the tooltip's text can be read on the next line
        // without waiting.
        QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list()->viewport(), &help);
        const QString shown = QToolTip::text();
        // Hidden again, so that a later call can't read this row's text as its own.
        QToolTip::hideText();
        return shown;
    }
    void sendContextMenu(int index, QContextMenuEvent::Reason reason) const
    {
        const QPoint at = rowPoint(index);
        QContextMenuEvent menu(reason, at, list()->viewport()->mapToGlobal(at));
        // A menu asked for by keyboard is about the focused row, not a point, so the row gets the
        // focus before the event is sent.
        if (reason == QContextMenuEvent::Keyboard)
            list()->focusRow(index);
        // A mouse event goes to the viewport, which receives the list's mouse input; a keyboard
        // one goes to the list itself, which holds the focus.
        QApplication::sendEvent(reason == QContextMenuEvent::Mouse ? list()->viewport() : list(), &menu);
        settle();
    }
    // An empty string means that the page shows no empty state.
    QString emptyTitle() const
    {
        QWidget* empty = screen->emptyState();
        return empty ? empty->findChild<QLabel*>(QStringLiteral("emptyStateTitle"))->text() : QString();
    }
    // Looks the sheet up from the window and not from the page, so it still works after the page
    // has closed. Null means no quantity sheet is on top, and tests use it in that sense too.
    FoodQuantityForm* sheetForm() const
    {
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        return sheet ? qobject_cast<FoodQuantityForm*>(sheet->content()) : nullptr;
    }
    // This toggles: a second call with the same id takes the favourite away again.
    void favourite(const QString& id) const { state->toggleFavFood(id); }
    Shared<Food> brandedOwnFood(const QString& id, const QString& name, const QString& brand)
    {
        Shared<Food> food = ownFood(id, name);
        // The stored food is shared, so the brand is set on a copy. Saving the copy under the same
        // id replaces the first one, and the list shows a single row for it.
        auto copy = std::make_shared<Food>(*food);
        copy->brand = brand;
        state->saveCustomFood(copy);
        return copy;
    }
};

TEST_F(FoodSearchScreenTest, FindsAFoodLogsItAndStaysOpenOnItsQuery)
{
    open();
    EXPECT_EQ(screen->title(), QStringLiteral("Add Food to Lunch"));
    EXPECT_TRUE(screen->searchField()->hasFocus());
    EXPECT_EQ(screen->searchField()->placeholderText(), QStringLiteral("Search foods, e.g. chicken breast"));
    typeQuery(QStringLiteral("chicken breast"));
    // value(0) gives an empty string for an empty list, so a search that finds nothing fails here
    // without reading past the end.
    ASSERT_EQ(names().value(0), QStringLiteral("Chicken breast, roasted"));
    EXPECT_EQ(list()->subtitle(0), QStringLiteral("Per 100 g: 165 kcal · P 31 · F 3.6 · Net 0 g"));

    clickRow(0);
    settle();
    FoodQuantityForm* form = sheetForm();
    ASSERT_TRUE(form);
    retype(form->quantityField()->lineEdit(), QStringLiteral("150"));
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
    settle();

    const SharedList<DiaryEntry> lunch = state->entriesForMeal(kSearchDay, MealType::lunch);
    ASSERT_EQ(lunch.size(), 1);
    EXPECT_EQ(lunch.front()->ref, QStringLiteral("cnf:2001"));
    EXPECT_EQ(lunch.front()->quantity, 150);
    EXPECT_EQ(lunch.front()->unit, QStringLiteral("g"));
    EXPECT_EQ(toastShown(), QStringLiteral("Added to Lunch."));
    EXPECT_FALSE(sheetForm());
    // Adding closes the sheet and not the page: the query and the tab stay as they were, ready for
    // the next food.
    EXPECT_EQ(navigator->top(), screen.data());
    EXPECT_FALSE(closedWith);
    EXPECT_EQ(screen->searchField()->text(), QStringLiteral("chicken breast"));
    EXPECT_EQ(screen->tab(), FoodSearchTab::all);

    chooseTab(FoodSearchTab::recent);
    // The query is still in the field, and the food just logged is now among the recent ones.
    EXPECT_EQ(names().value(0), QStringLiteral("Chicken breast, roasted"));
    QTest::keyClick(screen->searchField(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(closedWith);
    EXPECT_FALSE(*closedWith); // logging mode closes with nothing, whatever was logged
}

// The number of foods a typed text finds is spoken once typing pauses, not at every key.
TEST_F(FoodSearchScreenTest, TheResultCountIsSpokenOnceTypingPauses)
{
    open();
    // Listening begins after the page has opened, so nothing said on opening is counted.
    HeardNotifications heard;
    // Two texts in quick succession: the second one starts the pause again, so neither has been
    // spoken when the loop ends.
    for (const QString& typed : {QStringLiteral("chi"), QStringLiteral("chicken b")})
        typeQuery(typed);
    EXPECT_TRUE(heard.said().isEmpty());
    // Ends as soon as something is heard; four times the pause is merely the limit for a slow
    // machine.
    ASSERT_TRUE(
        QTest::qWaitFor([&heard] { return !heard.said().isEmpty(); }, 4 * FoodSearchScreen::resultCountPauseMs));
    // Comparing the whole list also proves that the count for "chi" was skipped and not just
    // spoken earlier.
    EXPECT_EQ(heard.said(), QStringList{QStringLiteral("%1 foods found.").arg(screen->foods().size())});
    typeQuery(QStringLiteral("zzzqx"));
    ASSERT_TRUE(
        QTest::qWaitFor([&heard] { return heard.said().size() == 2; }, 4 * FoodSearchScreen::resultCountPauseMs));
    // With no match the empty state's title is spoken in place of a count of 0.
    EXPECT_EQ(heard.said().value(1), QStringLiteral("No foods match \"zzzqx\""));
}

TEST_F(FoodSearchScreenTest, ReturnOnlyClosesWithTheEntryAndStoresNothing)
{
    open(MealType::breakfast, true);
    EXPECT_EQ(screen->title(), QStringLiteral("Choose a Food"));
    ASSERT_TRUE(screen->findChild<QWidget*>(QStringLiteral("foodSearchActions")));
    typeQuery(QStringLiteral("banana"));
    clickRow(0);
    settle();
    ASSERT_TRUE(sheetForm());
    // The sheet is dismissed first and confirmed on the second try, because the two must differ:
    // only a confirmed quantity closes the page in this mode.
    QTest::keyClick(sheetForm()->quantityField()->lineEdit(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheetForm());
    EXPECT_EQ(navigator->top(), screen.data()); // dismissing the sheet leaves the page open
    EXPECT_FALSE(closedWith);

    clickRow(0);
    settle();
    ASSERT_TRUE(sheetForm());
    EXPECT_EQ(sheetForm()->confirmButton()->text(), QStringLiteral("Use this quantity"));
    QTest::mouseClick(sheetForm()->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(sheetForm());
    // The page has been destroyed, so from here on the test reads closedWith and the state and no
    // longer the screen.
    EXPECT_FALSE(screen);
    ASSERT_TRUE(closedWith && *closedWith && **closedWith);
    const DiaryEntry& entry = ***closedWith;
    EXPECT_EQ(entry.ref, QStringLiteral("cnf:3001"));
    EXPECT_EQ(entry.meal, MealType::breakfast);
    EXPECT_EQ(entry.date, kSearchDay);
    EXPECT_TRUE(state->entriesFor(kSearchDay).isEmpty());
    EXPECT_TRUE(state->recentFoods.isEmpty());
    EXPECT_TRUE(toastShown().isEmpty());
}

TEST_F(FoodSearchScreenTest, AllListsOwnThenCommonFoodsAndTheReferenceLine)
{
    brandedOwnFood(QStringLiteral("c:bar"), QStringLiteral("Oat bar"), QStringLiteral("Acme"));
    open();
    // The user's own food leads, and the raw chicken breast is missing because it isn't marked as
    // common.
    EXPECT_EQ(names(), (QStringList{"Oat bar", "Chicken breast, roasted", "Banana, raw", "Cheddar cheese"}));
    EXPECT_EQ(list()->subtitle(0), QStringLiteral("Acme · Per 1 bar: 210 kcal · P 9 · F 11.5 · Net 17 g"));
    // Thousands are grouped; the net carbs follow the profile's sugar-alcohol policy.
    EXPECT_EQ(list()->subtitle(3), QStringLiteral("Per 100 g: 1,003 kcal · P 24.9 · F 33.1 · Net 1.3 g"));
    // The cheddar has 1.3 g of carbs and 1 g of sugar alcohols. The first policy takes nothing
    // off; this one takes off half, 1.3 - 0.5 = 0.8. The open list must follow the profile without
    // being opened again.
    state->updateProfile([](Profile& p) { p.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf; });
    settle();
    EXPECT_EQ(list()->subtitle(3), QStringLiteral("Per 100 g: 1,003 kcal · P 24.9 · F 33.1 · Net 0.8 g"));

    // Four foods and the reference line. The line is a row of the model too, but food() returns
    // null for it, so code that walks the rows has to allow for that.
    ASSERT_EQ(list()->count(), 5);
    EXPECT_FALSE(list()->food(4));
    EXPECT_EQ(list()->model()->index(4, 0).data().toString(),
              QStringLiteral("Reference foods: Canadian Nutrient File 2015. Values per 100 g."));

    QAction* clear = screen->searchField()->clearAction();
    EXPECT_FALSE(clear->isVisible());
    // The trailing space is deliberate: the title below must quote it.
    typeQuery(QStringLiteral("zzz "));
    EXPECT_TRUE(clear->isVisible());
    EXPECT_EQ(clear->toolTip(), QStringLiteral("Clear"));
    EXPECT_EQ(emptyTitle(), QStringLiteral("No foods match \"zzz \"")); // untrimmed, as typed
    EXPECT_EQ(screen->emptyState()->findChild<QLabel*>(QStringLiteral("emptyStateMessage"))->text(),
              QStringLiteral("Try a simpler word, or create a custom food with the values from the package."));
    clear->trigger();
    settle();
    EXPECT_TRUE(screen->searchField()->text().isEmpty());
    // Clearing the text brings back the unsearched list of four foods.
    EXPECT_EQ(names().size(), 4);
}

TEST_F(FoodSearchScreenTest, TabsLookUpTheirIdsAndFilterWithoutRanking)
{
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Oat bar"));
    // Newest first: the raw chicken, a catalog id and an own food's id that nothing holds any
    // more, the banana, the roasted chicken.
    for (const char* id : {"cnf:2001", "cnf:3001", "c:gone", "cnf:9999", "cnf:2002"})
        state->recentFoods.prepend(QString::fromLatin1(id));
    // Favourites keep the order in which they were added, so the banana comes before the oat bar.
    // "nope" belongs to no food and must simply be passed over.
    for (const char* id : {"cnf:3001", "c:bar", "nope"})
        favourite(QString::fromLatin1(id));
    open();

    // The queries show that case, extra spaces and word order don't matter. The results keep the
    // tab's own order: "chicken breast" among the recent foods lists the raw one first, although
    // the roasted one ranks first in All.
    const struct {
        FoodSearchTab tab;
        const char* query;
        QStringList expected;
    } cases[] = {
        {FoodSearchTab::recent, "", {"Chicken breast, raw", "Banana, raw", "Chicken breast, roasted"}},
        {FoodSearchTab::recent, " CHICKEN    breast ", {"Chicken breast, raw", "Chicken breast, roasted"}},
        {FoodSearchTab::recent, "roasted chicken", {"Chicken breast, roasted"}},
        {FoodSearchTab::favourites, "", {"Banana, raw", "Oat bar"}},
        {FoodSearchTab::favourites, "oat", {"Oat bar"}},
        {FoodSearchTab::myFoods, "", {"Oat bar"}},
        {FoodSearchTab::myFoods, "banana", {}},
    };
    for (const auto& c : cases) {
        chooseTab(c.tab);
        // The query outlives a change of tab, so each case types its own, the empty one included.
        typeQuery(QString::fromLatin1(c.query));
        EXPECT_EQ(names(), c.expected) << int(c.tab) << " " << c.query;
        EXPECT_EQ(screen->tabChips()->value(), int(c.tab));
        // In these tabs a search without a match shows the same text as a tab with nothing in it,
        // not the "No foods match" title of the All tab.
        if (c.expected.isEmpty()) {
            EXPECT_EQ(emptyTitle(), QStringLiteral("Nothing here yet"));
            EXPECT_EQ(screen->emptyState()->findChild<QLabel*>(QStringLiteral("emptyStateMessage"))->text(),
                      QStringLiteral("Foods you log, favourite or create appear here."));
        } else {
            EXPECT_FALSE(screen->emptyState());
            // One more than the foods, for the reference line at the end.
            EXPECT_EQ(screen->list()->count(), c.expected.size() + 1);
        }
    }
}

TEST_F(FoodSearchScreenTest, EmptyTabsOfANewUserOfferToCreateAFood)
{
    open();
    for (const FoodSearchTab tab : {FoodSearchTab::recent, FoodSearchTab::favourites, FoodSearchTab::myFoods}) {
        chooseTab(tab);
        EXPECT_EQ(emptyTitle(), QStringLiteral("Nothing here yet")) << int(tab);
    }
    // The loop ended on My Foods, so this is that tab's empty state. It is fetched anew because
    // each change of tab may have replaced the widget.
    auto* empty = qobject_cast<EmptyState*>(screen->emptyState());
    ASSERT_TRUE(empty && empty->actionButton());
    EXPECT_EQ(empty->actionButton()->text(), QStringLiteral("Create Custom Food"));
    QTest::mouseClick(empty->actionButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(qobject_cast<CustomFoodForm*>(navigator->top()));
}

TEST_F(FoodSearchScreenTest, HeartsToggleFavouritesAndLeaveTheFavouritesTab)
{
    favourite(QStringLiteral("cnf:3001"));
    open();
    // Row 0 is the roasted chicken and row 1 the banana, the one favourite so far.
    EXPECT_EQ(heartToolTip(0), QStringLiteral("Add to favourites"));
    EXPECT_EQ(heartToolTip(1), QStringLiteral("Remove from favourites"));
    clickHeart(0);
    // A new favourite goes to the end, behind the banana.
    EXPECT_EQ(state->favFoods, (QStringList{"cnf:3001", "cnf:2001"}));
    EXPECT_EQ(heartToolTip(0), QStringLiteral("Remove from favourites"));
    EXPECT_FALSE(sheetForm()); // the heart is not a tap on the row

    chooseTab(FoodSearchTab::favourites);
    EXPECT_EQ(names(), (QStringList{"Banana, raw", "Chicken breast, roasted"}));
    clickHeart(0);
    // In this tab a food that is no longer a favourite loses its row at once, and the next one
    // moves up to row 0.
    EXPECT_EQ(names(), QStringList{"Chicken breast, roasted"});
    EXPECT_EQ(list()->food(0)->id, QStringLiteral("cnf:2001"));
}

// The heart of a row from the keyboard: Tab (or Right) from the row reaches it, a button named
// for its food; Space toggles the favourite; Shift+Tab (or Left) is back on the row. A row is
// read with whether its food is a favourite.
TEST_F(FoodSearchScreenTest, TheHeartIsReachedAndToggledFromTheKeyboard)
{
    favourite(QStringLiteral("cnf:3001"));
    open();
    ASSERT_EQ(list()->food(0)->name, QStringLiteral("Chicken breast, roasted"));
    // Reads the text meant for screen readers, which spells out "protein 31 g" where the painted
    // row has "P 31".
    auto rowText = [this](int row) { return list()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString(); };
    EXPECT_EQ(rowText(0),
              QStringLiteral("Chicken breast, roasted, Per 100 g: 165 kcal, protein 31 g, fat 3.6 g, net carbs 0 g"));
    EXPECT_TRUE(rowText(1).startsWith(QStringLiteral("Banana, raw, favourite, Per 100 g"))) << rowText(1).toStdString();

    // Tab leads to the heart of the current row, so a row has to be current first.
    list()->focusRow(0);
    // A single button serves the whole list and is laid over the heart of the current row. That is
    // why the same pointer is compared with row 0 here and with row 1 further down.
    IconButton* heart = list()->heartButton();
    EXPECT_FALSE(heart->isVisible()) << "the row paints its heart";
    QTest::keyClick(list(), Qt::Key_Tab);
    // Asks the window for its focus widget, which it remembers even when it isn't the active
    // window of the desktop.
    ASSERT_EQ(window->focusWidget(), heart);
    EXPECT_TRUE(heart->isVisible());
    EXPECT_EQ(heart->geometry(), list()->heartRect(0));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(heart)->text(QAccessible::Name),
              QStringLiteral("Add Chicken breast, roasted to favourites"));
    QTest::keyClick(heart, Qt::Key_Space);
    settle();
    EXPECT_EQ(state->favFoods, (QStringList{"cnf:3001", "cnf:2001"}));
    EXPECT_EQ(window->focusWidget(), heart) << "the heart keeps the focus for another press";
    // The name tells what the next press will do, so it has to change along with the state.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(heart)->text(QAccessible::Name),
              QStringLiteral("Remove Chicken breast, roasted from favourites"));
    EXPECT_TRUE(rowText(0).startsWith(QStringLiteral("Chicken breast, roasted, favourite, ")));
    EXPECT_FALSE(sheetForm()) << "the heart is not a tap on the row";

    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so a plain Key_Tab with the modifier
    // would not be the same input.
    QTest::keyClick(heart, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), list());
    EXPECT_FALSE(heart->isVisible());
    EXPECT_EQ(list()->currentRow(), 0);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Right);
    ASSERT_EQ(window->focusWidget(), heart);
    // The button has moved along to the banana's row.
    EXPECT_EQ(heart->geometry(), list()->heartRect(1));
    QTest::keyClick(heart, Qt::Key_Return);
    settle();
    // Return works like Space. The banana was a favourite, so this press removes it and leaves the
    // chicken.
    EXPECT_EQ(state->favFoods, QStringList{"cnf:2001"});
    QTest::keyClick(heart, Qt::Key_Left);
    EXPECT_EQ(window->focusWidget(), list());
    EXPECT_EQ(list()->currentRow(), 1);
}

TEST_F(FoodSearchScreenTest, LongPressAndRightClickEditOwnFoodsOnly)
{
    const Shared<Food> bar = ownFood(QStringLiteral("c:bar"), QStringLiteral("Oat bar"));
    open();
    ASSERT_EQ(list()->food(0)->id, bar->id);

    // The platform's own hold time, so that the test follows its setting; the 100 ms added below
    // make sure the hold is long enough to count.
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QTest::qWait(hold + 100);
    // By now the form may cover the list, but the event is sent straight to the viewport, as the
    // end of the same press.
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, rowPoint(0));
    settle();
    auto* form = qobject_cast<CustomFoodForm*>(navigator->top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->text(QStringLiteral("name")), QStringLiteral("Oat bar"));
    EXPECT_FALSE(sheetForm()); // the release after a long press is no tap
    retype(lineEditOf(form->field(QStringLiteral("name"))), QStringLiteral("Oat bar, honey"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("customFoodSave")), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator->top(), screen.data());
    // The list behind the form shows the new name without being opened again.
    EXPECT_EQ(names().value(0), QStringLiteral("Oat bar, honey"));

    for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        sendContextMenu(0, reason);
        ASSERT_TRUE(qobject_cast<CustomFoodForm*>(navigator->top())) << int(reason);
        // Each round leaves the form before the next, or the second menu would be sent to a list
        // under an open page.
        qobject_cast<Page*>(navigator->top())->back();
        settle();
    }

    // A catalog food has nothing to edit.
    sendContextMenu(1, QContextMenuEvent::Mouse);
    EXPECT_EQ(navigator->top(), screen.data());
    // The same hold as on the oat bar, so the food is the one thing that differs.
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, rowPoint(1));
    QTest::qWait(hold + 100);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, rowPoint(1));
    settle();
    EXPECT_EQ(navigator->top(), screen.data());
    ASSERT_TRUE(sheetForm()); // without a long press the hold ends as a plain tap
    BottomSheet::topOf(window.get())->dismiss();
    settle();
    EXPECT_EQ(navigator->top(), screen.data());
}

TEST_F(FoodSearchScreenTest, CreatedAndScannedFoodsGoStraightToTheSheet)
{
    open();
    // Chip 0 creates a food; chip 1, used further down, opens the barcode screen.
    QTest::mouseClick(screen->findChild<ActionChips*>(QStringLiteral("foodSearchActions"))->chip(0), Qt::LeftButton);
    settle();
    auto* form = qobject_cast<CustomFoodForm*>(navigator->top());
    ASSERT_TRUE(form);
    // Fills the form field by field, each found by its key. These six values are enough for the
    // form to be saved.
    for (const auto& [key, text] :
         {std::pair{"name", "Seed crackers"}, std::pair{"kcal", "100"}, std::pair{"protein", "4"},
          std::pair{"fat", "6"}, std::pair{"carbs", "10"}, std::pair{"fibre", "2"}})
        retype(lineEditOf(form->field(QString::fromLatin1(key))), QString::fromLatin1(text));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("customFoodSave")), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator->top(), screen.data());
    ASSERT_TRUE(sheetForm());
    // The new food opens on one serving of its own, not on the 100 that a catalog food starts
    // with.
    EXPECT_EQ(sheetForm()->quantityField()->lineEdit()->text(), QStringLiteral("1"));
    // Closed so that the sheet found after the scan can't be this one.
    BottomSheet::topOf(window.get())->dismiss();
    settle();

    // The barcode screen closes with the user's food of that code.
    ownFood(QStringLiteral("c:bar"), QStringLiteral("Oat bar"), QStringLiteral("0123456789012"));
    QTest::mouseClick(screen->findChild<ActionChips*>(QStringLiteral("foodSearchActions"))->chip(1), Qt::LeftButton);
    settle();
    auto* scan = qobject_cast<BarcodeScreen*>(navigator->top());
    ASSERT_TRUE(scan);
    retype(scan->findChild<QLineEdit*>(QStringLiteral("barcodeCode")), QStringLiteral("0123456789012"));
    // Looks up the typed code directly; no camera takes part in the test.
    scan->lookUp();
    settle();
    // The barcode screen has closed by itself, and the search page has opened the sheet for the
    // food it got back, still for lunch.
    EXPECT_EQ(navigator->top(), screen.data());
    ASSERT_TRUE(sheetForm());
    EXPECT_EQ(sheetForm()->confirmButton()->text(), QStringLiteral("Add to Lunch"));
}

TEST_F(FoodSearchScreenTest, KeyboardReachesTheListTheSheetAndBack)
{
    open(MealType::dinner);
    typeQuery(QStringLiteral("chicken"));
    // Down moves from the field into the list and lands on the first row.
    QTest::keyClick(screen->searchField(), Qt::Key_Down);
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(list()->currentRow(), 0);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->currentRow(), 1);
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(list()->currentRow(), 0);
    // Up on the first row has no row to go to and returns to the search field.
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_TRUE(screen->searchField()->hasFocus());
    QTest::keyClick(screen->searchField(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(sheetForm());
    EXPECT_TRUE(sheetForm()->quantityField()->lineEdit()->hasFocus());
    // The key is sent to whichever widget has the focus, as a real one would be. The first Escape
    // closes the sheet and a second one the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheetForm());
    EXPECT_EQ(navigator->top(), screen.data());
    // The focus must be back inside the page, or the next Escape would have no widget to go to or
    // would miss the page.
    ASSERT_TRUE(QApplication::focusWidget() && screen->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(screen);
    ASSERT_TRUE(closedWith);
    EXPECT_FALSE(*closedWith);
}

// Down from the search field reads the best match: the row is told as focused once the list
// has the focus, so a screen reader says row 1 (not only the list) and the next Down row 2.
// The row is read in words, not the letters the row shows.
TEST_F(FoodSearchScreenTest, TheFirstDownReadsTheFirstRowInWords)
{
    AccessibleEventRecorder events;
    // Without active accessibility no focus events would be recorded, and the checks below would
    // fail for a reason that has nothing to do with the list.
    ASSERT_TRUE(AccessibleEventRecorder::active());
    open();
    typeQuery(QStringLiteral("chicken breast"));
    ASSERT_EQ(names().value(1), QStringLiteral("Chicken breast, raw"));
    // The row named by the last focus event. It is -1 when there was none, when it was about
    // another widget, or when it named the list as a whole.
    const auto lastRowTold = [&] {
        const QList<SentAccessibleEvent> focus = events.ofType(QAccessible::Focus);
        return focus.isEmpty() || focus.last().object != list() ? -1 : focus.last().child;
    };
    for (int down = 0; down < 2; ++down) {
        SCOPED_TRACE(down);
        // Drops the earlier events, so that the row told is the result of this key press alone.
        events.clear();
        // The first Down goes to the search field and the second to the list, because the focus is
        // looked up anew each time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(list()->currentRow(), down);
        EXPECT_EQ(lastRowTold(), down);
    }
    // After two Downs the current row is 1, the raw chicken breast.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list())->child(1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->state().focused);
    EXPECT_EQ(row->text(QAccessible::Name),
              QStringLiteral("Chicken breast, raw, Per 100 g: 120 kcal, protein 22.5 g, fat 2.6 g, net carbs 0 g"));
}

// After a food is added the search has the focus again with its text selected, so the next
// food is typed straight over the last query; a sheet dismissed adds nothing and leaves the
// focus where it was.
TEST_F(FoodSearchScreenTest, AfterAddingAFoodTheNextOneIsTypedOverTheLastQuery)
{
    open();
    typeQuery(QStringLiteral("chicken"));
    QTest::keyClick(screen->searchField(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(sheetForm());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(list()->hasFocus()) << "dismissed: back on the row";

    // The same row is still current, so Return alone opens its sheet again.
    QTest::keyClick(list(), Qt::Key_Return);
    settle();
    ASSERT_TRUE(sheetForm());
    // Return confirms the quantity the sheet opened with, without any typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    ASSERT_EQ(state->entriesForMeal(kSearchDay, MealType::lunch).size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->searchField());
    EXPECT_EQ(screen->searchField()->selectedText(), QStringLiteral("chicken"));

    // Plain key presses, not retype(), which replaces the text itself: the field ends up with
    // "banana" only if "chicken" is still selected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("banana"));
    settle();
    EXPECT_EQ(screen->searchField()->text(), QStringLiteral("banana"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Banana, raw")});
}

TEST_F(FoodSearchScreenTest, Pictures)
{
    // A name too long for one line and a brand, so the pictures show how a row wraps at both
    // widths.
    brandedOwnFood(QStringLiteral("c:soup"),
                   QStringLiteral("Grandma's lentil soup with smoked paprika, carrots and a very "
                                  "long name that needs two lines"),
                   QStringLiteral("Home kitchen"));
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            // Each width gets a new window, so the page has to be opened again in it.
            openWindow({width, 820});
            const QString suffix = QStringLiteral("_%1_%2x").arg(width).arg(int(scale));
            open();
            saveScreen(window.get(), QStringLiteral("food_search_results") + suffix);
            typeQuery(QStringLiteral("xyz"));
            saveScreen(window.get(), QStringLiteral("food_search_no_match") + suffix);
            // "xyz" stays in the field while the tab changes, so this picture shows the empty tab
            // with a query above it.
            chooseTab(FoodSearchTab::favourites);
            saveScreen(window.get(), QStringLiteral("food_search_empty_tab") + suffix);
            // Leaves the page before the window is replaced. Two scales, two widths and three
            // states make twelve pictures.
            screen->back();
            settle();
        }
    }
}

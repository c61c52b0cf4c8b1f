// The favourites screen over a real state: the sections and their hints on both tabs, ids
// that no longer resolve, the meal of the time of day, and switching tabs.
#include "ui/favourites/favourites_screen.h"

#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_header.h"
#include "ui/favourites/favourites_list.h"
#include "ui/meals_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

// Checks the two pages of the favourites screen by filling the state's id lists and saved meals,
// pushing the screen and reading each page back as a list of strings. Tab 0 holds the favourites
// and tab 1 the recent items. open() stores the pushed screen in a shared pointer that lines() and
// row() read through, so it must come first. Comparing whole runs of lines checks order and
// absence as well as presence: a header directly after the last expected row proves that nothing
// more was listed.
class FavouritesScreenTest : public MealsTest {
protected:
    FavouritesScreen* screen = nullptr;

    FavouritesScreen* open()
    {
        screen = new FavouritesScreen;
        navigator->push(screen);
        settle();
        return screen;
    }
    // The page's lines top to bottom: "# Header", a row's title, or "hint: <text>".
    QStringList lines(int tab) const
    {
        QStringList out;
        QWidget* content = screen->list(tab)->content();
        // The search is recursive, so it also meets the labels inside headers and rows. Those
        // match none of the three branches and are skipped, which keeps each header or row to one
        // line.
        for (QWidget* w : content->findChildren<QWidget*>()) { // in page order, depth first
            if (auto* header = qobject_cast<SectionHeader*>(w))
                out.append(QStringLiteral("# ") + header->findChild<QLabel*>()->text());
            else if (auto* row = qobject_cast<ListRow*>(w))
                out.append(row->title());
            else if (w->objectName() == QStringLiteral("favouritesHint"))
                out.append(QStringLiteral("hint: ") + qobject_cast<QLabel*>(w)->text());
        }
        return out;
    }
    // Returns null if the page has no row of that object name; a food's row is named "foodRow:"
    // plus its id.
    ListRow* row(int tab, const QString& name) const { return screen->list(tab)->content()->findChild<ListRow*>(name); }
    Shared<SavedMeal> savedMeal(const QString& name, bool favourite)
    {
        // A meal is saved from a diary entry, so one is logged first and deleted once the meal
        // exists. Left in place, this dinner entry would add to the "Eggs" that the meal button
        // test counts. The meal keeps its items after the deletion.
        const Shared<DiaryEntry> eggs = logged(QStringLiteral("Eggs"), MealType::dinner, 100, 1.5);
        const Shared<SavedMeal> meal = state->saveMeal(name, {eggs}, favourite);
        state->deleteEntry(eggs);
        return meal;
    }
    void ownRecipe(const QString& id, const QString& name)
    {
        auto recipe = std::make_shared<Recipe>();
        // The id is chosen by the caller, so that a test can put the same id into the favourites
        // list.
        recipe->id = id;
        recipe->name = name;
        recipe->servings = 2;
        recipe->nutrients = Nutrients({.kcal = 380, .protein = 30, .fat = 20, .carbs = 12, .fibre = 4});
        state->saveCustomRecipe(recipe);
    }
};

TEST_F(FavouritesScreenTest, WithNothingSavedEverySectionShowsItsHint)
{
    open();
    // The complete page is compared, so an extra, missing or reordered section fails too.
    EXPECT_EQ(lines(0), (QStringList{
                            QStringLiteral("# Recipes"),
                            QStringLiteral("hint: Tap the heart on a recipe to add it here."),
                            QStringLiteral("# Foods"),
                            QStringLiteral("hint: Tap the heart next to a food in search."),
                            QStringLiteral("# Meals"),
                            QStringLiteral("hint: Save a meal with Create Meal and mark it as a favourite."),
                            QStringLiteral("# Exercises"),
                            QStringLiteral("hint: Tap the heart when adding an exercise."),
                        }));
    EXPECT_EQ(lines(1), (QStringList{
                            QStringLiteral("# Recent Recipes"),
                            QStringLiteral("hint: Recipes you log appear here."),
                            QStringLiteral("# Recent Foods"),
                            QStringLiteral("hint: Foods you log appear here."),
                            QStringLiteral("# Recent Meals"),
                            QStringLiteral("hint: Meals you create appear here."),
                            QStringLiteral("# Recent Exercises"),
                            QStringLiteral("hint: Exercises you log appear here."),
                        }));
}

TEST_F(FavouritesScreenTest, IdsThatNoLongerResolveAreLeftOutNotReplaced)
{
    ownRecipe(QStringLiteral("r:1"), QStringLiteral("Chilli"));
    // The unknown id stands before the known one: it must be skipped without ending the list or
    // leaving a blank row.
    state->favRecipes = {QStringLiteral("r:gone"), QStringLiteral("r:1")};
    // When none of a section's ids resolve, it shows its hint just as if the list were empty.
    state->favFoods = {QStringLiteral("catalog:gone")}; // neither an own food nor in the catalog
    state->favExercises = {QStringLiteral("Yoga")};
    QStringList recent;
    for (int i = 1; i <= 11; ++i) {
        // Food 4 is never created but its id still goes into the recent list, which leaves a gap
        // in the middle.
        if (i != 4)
            ownFood(QStringLiteral("f:%1").arg(i), QStringLiteral("Food %1").arg(i));
        recent.append(QStringLiteral("f:%1").arg(i));
    }
    // Set after the foods are created, so the list holds exactly these eleven ids in this order.
    state->recentFoods = recent;
    open();

    const QStringList favourites = lines(0);
    EXPECT_EQ(favourites.mid(0, 4),
              (QStringList{QStringLiteral("# Recipes"), QStringLiteral("Chilli"), QStringLiteral("# Foods"),
                           QStringLiteral("hint: Tap the heart next to a food in search.")}));
    EXPECT_EQ(favourites.mid(6), (QStringList{QStringLiteral("# Exercises"), QStringLiteral("Yoga")}));

    const QStringList recentLines = lines(1);
    const qsizetype foods = recentLines.indexOf(QStringLiteral("# Recent Foods"));
    ASSERT_GE(foods, 0);
    // Eleven ids give nine rows. The list takes the first ten ids and then drops those that do not
    // resolve: f:1 to f:10 without f:4. Food 11 does exist, but is not pulled in to fill the gap.
    EXPECT_EQ(recentLines.mid(foods + 1, 10),
              (QStringList{QStringLiteral("Food 1"), QStringLiteral("Food 2"), QStringLiteral("Food 3"),
                           QStringLiteral("Food 5"), QStringLiteral("Food 6"), QStringLiteral("Food 7"),
                           QStringLiteral("Food 8"), QStringLiteral("Food 9"), QStringLiteral("Food 10"),
                           QStringLiteral("# Recent Meals")}));
    EXPECT_EQ(row(1, QStringLiteral("foodRow:f:1"))->subtitle(), QStringLiteral("Per 1 bar: 210 kcal"));
}

TEST_F(FavouritesScreenTest, RecentMealsAreTheLastEightSavedNewestFirst)
{
    // Twelve meals are more than the page shows, and only the last is a favourite.
    for (int i = 1; i <= 12; ++i)
        savedMeal(QStringLiteral("Meal %1").arg(i), i == 12);
    open();
    const QStringList recent = lines(1);
    const qsizetype meals = recent.indexOf(QStringLiteral("# Recent Meals"));
    ASSERT_GE(meals, 0);
    QStringList expected;
    // Counting from 12 down to 5 gives eight names, newest first.
    for (int i = 12; i >= 5; --i)
        expected.append(QStringLiteral("Meal %1").arg(i));
    expected.append(QStringLiteral("# Recent Exercises"));
    // Nine lines are taken, the eight meals and the next header, so a ninth meal would fail the
    // comparison.
    EXPECT_EQ(recent.mid(meals + 1, 9), expected);
    // Only the favourite is under "Meals", and only there does it carry the button.
    const QStringList favourites = lines(0);
    const qsizetype favouriteMeals = favourites.indexOf(QStringLiteral("# Meals"));
    // The Exercises header right after Meal 12 shows that the other eleven meals are left out.
    EXPECT_EQ(favourites.mid(favouriteMeals + 1, 2),
              (QStringList{QStringLiteral("Meal 12"), QStringLiteral("# Exercises")}));
    for (ListRow* r : screen->list(1)->content()->findChildren<ListRow*>())
        EXPECT_FALSE(r->trailing()) << r->title().toStdString();
}

TEST_F(FavouritesScreenTest, TheMealButtonAddsToTheMealOfTheHour)
{
    struct Case {
        QTime time;
        MealType meal;
        QString label;
    };
    // The times sit on both sides of each switch: 9:59 is still breakfast and 10:00 is lunch,
    // 14:59 is still lunch and 15:00 is dinner. Late evening stays dinner and does not become a
    // snack.
    const Case cases[] = {
        {QTime(9, 59), MealType::breakfast, QStringLiteral("Breakfast")},
        {QTime(10, 0), MealType::lunch, QStringLiteral("Lunch")},
        {QTime(14, 59), MealType::lunch, QStringLiteral("Lunch")},
        {QTime(15, 0), MealType::dinner, QStringLiteral("Dinner")},
        {QTime(23, 30), MealType::dinner, QStringLiteral("Dinner")},
    };
    const Shared<SavedMeal> meal = savedMeal(QStringLiteral("Egg plate"), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString() + " at " + c.time.toString().toStdString());
        // The clock is set before the screen opens, so that the button is built for this hour.
        // Only the time differs between the cases; the date stays the same, and so does the day
        // the entries are looked up in.
        clockTime = QDateTime(QDate(2025, 3, 5), c.time);
        open();
        // The button carries the meal's id in its object name, which ties it to this meal and not
        // to its position.
        auto* add = screen->findChild<QPushButton*>(QStringLiteral("addMeal:") + meal->id);
        ASSERT_TRUE(add);
        EXPECT_EQ(add->text(), QStringLiteral("Add to ") + c.label);
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        EXPECT_EQ(toastShown(), QStringLiteral("Added to ") + c.label + QStringLiteral("."));
        EXPECT_EQ(namesIn(today, c.meal).count(QStringLiteral("Eggs")), 1);
        // A second tap adds the items again.
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("addMeal:") + meal->id), Qt::LeftButton);
        settle();
        EXPECT_EQ(namesIn(today, c.meal).count(QStringLiteral("Eggs")), 2);
        // Snack is not offered at any of these hours, so nothing may land there.
        EXPECT_TRUE(namesIn(today, MealType::snack).isEmpty());
        // Emptying the day and going back to the root lets the next case start clean. Lunch and
        // dinner occur twice in the table, and leftovers would raise their counts above 1 and 2.
        for (const Shared<DiaryEntry>& e : state->entriesFor(today))
            state->deleteEntry(e);
        navigator->popToRoot();
        settle();
    }
}

TEST_F(FavouritesScreenTest, TabsSwitchByKeyboardAndBySwipe)
{
    open();
    QTabBar* tabs = screen->tabs();
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Favourites"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Recent"));
    // The arrow keys act on the tab bar only while it has the focus.
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(screen->currentTab(), 1);
    EXPECT_TRUE(screen->list(1)->isVisible());
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(screen->currentTab(), 0);
    // Ctrl+Tab moves on from the first tab, to which the Left key has just returned.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(screen->currentTab(), 1);

    // A drag from right to left shows the next page; one from left to right the previous.
    QWidget* page = screen->list(1)->content();
    const int y = 40;
    // Just a press and a release are sent, with no moves between them. The drag runs 260 pixels to
    // the right and drifts 10 down, which must still count as a horizontal swipe.
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(40, y));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(300, y + 10));
    EXPECT_EQ(screen->currentTab(), 0);
    // The other page is showing now, so the next drags have to go to its content.
    page = screen->list(0)->content();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(300, y));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(280, y)); // too short: stays
    EXPECT_EQ(screen->currentTab(), 0);
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(300, y));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(40, y));
    EXPECT_EQ(screen->currentTab(), 1);
}

// The tabs and the title stand over the lists' column, at its edges, also in a wide window.
TEST_F(FavouritesScreenTest, TabsAndTitleLineUpWithTheLists)
{
    ownFood(QStringLiteral("f:1"), QStringLiteral("Protein bar"));
    state->favFoods = {QStringLiteral("f:1")};
    open();
    for (int width : {1200, 600}) {
        SCOPED_TRACE(width);
        window->resize(width, 820);
        // The layout has to run after the resize before any position is measured.
        settle();
        QWidget* content = screen->list(0);
        // Both rectangles are mapped into the screen's coordinates; the widgets have different
        // parents, so their own positions could not be compared.
        const QRect lists(content->mapTo(screen, QPoint()), content->size());
        const QRect tabs(screen->tabs()->mapTo(screen, QPoint()), screen->tabs()->size());
        EXPECT_EQ(tabs.left(), lists.left());
        EXPECT_EQ(tabs.right(), lists.right());
        auto* title = screen->findChild<QLabel*>(QStringLiteral("pageTitle"));
        EXPECT_GT(title->mapTo(screen, QPoint()).x(), lists.left()); // after the back button
        // The title may start at most 63 pixels in from the lists' edge, which leaves room for the
        // back button and ties the title to the column even at a width of 1200.
        EXPECT_LT(title->mapTo(screen, QPoint()).x(), lists.left() + 64);
    }
}

TEST_F(FavouritesScreenTest, Screens)
{
    // The long name is there to show a wrapped row in the pictures.
    ownRecipe(QStringLiteral("r:1"), QStringLiteral("Chilli con carne with a long name that wraps onto two lines"));
    ownFood(QStringLiteral("f:1"), QStringLiteral("Protein bar"));
    state->favRecipes = {QStringLiteral("r:1")};
    state->favFoods = {QStringLiteral("f:1")};
    state->recentFoods = {QStringLiteral("f:1")};
    state->favExercises = {QStringLiteral("Walking")};
    savedMeal(QStringLiteral("Egg plate"), true);
    open();
    for (int width : {1200, 600}) {
        window->resize(width, 820);
        settle();
        saveScreen(window.get(), QStringLiteral("favourites_%1").arg(width));
        screen->tabs()->setCurrentIndex(1);
        settle();
        saveScreen(window.get(), QStringLiteral("favourites_recent_%1").arg(width));
        // Back to the first tab, so that the next width again starts with the favourites picture.
        screen->tabs()->setCurrentIndex(0);
    }
}

} // namespace

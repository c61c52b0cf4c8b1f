// The weekly planner over a real state with an injected clock: the shown week, the day
// cards and their rows, the test against the targets, and the day options.
#include "ui/planner/planner_screen.h"

#include "domain/models/diary_entry.h"
#include "domain/models/recipe.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/planner/planner_day_card.h"
#include "ui/planner/planner_item_row.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/recipe_card.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_grid.h"
#include "ui/recipes/recipes_screen.h"

#include "ui/recipes_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Wednesday 2025-03-05 is the fixture's today; its week starts on Monday 2025-03-03.
const QString monday = QStringLiteral("2025-03-03");
// Both days lie in the shown week but before the fixture's Wednesday, so what is planned and
// logged on them belongs to a day other than today.
const QString tuesday = QStringLiteral("2025-03-04");

// The helpers find cards, buttons and labels afresh on each call, by object name, type or text, so
// a test can ask again after a change instead of keeping a pointer to a widget that may have been
// replaced. They read the week through `screen`, so open() has to come before them.
class PlannerScreenTest : public RecipesTest {
protected:
    // Null until open() sets it, and the lookup helpers dereference it unchecked. A test that
    // calls screen->back() opens a new screen before it uses them again.
    PlannerScreen* screen = nullptr;

    void SetUp() override
    {
        // The base set-up comes first because the lines below already work on `state`.
        RecipesTest::SetUp();
        // Three meals plus snacks give a day four sections: breakfast, lunch, dinner and snacks.
        // The counts of "Add" buttons rest on this.
        state->updateProfile([](Profile& p) {
            p.mealsPerDay = 3;
            p.snacks = true;
        });
        // The kcal and net-carb targets are the two that the banner tests and quotes. The figures
        // agree with each other: 45 g carbs less 20 g fibre is 25 g net.
        Targets targets;
        targets.kcal = 2000;
        targets.protein = 100;
        targets.fat = 150;
        targets.carbs = 45;
        targets.fibre = 20;
        targets.netCarbs = 25;
        state->setTargets(targets);
    }

    // Pushes a new screen on each call and makes it the one the helpers read. The clock, profile,
    // targets and plans a test sets beforehand are thus in place when the week is first built.
    PlannerScreen* open()
    {
        screen = new PlannerScreen;
        navigator->push(screen);
        settle();
        return screen;
    }
    // Saves a custom recipe whose name follows from its id, so a row's title can be predicted. By
    // default it has 10 g carbs and 4 g fibre, which is 6 g net. The limits test calls this again
    // with the same id and expects the newer nutrients to count.
    Shared<Recipe> recipe(const QString& id, double kcal, double carbs = 10, double fibre = 4)
    {
        auto r = std::make_shared<Recipe>();
        r->id = id;
        r->name = QStringLiteral("Recipe ") + id;
        // With one serving per recipe, the nutrients below are those of a serving, and a row's
        // kcal is simply the planned servings times `kcal`.
        r->servings = 1;
        r->nutrients = Nutrients({.kcal = kcal, .protein = 30, .fat = 20, .carbs = carbs, .fibre = fibre});
        // The flag marks a heading, so these four entries hold three real ingredients. The
        // shopping test counts on three lines per planned item.
        r->ingredients = {{false, QStringLiteral("2 cups spinach")},
                          {true, QStringLiteral("For the dressing")},
                          {false, QStringLiteral("1 lemon")},
                          {false, QStringLiteral("2 tbsp olive oil")}};
        state->saveCustomRecipe(r);
        return r;
    }
    // Null when the shown week has no card for `day`. The helpers below use the result without a
    // check, so they need a day of the shown week.
    PlannerDayCard* card(const QString& day) const
    {
        return screen->findChild<PlannerDayCard*>(QStringLiteral("plannerDay:") + day);
    }
    // The list follows the widget tree, and tests index it as the order in which a meal's items
    // were planned.
    QList<PlannerItemRow*> rows(const QString& day) const { return card(day)->findChildren<PlannerItemRow*>(); }
    // Picks the buttons by their visible text but returns their object names, which end in the
    // meal. A test can therefore count them and also see which meal lacks one.
    QStringList addButtons(const QString& day) const
    {
        QStringList out;
        for (QPushButton* add : card(day)->findChildren<QPushButton*>())
            if (add->text() == QStringLiteral("Add"))
                out.append(add->objectName());
        return out;
    }
    // A card without a projection label gives an empty string, so tests check for its absence with
    // isEmpty().
    QString projection(const QString& day) const
    {
        auto* label = card(day)->findChild<QLabel*>(QStringLiteral("plannerProjection"));
        return label ? label->text() : QString();
    }
    // Null means the card shows no banner, which is how tests read that a day is not flagged.
    InfoBanner* banner(const QString& day) const
    {
        return card(day)->findChild<InfoBanner*>(QStringLiteral("plannerDifference"));
    }
    // Works only on a day with at least one planned item, since other cards have no options
    // button. A failed ASSERT leaves just this helper, and the calling test runs on to its own
    // checks.
    void chooseDayOption(const QString& day, const QString& label)
    {
        MenuButton* menu = card(day)->optionsButton();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->toolTip(), QStringLiteral("Day options"));
        // The click has to return while the menu is still open, because the lines below read its
        // actions. A menu run with a blocking exec() would hang the test here.
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(menu->menu());
        bool found = false;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == label) {
                // trigger() runs the action but does not close the popup, so the menu is closed by
                // hand after the loop.
                action->trigger();
                found = true;
            }
        }
        // Without this check a reworded label would match nothing, and the helper would end
        // quietly with no action run.
        EXPECT_TRUE(found) << label.toStdString();
        menu->menu()->close();
        settle();
    }
    // Presses the day's "Add" of `meal` and returns the library it opens.
    RecipesScreen* pressAdd(const QString& day, const char* meal)
    {
        // The object name joins day and meal, as in "plannerAdd:2025-03-04:lunch". A meal that is
        // not active has no such button, and the caller gets null.
        auto* add = card(day)->findChild<QPushButton*>(QStringLiteral("plannerAdd:") + day + QLatin1Char(':') +
                                                       QLatin1String(meal));
        if (!add)
            return nullptr;
        QTest::mouseClick(add, Qt::LeftButton);
        settle();
        // The cast also gives null when the press opened some other screen, so one check by the
        // caller covers both failures.
        return qobject_cast<RecipesScreen*>(navigator->top());
    }
    // Opens the library's tile of `recipeId` and returns the detail it opens.
    RecipeDetailScreen* openTile(RecipesScreen* library, const QString& recipeId)
    {
        // The tile is looked up by recipe id, so tests need not know how the grid sorts its
        // recipes.
        const auto& shown = library->grid()->recipes();
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i]->id != recipeId)
                continue;
            // The tile is focused before it is asked for. tile() can still return null for an
            // index in range, hence the check.
            library->grid()->focusTile(i);
            RecipeCard* tile = library->grid()->tile(i);
            if (!tile)
                return nullptr;
            tile->click();
            settle();
            return qobject_cast<RecipeDetailScreen*>(navigator->top());
        }
        // Reached when the library does not list the recipe at all.
        return nullptr;
    }
    // The add-recipe sheet the detail's add button opens.
    AddRecipeSheet* openSheet(RecipeDetailScreen* detail)
    {
        QTest::mouseClick(detail->addButton(), Qt::LeftButton);
        settle();
        // The sheet is looked up through the window and not among the detail's children. Null
        // comes back when no sheet is open or when the top one holds something else.
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        return sheet ? sheet->findChild<AddRecipeSheet*>() : nullptr;
    }
    // The whole pick chain from the day's "Add" to the sheet's confirmation with `servings`.
    void planThroughPicker(const QString& day, const char* meal, const QString& recipeId, const QString& servings)
    {
        RecipesScreen* library = pressAdd(day, meal);
        ASSERT_TRUE(library);
        // The library has to know the day it picks for and be in its return-only mode, otherwise
        // the later steps would test a different flow from the planner's.
        ASSERT_TRUE(library->target());
        EXPECT_EQ(library->target()->date, day);
        EXPECT_TRUE(library->returnOnly());
        RecipeDetailScreen* detail = openTile(library, recipeId);
        ASSERT_TRUE(detail);
        AddRecipeSheet* sheet = openSheet(detail);
        ASSERT_TRUE(sheet);
        QLineEdit* line = sheet->servingsField()->lineEdit();
        // The field is emptied before typing. Otherwise the keys would join what it already holds:
        // a field with 1 in it could end up as 12.5 instead of 2.5.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, servings);
        settle();
        QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
        settle();
    }
    // Tests take the first and last titles as the first and last day of the week, so the cards
    // must be created in date order.
    QStringList cardTitles() const
    {
        QStringList out;
        for (PlannerDayCard* c : screen->findChildren<PlannerDayCard*>())
            out.append(c->title());
        return out;
    }
};

// Sunday is the edge that matters: Mar 9 still belongs to the week that began six days earlier on
// Mar 3, while Monday Mar 10 starts a new one. A week that began on Sunday would fail the first
// case.
TEST_F(PlannerScreenTest, TheCurrentWeekRunsFromItsMondayWhicheverDayItIs)
{
    struct Case {
        QDate today;
        QString first;
        QString last;
    };
    for (const Case& c :
         {Case{QDate(2025, 3, 9), QStringLiteral("Monday · Mar 3"), QStringLiteral("Sunday · Mar 9")},
          Case{QDate(2025, 3, 10), QStringLiteral("Monday · Mar 10"), QStringLiteral("Sunday · Mar 16")}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The clock is moved before open(), so the new screen is built with this case's date as
        // its today.
        clockTime = QDateTime(c.today, QTime(20, 0));
        open();
        EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("This week"));
        const QStringList titles = cardTitles();
        ASSERT_EQ(titles.size(), 7);
        EXPECT_EQ(titles.first(), c.first);
        EXPECT_EQ(titles.last(), c.last);
        screen->back();
        settle();
    }
}

// Seven days before Mar 3 is Feb 24, as February 2025 has 28 days, so the step back also crosses a
// month. The label changes from "This week" to a date once the shown week is another one, and
// changes back on return.
TEST_F(PlannerScreenTest, WeekButtonsMoveByWholeWeeksBothWays)
{
    open();
    QTest::mouseClick(screen->previousButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("Week of Feb 24, 2025"));
    EXPECT_EQ(cardTitles().first(), QStringLiteral("Monday · Feb 24"));
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("This week"));
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("Week of Mar 10, 2025"));
    // Neither direction has reached an end after these steps: a past week and a future one can
    // both still be opened from here.
    EXPECT_TRUE(screen->previousButton()->isEnabled());
    EXPECT_TRUE(screen->nextButton()->isEnabled());
}

// An empty day is a case of its own. Its 0 kcal would be 2,000 away from the target, far past the
// limit of 400, yet it must show no banner.
TEST_F(PlannerScreenTest, ADayWithoutPlansShowsOnlyItsMealsWithAddButtons)
{
    open();
    PlannerDayCard* day = card(monday);
    ASSERT_TRUE(day);
    EXPECT_EQ(addButtons(monday).size(), 4); // breakfast, lunch, dinner, snacks
    EXPECT_FALSE(day->optionsButton());
    EXPECT_TRUE(projection(monday).isEmpty());
    EXPECT_FALSE(banner(monday));
    EXPECT_TRUE(rows(monday).isEmpty());
}

// Kcal are servings times the recipe's figure, as in 1.25 × 400 = 500, with a comma for thousands.
// The singular belongs to exactly 1, so 0.5 reads "servings", and whole numbers carry no decimals.
TEST_F(PlannerScreenTest, RowsShowTheServingsAndTheirKcal)
{
    struct Case {
        double servings;
        double kcal;
        QString subtitle;
    };
    const QList<Case> cases{
        {1, 420, QStringLiteral("1 serving · 420 kcal")},        {0.5, 420, QStringLiteral("0.5 servings · 210 kcal")},
        {1.25, 400, QStringLiteral("1.25 servings · 500 kcal")}, {2, 420, QStringLiteral("2 servings · 840 kcal")},
        {1, 1240, QStringLiteral("1 serving · 1,240 kcal")},     {1.5, 420, QStringLiteral("1.5 servings · 630 kcal")}};
    for (int i = 0; i < cases.size(); ++i) {
        // Each case gets its own recipe, and all go to the same meal. Row i then belongs to case
        // i, and its title proves it.
        const Shared<Recipe> r = recipe(QStringLiteral("r%1").arg(i), cases[i].kcal);
        state->addPlan(monday, MealType::dinner, r->id, cases[i].servings);
    }
    open();
    const QList<PlannerItemRow*> shown = rows(monday);
    ASSERT_EQ(shown.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(shown[i]->title(), QStringLiteral("Recipe r%1").arg(i));
        EXPECT_EQ(shown[i]->subtitle(), cases[i].subtitle);
    }
}

// The kcal limit counts both ways: 2,450 is 450 off and flagged, 1,590 is 410 off and flagged,
// while 2,400 and 1,600 are exactly 400 off and pass. Net carbs count only upwards: 10 g against
// 25 g is fine, 30 g is just on the limit and 30.5 g is past it. The 27.6 g case needs some
// tolerance for rounding, as a bare comparison of doubles would flag it.
TEST_F(PlannerScreenTest, TheDayIsFlaggedOnlyStrictlyPastTheLimits)
{
    struct Case {
        double kcal;
        double carbs; // fibre 0, so these are the net carbs
        bool flagged;
        double netTarget = 25;
    };
    // kcal target 2,000 (20 % is 400), net-carb target 25 g (1.2 times is 30 g). With 23 g,
    // 1.2 × 23 in doubles falls just below 27.6, which is not past the limit.
    // The last case is the flagged day the banner's text is read from below.
    const QList<Case> cases{{2000, 27.6, false, 23}, {2000, 27.7, true, 23}, {2450, 10, true},  {2400, 10, false},
                            {1600, 10, false},       {1590, 10, true},       {2000, 30, false}, {2000, 30.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kcal << " kcal, " << c.carbs << " g of " << c.netTarget);
        Targets targets = state->targets();
        // Set again for each case, so the 23 g of the first two does not carry over to the later
        // ones.
        targets.netCarbs = c.netTarget;
        state->setTargets(targets);
        // The item of the case before has to go first, or its kcal would be added to this one's.
        for (const Shared<PlanItem>& item : state->planFor(monday))
            state->removePlan(*item);
        const Shared<Recipe> r = recipe(QStringLiteral("day"), c.kcal, c.carbs, 0);
        state->addPlan(monday, MealType::lunch, r->id, 1);
        open();
        EXPECT_EQ(banner(monday) != nullptr, c.flagged);
        screen->back();
        settle();
    }
    // The plan left by the last case is still there: 2,000 kcal and 30.5 g net carbs. The day is
    // thus flagged for its carbs alone, yet the text names both targets, and neither of the day's
    // own totals.
    Targets targets = state->targets();
    targets.netCarbs = 25;
    state->setTargets(targets);
    open();
    ASSERT_TRUE(banner(monday));
    EXPECT_FALSE(banner(monday)->isWarning());
    EXPECT_EQ(banner(monday)->text(), QStringLiteral("This day is quite different from your targets (2,000 kcal, 25 g "
                                                     "net carbs). That may be fine if you plan other foods too."));
}

// One serving of a and two of b: 600 + 2 × 500 = 1,600 kcal, protein 30 + 60 = 90, fat 20 + 40 =
// 60, carbs 12 + 16 = 28 and fibre 5 + 8 / 2 = 9. Net is 28 - 9 = 19. Items of different meals go
// into one sum.
TEST_F(PlannerScreenTest, TheProjectionAddsUpEveryPlannedItemOfTheDay)
{
    const Shared<Recipe> a = recipe(QStringLiteral("a"), 600, 12, 5);
    const Shared<Recipe> b = recipe(QStringLiteral("b"), 500, 8, 2);
    state->addPlan(monday, MealType::breakfast, a->id, 1);
    state->addPlan(monday, MealType::dinner, b->id, 2);
    open();
    EXPECT_EQ(projection(monday), QStringLiteral("Projected: 1,600 kcal · Protein 90 g · Fat 60 g · Carbs 28 g · "
                                                 "Fibre 9 g · Net 19 g"));
    EXPECT_TRUE(projection(tuesday).isEmpty());
}

TEST_F(PlannerScreenTest, AnItemOfAMealNoLongerActiveStillShowsAndCanBeRemoved)
{
    const Shared<Recipe> r = recipe(QStringLiteral("nuts"), 300);
    state->addPlan(monday, MealType::snack, r->id, 1);
    // Snacks are switched off after the item was planned, which leaves a plan for a meal the
    // profile no longer has. If the card listed active meals alone, the item would count without
    // being visible or removable.
    state->updateProfile([](Profile& p) { p.snacks = false; });
    open();
    const QStringList adds = addButtons(monday);
    EXPECT_EQ(adds.size(), 3);
    EXPECT_FALSE(adds.contains(QStringLiteral("plannerAdd:") + monday + QStringLiteral(":snack")));
    ASSERT_EQ(rows(monday).size(), 1);
    // Gathers the text of each label on the card, since the section heading is known here by its
    // wording alone.
    QStringList headings;
    for (QLabel* label : card(monday)->findChildren<QLabel*>())
        headings.append(label->text());
    EXPECT_TRUE(headings.contains(QStringLiteral("Snacks")));
    EXPECT_TRUE(projection(monday).startsWith(QStringLiteral("Projected: 300 kcal")));

    // This was the day's last item, so the card must fall back to its empty form, with the options
    // button gone as well.
    QTest::mouseClick(rows(monday).first()->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(state->planFor(monday).isEmpty());
    EXPECT_TRUE(rows(monday).isEmpty());
    EXPECT_FALSE(card(monday)->optionsButton());
}

// Both rows share recipe, day and meal, so removal has to go by the plan item. Matching by recipe
// id could take both, or the wrong one.
TEST_F(PlannerScreenTest, TheSameRecipeTwiceShowsTwoRowsRemovedOneByOne)
{
    const Shared<Recipe> r = recipe(QStringLiteral("eggs"), 350);
    state->addPlan(tuesday, MealType::breakfast, r->id, 1);
    state->addPlan(tuesday, MealType::breakfast, r->id, 2);
    open();
    ASSERT_EQ(rows(tuesday).size(), 2);
    // The id is copied before the click, because the row it is read from may not outlive the
    // removal.
    const QString kept = rows(tuesday).last()->item()->id;
    QTest::mouseClick(rows(tuesday).first()->removeButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(rows(tuesday).size(), 1);
    EXPECT_EQ(rows(tuesday).first()->item()->id, kept);
    EXPECT_EQ(rows(tuesday).first()->subtitle(), QStringLiteral("2 servings · 700 kcal"));
}

// Each case goes one step further into the chain before leaving: the library, the detail, then the
// open sheet closed in two ways. The steps back are shared, so each screen must return to the very
// one that opened it, and neither plan nor diary may change on the way.
TEST_F(PlannerScreenTest, BackingOutOfThePickerAtAnyPointPlansNothing)
{
    enum class Leave { library, detail, sheetDismissed, sheetEscape };
    const Shared<Recipe> r = recipe(QStringLiteral("soup"), 400);
    for (const Leave leave : {Leave::library, Leave::detail, Leave::sheetDismissed, Leave::sheetEscape}) {
        SCOPED_TRACE(static_cast<int>(leave));
        open();
        RecipesScreen* library = pressAdd(tuesday, "lunch");
        ASSERT_TRUE(library);
        if (leave != Leave::library) {
            RecipeDetailScreen* detail = openTile(library, r->id);
            ASSERT_TRUE(detail);
            if (leave != Leave::detail) {
                AddRecipeSheet* sheet = openSheet(detail);
                ASSERT_TRUE(sheet);
                // A dismissal from code and Escape pressed in the servings field must end the same
                // way. The key goes to the field, so it must not be swallowed there.
                if (leave == Leave::sheetDismissed)
                    BottomSheet::of(sheet)->dismiss();
                else
                    QTest::keyClick(sheet->servingsField()->lineEdit(), Qt::Key_Escape);
                settle();
                ASSERT_FALSE(BottomSheet::topOf(window.get()));
                EXPECT_EQ(navigator->top(), detail) << "a closed sheet leaves the detail open";
            }
            detail->back();
            settle();
        }
        // Compares the pointer, so it has to be the same library as before and not a new one of
        // the same kind.
        ASSERT_EQ(navigator->top(), library);
        library->back();
        settle();
        EXPECT_EQ(navigator->top(), screen);
        EXPECT_TRUE(state->plan.isEmpty());
        EXPECT_TRUE(state->entries.isEmpty());
        EXPECT_TRUE(rows(tuesday).isEmpty());
        screen->back();
        settle();
    }
}

TEST_F(PlannerScreenTest, ThePickChainPlansOneItemWithTheChosenServingsAndLogsNothing)
{
    const Shared<Recipe> soup = recipe(QStringLiteral("soup"), 400);
    // A second recipe in the library, so that picking the right tile depends on the id.
    recipe(QStringLiteral("salad"), 300);
    open();
    // 2.5 servings of 400 kcal make the 1,000 kcal that the row shows below.
    planThroughPicker(tuesday, "dinner", soup->id, QStringLiteral("2.5"));
    EXPECT_EQ(navigator->top(), screen) << "the detail and the library closed";
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    ASSERT_EQ(state->plan.size(), 1);
    const PlanItem& planned = *state->plan.first();
    EXPECT_EQ(planned.date, tuesday);
    EXPECT_EQ(planned.meal, MealType::dinner);
    EXPECT_EQ(planned.recipe, soup->id);
    EXPECT_EQ(planned.servings, 2.5);
    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_TRUE(toastShown().isEmpty()) << "planning says nothing";
    ASSERT_EQ(rows(tuesday).size(), 1);
    EXPECT_EQ(rows(tuesday).first()->subtitle(), QStringLiteral("2.5 servings · 1,000 kcal"));

    // The same recipe again, to another meal of the same day and to the same meal: one new
    // item each, the earlier ones untouched.
    planThroughPicker(tuesday, "breakfast", soup->id, QStringLiteral("1"));
    planThroughPicker(tuesday, "dinner", soup->id, QStringLiteral("0.5"));
    ASSERT_EQ(state->planFor(tuesday).size(), 3);
    // Collected as pairs and searched with contains(), so the test does not depend on the order of
    // the items. 2.5, 1.0 and 0.5 are exact in binary, which makes comparing them with == sound.
    QList<std::pair<MealType, double>> planned3;
    for (const Shared<PlanItem>& item : state->planFor(tuesday)) {
        EXPECT_EQ(item->recipe, soup->id);
        planned3.append({item->meal, item->servings});
    }
    EXPECT_TRUE(planned3.contains(std::pair{MealType::dinner, 2.5}));
    EXPECT_TRUE(planned3.contains(std::pair{MealType::breakfast, 1.0}));
    EXPECT_TRUE(planned3.contains(std::pair{MealType::dinner, 0.5}));
    EXPECT_EQ(rows(tuesday).size(), 3);
    EXPECT_TRUE(state->entries.isEmpty());
    EXPECT_TRUE(state->planFor(monday).isEmpty());
}

TEST_F(PlannerScreenTest, LoggingADayCountsTheEntriesAddedAndSkipsMissingRecipes)
{
    const Shared<Recipe> a = recipe(QStringLiteral("a"), 600);
    const Shared<Recipe> b = recipe(QStringLiteral("b"), 500);
    state->addPlan(monday, MealType::breakfast, a->id, 1);
    state->addPlan(monday, MealType::dinner, b->id, 1.5);
    // No recipe with this id was saved. The item stays in the plan, but it has no row and must be
    // neither logged nor counted.
    state->addPlan(monday, MealType::dinner, QStringLiteral("gone"), 1);
    state->addPlan(tuesday, MealType::lunch, a->id, 1);
    open();
    EXPECT_EQ(rows(monday).size(), 2); // the missing one has no row

    chooseDayOption(monday, QStringLiteral("Log this day to my diary"));
    EXPECT_EQ(toastShown(), QStringLiteral("2 planned items added to your diary."));
    // The entries are looked up under Monday: logging files them on the planned day and not on the
    // clock's Wednesday.
    const SharedList<DiaryEntry> logged = state->entriesFor(monday);
    ASSERT_EQ(logged.size(), 2);
    EXPECT_EQ(logged[1]->meal, MealType::dinner);
    EXPECT_EQ(logged[1]->quantity, 1.5);
    EXPECT_EQ(state->planFor(monday).size(), 3); // the plan stays

    // Tuesday has a single item, which checks the singular wording and that Monday's items are not
    // counted in.
    chooseDayOption(tuesday, QStringLiteral("Log this day to my diary"));
    EXPECT_EQ(toastShown(), QStringLiteral("1 planned item added to your diary."));
}

// With the page scrolled down, a day's options menu opens under its button and stays there:
// the click neither scrolls the page under the menu nor opens it away from the button.
TEST_F(PlannerScreenTest, TheDayMenuOpensAtItsButtonWhereverThePageStands)
{
    // Plans on four days make their cards taller and give Thursday the options button this test
    // needs. With the small window below, that card starts out beyond the view.
    const Shared<Recipe> a = recipe(QStringLiteral("a"), 600);
    const QString thursday = QStringLiteral("2025-03-06");
    for (const QString& day : {monday, tuesday, QStringLiteral("2025-03-05"), thursday})
        state->addPlan(day, MealType::lunch, a->id, 1);
    window->resize(700, 560);
    open();
    auto* body = screen->findChild<PageBody*>();
    ASSERT_TRUE(body);
    MenuButton* options = card(thursday)->optionsButton();
    ASSERT_TRUE(options);
    // The button in sight near the bottom, its card running on below the view.
    body->ensureWidgetVisible(options, 0, 0);
    settle();
    // The page must really have moved, or the checks on the scroll position and the menu's place
    // would pass without testing anything.
    const int scroll = body->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    // Kept in screen coordinates, the same as the menu's geometry, so the two can be compared
    // directly.
    const QRect place(options->mapToGlobal(QPoint(0, 0)), options->size());
    // The whole button is in view before the click, so nothing needs to scroll to reach it and a
    // later change of position would come from opening the menu.
    ASSERT_TRUE(body->viewport()->rect().contains(QRect(options->mapTo(body->viewport(), QPoint()), options->size())));
    QTest::mouseClick(options, Qt::LeftButton);
    settle();
    ASSERT_TRUE(options->menu());
    EXPECT_EQ(body->verticalScrollBar()->value(), scroll) << "the page stays where it was clicked";
    EXPECT_EQ(QRect(options->mapToGlobal(QPoint(0, 0)), options->size()), place);
    // Under the button, or above it where the screen has no room below.
    const QRect menu = options->menu()->geometry();
    // QRect::bottom() is the last row inside the rectangle. A button at top 100 with height 30
    // ends at 129, so a menu touching it from below starts at 130, and one above it ends at 99.
    EXPECT_TRUE(menu.top() == place.bottom() + 1 || menu.bottom() == place.top() - 1)
        << "the menu at " << menu.top() << "-" << menu.bottom() << ", its button at " << place.top() << "-"
        << place.bottom();
    EXPECT_EQ(menu.right(), place.right());
    options->menu()->close();
    settle();
}

// Monday gives 3 lines for each of its two items with a recipe, which makes 6. The second has 2
// servings and still adds 3 lines, headings are left out, and the same ingredients are not merged
// into one entry.
TEST_F(PlannerScreenTest, ShoppingForADayAddsEveryExistingRecipesLinesAndSaysHowMany)
{
    const Shared<Recipe> a = recipe(QStringLiteral("a"), 600);
    state->addPlan(monday, MealType::lunch, a->id, 1);
    state->addPlan(monday, MealType::snack, a->id, 2);
    state->addPlan(monday, MealType::dinner, QStringLiteral("gone"), 1);
    state->addPlan(tuesday, MealType::dinner, QStringLiteral("gone"), 1);
    open();
    chooseDayOption(monday, QStringLiteral("Add ingredients to shopping list"));
    EXPECT_EQ(toastShown(), QStringLiteral("6 ingredients added to your shopping list."));
    EXPECT_EQ(state->shopping.size(), 6);

    // Only a missing recipe: the menu still shows, and nothing is added.
    ASSERT_TRUE(card(tuesday)->optionsButton());
    chooseDayOption(tuesday, QStringLiteral("Add ingredients to shopping list"));
    EXPECT_EQ(toastShown(), QStringLiteral("0 ingredients added to your shopping list."));
    EXPECT_EQ(state->shopping.size(), 6);

    // One line is said the same way.
    const Shared<Recipe> single = recipe(QStringLiteral("single"), 200);
    // The recipe is changed after its first save, so it is saved again below. The plan is also
    // added while the screen is open, and the card has to gain its options button without
    // reopening.
    single->ingredients = {{false, QStringLiteral("1 avocado")}};
    state->saveCustomRecipe(single);
    state->addPlan(QStringLiteral("2025-03-06"), MealType::lunch, single->id, 1);
    settle();
    chooseDayOption(QStringLiteral("2025-03-06"), QStringLiteral("Add ingredients to shopping list"));
    EXPECT_EQ(toastShown(), QStringLiteral("1 ingredients added to your shopping list."));
    EXPECT_EQ(state->shopping.size(), 7);
}

TEST_F(PlannerScreenTest, ARowOpensItsRecipe)
{
    const Shared<Recipe> r = recipe(QStringLiteral("soup"), 400);
    state->addPlan(monday, MealType::lunch, r->id, 1);
    open();
    // mouseClick() without a position hits the middle of the row, away from its remove button.
    QTest::mouseClick(rows(monday).first(), Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe()->id, r->id);
}

TEST_F(PlannerScreenTest, TheKeyboardReachesAndPressesTheControls)
{
    open();
    screen->nextButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->nextButton(), Qt::Key_Space);
    settle();
    EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("Week of Mar 10, 2025"));
    // Changing the week must not cost the button its focus, or a keyboard user would have to find
    // it again for each step.
    EXPECT_TRUE(screen->nextButton()->hasFocus());
    QTest::keyClick(screen->nextButton(), Qt::Key_Return);
    settle();
    EXPECT_EQ(screen->weekLabel()->text(), QStringLiteral("Week of Mar 17, 2025"));

    // Tab from the week row reaches the first day's "Add".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The card reached belongs to the week now shown, Mar 17, so the tab order has to follow the
    // cards built after the two presses.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), QStringLiteral("plannerAdd:2025-03-17:breakfast"));
}

// Tab leads from a row to its own remove button. Space there removes that item alone, and the one
// left reads 2 × 400 = 800 kcal.
TEST_F(PlannerScreenTest, RowsAndTheirRemoveButtonsWorkFromTheKeyboard)
{
    const Shared<Recipe> r = recipe(QStringLiteral("soup"), 400);
    state->addPlan(monday, MealType::lunch, r->id, 1);
    state->addPlan(monday, MealType::lunch, r->id, 2);
    open();
    // Good until the removal below; from then on the rows are looked up again.
    PlannerItemRow* first = rows(monday).first();
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first->removeButton());
    QTest::keyClick(first->removeButton(), Qt::Key_Space);
    settle();
    ASSERT_EQ(rows(monday).size(), 1);
    EXPECT_EQ(rows(monday).first()->subtitle(), QStringLiteral("2 servings · 800 kcal"));
    // The focus stays on the day rather than falling out of the page.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(card(monday)->isAncestorOf(QApplication::focusWidget()));

    rows(monday).first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rows(monday).first(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(qobject_cast<RecipeDetailScreen*>(navigator->top()));
}

// Monday comes to 800 × 2.5 = 2,000 kcal and 7 × 2.5 = 17.5 g net carbs, so it has no banner.
// Tuesday comes to 2,480 kcal and 54 g, past both limits. The pictures thus show a day of each
// kind.
TEST_F(PlannerScreenTest, Pictures)
{
    const Shared<Recipe> a = recipe(QStringLiteral("a"), 800, 12, 5);
    const Shared<Recipe> b = recipe(QStringLiteral("b"), 1240, 30, 3);
    // A name too long for a narrow row, to show how the layout copes. recipe() has already saved
    // the short one, hence the second save.
    b->name = QStringLiteral("Slow-Roasted Pork Shoulder with Garlic Butter Green Beans and Cauliflower Mash");
    state->saveCustomRecipe(b);
    state->addPlan(monday, MealType::breakfast, a->id, 1);
    state->addPlan(monday, MealType::dinner, a->id, 1.5);
    state->addPlan(tuesday, MealType::lunch, b->id, 2);
    // Each width gets its own window and screen, so the second picture is a fresh layout and not a
    // resized one.
    for (const int width : {1200, 600}) {
        openWindow({width, 1400});
        open();
        saveScreen(window.get(), QStringLiteral("planner_week_%1").arg(width));
        EXPECT_TRUE(banner(tuesday));
        EXPECT_FALSE(banner(monday));
    }
}

} // namespace

// The search page over a real state: the idle and empty states, the five lists and their
// limits, word and phrase matching, the estimates, what each result opens, the focus and
// the tab order, and rows kept between keystrokes.
#include "ui/search/search_screen.h"

#include "data/content/articles.h"
#include "data/content/substitutions.h"
#include "domain/models/diary_entry.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/search_field.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/exercise/exercise_form.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/learn/article_screen.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/search/search_section.h"

#include "ui/recipes_library_fixture.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace {

using Section = SearchScreen::Section;

// Drives the search page with keys and clicks and reads the results back from its sections. The
// helpers that send input finish with settle(), so the page has dealt with it before anything is
// read; a test that sends keys or sets the text itself has to call settle() too.
class SearchScreenTest : public RecipesLibraryTest {
protected:
    SearchScreen* screen = nullptr;

    // Has to come before the helpers that read `screen`, which is null until then. A second call
    // points `screen` at a new page, so the old one should be closed first.
    void open()
    {
        screen = new SearchScreen;
        navigator->push(screen);
        settle();
    }
    // Clears the field and then presses one key per character, so the page goes through an empty
    // query and each prefix of the text. Tests that need a single change of query call setText
    // instead.
    void type(const QString& text)
    {
        screen->searchField()->setFocus();
        screen->searchField()->clear();
        QTest::keyClicks(screen->searchField(), text);
        settle();
    }
    // Follows the order of rows(), which holds the rows in use. Rows hidden for later use are in
    // spareRows() and do not count here.
    QStringList titles(Section which) const
    {
        QStringList out;
        for (ListRow* row : screen->section(which)->rows())
            out.append(row->title());
        return out;
    }
    // Which of the page's parts are shown: "idle", "none", or the titles of the shown sections.
    QStringList shownParts() const
    {
        // The order is fixed: idle, none, then the sections as listed below. Comparing with a list
        // of one name therefore also checks that the other parts are hidden.
        QStringList out;
        if (screen->idleState()->isVisible())
            out.append(QStringLiteral("idle"));
        if (screen->noResultsState()->isVisible())
            out.append(QStringLiteral("none"));
        const std::vector<std::pair<Section, QString>> sections{{Section::recipes, QStringLiteral("recipes")},
                                                                {Section::foods, QStringLiteral("foods")},
                                                                {Section::exercises, QStringLiteral("exercises")},
                                                                {Section::articles, QStringLiteral("articles")},
                                                                {Section::substitutions, QStringLiteral("swaps")}};
        for (const auto& section : sections)
            if (screen->section(section.first)->isVisible())
                out.append(section.second);
        return out;
    }
    // The first chip whose text contains the label is clicked, and the return ends the search
    // there. Leaving the loop means that no chip matched, which fails the test but does not stop
    // it.
    void clickChip(const QString& label)
    {
        FilterChips* chips = screen->mealChips();
        for (int i = 0; i < chips->count(); ++i)
            if (chips->chip(i)->text().contains(label))
                return click(chips->chip(i));
        ADD_FAILURE() << "no chip " << label.toStdString();
    }
    // The nutrients are those of the basis, and basisGrams is 100 whatever the label says, "1
    // serving" and "1 bar" included. The id is made from the name, so two foods in one test need
    // different names.
    Shared<Food> food(const QString& name, double kcal, double carbs, double fibre, const QString& basisLabel)
    {
        auto f = std::make_shared<Food>();
        f->id = QStringLiteral("f:") + name;
        f->name = name;
        f->basis = Nutrients({.kcal = kcal, .protein = 5, .fat = 3, .carbs = carbs, .fibre = fibre});
        f->basisLabel = basisLabel;
        f->basisGrams = 100;
        state->saveCustomFood(f);
        return f;
    }
    // ASSERT_TRUE returns from this function only. After a null row the calling test goes on, so
    // it has to check for itself what was opened.
    static void tap(ListRow* row)
    {
        ASSERT_TRUE(row);
        QTest::mouseClick(row, Qt::LeftButton);
        settle();
    }
    // Tab from the field must stop at the filters, the chips, then each shown result row.
    void expectTabOrder()
    {
        // Substitution rows are left out of the stops because they take no focus.
        QList<QWidget*> expected{screen->searchField(), screen->filtersButton()};
        for (int i = 0; i < screen->mealChips()->count(); ++i)
            expected.append(screen->mealChips()->chip(i));
        for (Section s : {Section::recipes, Section::foods, Section::exercises, Section::articles})
            for (ListRow* row : screen->section(s)->rows())
                expected.append(row);
        screen->searchField()->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // The key goes to whichever widget has the focus now, so the walk follows the real
            // focus chain and ends at the first stop that differs.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), expected[i]) << "stop " << i;
        }
        // One Tab past the last result. Where the focus lands is left open, even nowhere, as long
        // as it is not another row of this page, such as a hidden spare one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        EXPECT_FALSE(qobject_cast<ListRow*>(next) && screen->isAncestorOf(next))
            << "no row after the last shown result takes the focus: "
            << (next ? next->objectName().toStdString() : "none");
        screen->searchField()->setFocus();
        screen->searchField()->end(false); // typing goes on at the end, nothing selected
    }
    // Every object assistive technology can reach from the window.
    QSet<QObject*> accessibleObjects() const
    {
        // Walks the accessible tree with a list of nodes still to visit. Null children are
        // skipped, and so is an object already found, which keeps the walk finite if a node can be
        // reached twice.
        QSet<QObject*> found;
        QList<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(window.get())};
        while (!todo.isEmpty()) {
            QAccessibleInterface* node = todo.takeLast();
            if (!node || found.contains(node->object()))
                continue;
            found.insert(node->object());
            for (int i = 0; i < node->childCount(); ++i)
                todo.append(node->child(i));
        }
        return found;
    }
    // Positions in articles(), in list order, of those whose search text holds `text` as one
    // unbroken phrase. The comparison minds upper and lower case, so callers pass lower case.
    // Tests use this as their own reckoning of what the page should list.
    static QList<qsizetype> articlesHolding(const QString& text)
    {
        QList<qsizetype> found;
        for (qsizetype i = 0; i < articles().size(); ++i)
            if (articles()[i].searchText().contains(text))
                found.append(i);
        return found;
    }
};

TEST_F(SearchScreenTest, OpensEmptyWithTheFieldFocusedAndOnlySearchEverything)
{
    open();
    EXPECT_EQ(screen->title(), "Search");
    EXPECT_EQ(screen->searchField()->placeholderText(), "Recipes, foods, ingredients, exercises, articles");
    EXPECT_EQ(screen->filtersButton()->toolTip(), "Recipe filters");
    EXPECT_FALSE(screen->filtersButton()->badgeShown());
    EXPECT_EQ(QApplication::focusWidget(), screen->searchField());
    // A recipe saved while the page is open must not bring up a list, as there is still no query,
    // chip or filter.
    addRecipe({.name = QStringLiteral("Beef Stew"), .tags = {QStringLiteral("Dinner")}});
    settle();
    EXPECT_EQ(shownParts(), QStringList{"idle"});
    EXPECT_TRUE(screen->mealChips()->value().isEmpty());

    type(QStringLiteral("   "));
    EXPECT_EQ(shownParts(), QStringList{"idle"}) << "blanks alone search for nothing";
}

TEST_F(SearchScreenTest, AMealChipAloneListsTwelveOfItsRecipesByNameAndNothingElse)
{
    // Saved from 15 down to 1, so the order of saving is the reverse of the order by name. The
    // page must sort before it cuts: the first twelve saved are 15 to 04, while 01 to 12 are
    // expected. The leading zero makes order by text the same as order by number.
    for (int i = 15; i >= 1; --i)
        addRecipe({.name = QStringLiteral("Dinner %1").arg(i, 2, 10, QLatin1Char('0')), .tags = {"Dinner"}});
    addRecipe({.name = QStringLiteral("Another Lunch"), .tags = {"Lunch"}});
    open();
    clickChip(QStringLiteral("Dinner"));
    EXPECT_EQ(screen->filter().category, "Dinner");
    // The chips report numbers, 2 for Dinner and 1 for Lunch. The list holds a single number after
    // the second click too, since a new choice replaces the old one.
    EXPECT_EQ(screen->mealChips()->value(), QList<int>{2});
    QStringList expected;
    for (int i = 1; i <= SearchScreen::recipeLimit; ++i)
        expected.append(QStringLiteral("Dinner %1").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(titles(Section::recipes), expected);
    EXPECT_EQ(shownParts(), QStringList{"recipes"});
    EXPECT_FALSE(screen->filtersButton()->badgeShown()) << "a category is not an advanced filter";

    clickChip(QStringLiteral("Lunch"));
    EXPECT_EQ(titles(Section::recipes), QStringList{"Another Lunch"}) << "one chip at a time";
    EXPECT_EQ(screen->mealChips()->value(), QList<int>{1});
    // Clicking the chosen chip again clears the category. With no query or filter left, the page
    // goes back to its idle state.
    clickChip(QStringLiteral("Lunch"));
    EXPECT_FALSE(screen->filter().category);
    EXPECT_EQ(shownParts(), QStringList{"idle"});
}

TEST_F(SearchScreenTest, EachListStopsAtItsLimitAndExercisesHaveNone)
{
    // Thirty recipes match where twelve may be shown, so the list has to be cut. These two lists
    // are checked by count alone; which entries remain is checked for the built-in lists below.
    for (int i = 0; i < 30; ++i)
        addRecipe({.name = QStringLiteral("Zest bowl %1").arg(i)});
    for (int i = 0; i < 20; ++i)
        food(QStringLiteral("Zest bar %1").arg(i), 100, 10, 2, QStringLiteral("100 g"));
    open();
    type(QStringLiteral("zest"));
    EXPECT_EQ(titles(Section::recipes).size(), SearchScreen::recipeLimit);
    EXPECT_EQ(titles(Section::foods).size(), SearchScreen::foodLimit);

    // The built-in lists: a query that finds more than the limit shows the first ones, in order.
    struct Case {
        QString query;
        Section section;
        int limit;
    };
    for (const Case& c : {Case{QStringLiteral("carb"), Section::articles, SearchScreen::articleLimit},
                          Case{QStringLiteral("a"), Section::substitutions, SearchScreen::substitutionLimit}}) {
        // Worked out from the built-in content instead of written down, so the content can be
        // edited freely as long as more entries than the limit still match.
        QStringList all;
        if (c.section == Section::articles) {
            for (qsizetype i : articlesHolding(c.query))
                all.append(articles()[i].title);
        } else {
            // The text searched is both names joined by a space, in lower case: "rice cauliflower
            // rice" for Rice and Cauliflower rice. The arrow belongs to the row's title and is no
            // part of the match.
            for (const Substitution& swap : substitutions())
                if ((swap.from + QLatin1Char(' ') + swap.to).toLower().contains(c.query))
                    all.append(swap.from + QStringLiteral(" → ") + swap.to);
        }
        ASSERT_GT(all.size(), c.limit) << c.query.toStdString();
        type(c.query);
        EXPECT_EQ(titles(c.section), all.mid(0, c.limit)) << c.query.toStdString();
    }

    // Added with Trail before Fell, so that Fell coming last shows that own types keep the order
    // in which they were added. By name, Fell would come before Trail.
    state->addCustomExerciseType(QStringLiteral("Trail running"));
    state->addCustomExerciseType(QStringLiteral("Fell running"));
    type(QStringLiteral("ing"));
    QStringList exercises;
    for (const QString& name : state->exerciseTypeNames())
        if (name.toLower().contains(QStringLiteral("ing")))
            exercises.append(name);
    // Exercises have no limit to compare with. A list longer than two of the other limits put
    // together makes it plain that none of those is applied.
    ASSERT_GT(exercises.size(), SearchScreen::substitutionLimit + SearchScreen::articleLimit);
    EXPECT_EQ(titles(Section::exercises), exercises);
    EXPECT_EQ(exercises.last(), "Fell running") << "own types after the built-in ones";
}

TEST_F(SearchScreenTest, RecipesAndFoodsMatchWordByWordTheOthersMatchThePhrase)
{
    // The first recipe has "blood" in its name and "sugar" only in its ingredient, so it is found
    // when each word may match in a different place. Orange Tart has neither word. The food holds
    // both, but in the other order and apart.
    addRecipe({.name = QStringLiteral("Blood Orange Tart"), .ingredient = QStringLiteral("2 tbsp sugar")});
    addRecipe({.name = QStringLiteral("Orange Tart")});
    food(QStringLiteral("Sugar syrup, blood orange"), 50, 12, 0, QStringLiteral("1 tbsp"));
    open();
    const QList<qsizetype> phrase = articlesHolding(QStringLiteral("blood sugar"));
    QStringList phraseTitles;
    for (qsizetype i : phrase)
        phraseTitles.append(articles()[i].title);
    // These articles hold both words but never side by side. Matching by word would list them and
    // matching by phrase must not, so without at least one of them the test could not tell the two
    // ways apart.
    QStringList apart;
    for (const Article& article : articles()) {
        const QString text = article.searchText();
        if (text.contains(QStringLiteral("blood")) && text.contains(QStringLiteral("sugar")) &&
            !text.contains(QStringLiteral("blood sugar")))
            apart.append(article.title);
    }
    ASSERT_FALSE(phraseTitles.isEmpty());
    ASSERT_FALSE(apart.isEmpty()) << "an article holding both words apart";

    // The second spelling adds blanks and capitals and must give the very same results as the
    // first.
    for (const QString& query : {QStringLiteral("blood sugar"), QStringLiteral("  BLOOD Sugar ")}) {
        type(query);
        EXPECT_EQ(titles(Section::recipes), QStringList{"Blood Orange Tart"}) << query.toStdString();
        EXPECT_EQ(titles(Section::foods), QStringList{"Sugar syrup, blood orange"}) << query.toStdString();
        EXPECT_EQ(titles(Section::articles), phraseTitles.mid(0, SearchScreen::articleLimit)) << query.toStdString();
        for (const QString& title : apart)
            EXPECT_FALSE(titles(Section::articles).contains(title)) << title.toStdString();
        EXPECT_EQ(screen->filter().query, "blood sugar") << "trimmed and in lower case";
    }

    type(QStringLiteral("sugar blood"));
    EXPECT_EQ(titles(Section::recipes), QStringList{"Blood Orange Tart"});
    EXPECT_TRUE(titles(Section::articles).isEmpty()) << "the words in another order are another phrase";
}

TEST_F(SearchScreenTest, FoodsShowTheirBasisAndNetCarbsExercisesTheirEstimate)
{
    // The weight goes into each exercise estimate, so it is fixed before any line is compared.
    state->updateProfile([](Profile& p) { p.currentWeightKg = 72; });
    state->addCustomExerciseType(QStringLiteral("Salsa"));
    // Net carbs are carbs less fibre: 2.4 - 1 gives 1.4 g here, and 6 - 2 gives 4 g for the bar.
    // The bar's 1110 kcal also shows the thousands separator.
    food(QStringLiteral("Kale chips"), 23, 2.4, 1, QStringLiteral("100 g"));
    food(QStringLiteral("Kale bar"), 1110, 6, 2, QStringLiteral("1 serving"));
    open();

    type(QStringLiteral("kale"));
    QStringList lines;
    for (ListRow* row : screen->section(Section::foods)->rows())
        lines.append(row->title() + QStringLiteral(": ") + row->subtitle());
    lines.sort(); // in the ranking's order; the lines are what counts here
    EXPECT_EQ(lines, (QStringList{"Kale bar: Per 1 serving: 1,110 kcal · Net 4 g",
                                  "Kale chips: Per 100 g: 23 kcal · Net 1.4 g"}));

    struct Case {
        QString query;
        QString name;
        QString line;
    };
    // The estimate is MET × weight in kg × hours. For 72 kg and half an hour, 2.5 gives 90 kcal
    // and 4.5 gives 162. Salsa is the user's own type and gets the same figure as Other.
    for (const Case& c :
         {Case{"yoga", "Yoga", "About 90 kcal in 30 min at moderate intensity (estimate)"},     // 2.5 MET
          Case{"SALSA", "Salsa", "About 162 kcal in 30 min at moderate intensity (estimate)"},  // Other: 4.5
          Case{"other", "Other", "About 162 kcal in 30 min at moderate intensity (estimate)"}}) // itself
    {
        type(c.query);
        ASSERT_EQ(titles(Section::exercises), QStringList{c.name}) << c.query.toStdString();
        EXPECT_EQ(screen->section(Section::exercises)->rows().first()->subtitle(), c.line);
    }

    // The page stays open, so the new weight has to reach it there. At 80 kg, 3.5 MET for half an
    // hour is 140 kcal; the old 72 kg would give 126.
    state->updateProfile([](Profile& p) { p.currentWeightKg = 80; });
    type(QStringLiteral("walking"));
    ASSERT_EQ(titles(Section::exercises), QStringList{"Walking"});
    EXPECT_EQ(screen->section(Section::exercises)->rows().first()->subtitle(),
              "About 140 kcal in 30 min at moderate intensity (estimate)");
}

TEST_F(SearchScreenTest, NothingFoundWithAFilterSetSaysNoResultsAndKeepsTheBadge)
{
    addRecipe({.name = QStringLiteral("Lean Bowl"), .protein = 40});
    addRecipe({.name = QStringLiteral("Light Bowl"), .protein = 5});
    open();
    click(screen->filtersButton());
    BottomSheet* sheet = BottomSheet::topOf(window.get());
    ASSERT_TRUE(sheet);
    auto* filters = sheet->findChild<RecipeFilterSheet*>();
    ASSERT_TRUE(filters);
    // Halves whatever value the slider starts at, so that start must not be zero. The minimum it
    // sets has to lie above the 5 of Light Bowl and no higher than the 40 of Lean Bowl for the
    // checks below to hold.
    filters->slider(1)->slider()->setValue(filters->slider(1)->slider()->value() / 2); // minimum protein
    settle();
    // The sheet is still open here: the page takes on the filter as the slider moves, without
    // waiting for the sheet to close.
    ASSERT_TRUE(screen->filter().minProtein);
    EXPECT_TRUE(screen->filtersButton()->badgeShown());
    EXPECT_EQ(shownParts(), QStringList{"recipes"}) << "a filter alone fills only the recipes";
    EXPECT_EQ(titles(Section::recipes), QStringList{"Lean Bowl"});
    QTest::keyClick(sheet, Qt::Key_Escape);
    settle();

    type(QStringLiteral("xyzzy"));
    EXPECT_EQ(shownParts(), QStringList{"none"});
    EXPECT_TRUE(screen->filtersButton()->badgeShown());
    EXPECT_TRUE(screen->filter().minProtein) << "closing the sheet keeps the filter";

    window->resize(1200, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("search_no_results_1200"));
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("search_no_results_600"));
}

TEST_F(SearchScreenTest, EachKindOfResultOpensItsOwnScreen)
{
    // One query finds a recipe, an exercise and a food, so three kinds of result are opened from
    // the same search. Nothing is typed in between, which means that the page must still have its
    // results after each opened screen is closed.
    const Shared<Recipe> recipe = addRecipe({.name = QStringLiteral("Swim Salad")});
    food(QStringLiteral("Swim snack"), 120, 10, 2, QStringLiteral("1 bar"));
    open();
    type(QStringLiteral("swim"));
    ASSERT_EQ(titles(Section::exercises), QStringList{"Swimming"});

    tap(screen->section(Section::recipes)->rows().first());
    auto* detail = dynamic_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe(), recipe);
    detail->back();
    settle();

    tap(screen->section(Section::exercises)->rows().first());
    auto* exercise = dynamic_cast<ExerciseForm*>(navigator->top());
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->day(), "2025-03-05");
    EXPECT_NE(exercise->type(), "Swimming") << "the type is not passed on";
    exercise->back();
    settle();

    tap(screen->section(Section::foods)->rows().first());
    BottomSheet* sheet = BottomSheet::topOf(window.get());
    ASSERT_TRUE(sheet);
    auto* form = sheet->findChild<FoodQuantityForm*>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->meal(), MealType::snack);
    // Confirming is part of the check: the food has to end up as one entry under the meal the form
    // offered, on the same day that the exercise form was given above.
    click(form->confirmButton());
    const auto snacks = state->entriesForMeal(QStringLiteral("2025-03-05"), MealType::snack);
    ASSERT_EQ(snacks.size(), 1);
    EXPECT_EQ(snacks.first()->name, "Swim snack");

    const QList<qsizetype> found = articlesHolding(QStringLiteral("protein"));
    ASSERT_FALSE(found.isEmpty());
    type(QStringLiteral("protein"));
    tap(screen->section(Section::articles)->rows().first());
    auto* article = dynamic_cast<ArticleScreen*>(navigator->top());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->title(), articles()[found.first()].title);
    article->back();
    settle();

    // Taken from the list itself, so at least one substitution is sure to match, whatever the list
    // holds.
    type(substitutions().first().from.toLower());
    ASSERT_FALSE(screen->section(Section::substitutions)->isEmpty());
    ListRow* swap = screen->section(Section::substitutions)->rows().first();
    EXPECT_EQ(swap->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(swap, Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator->top(), screen) << "a substitution opens nothing";
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
}

TEST_F(SearchScreenTest, TabRunsFieldFiltersChipsThenResultsAndKeptRowsStayPut)
{
    addRecipe({.name = QStringLiteral("Egg Cups")});
    addRecipe({.name = QStringLiteral("Eggplant Bake")});
    food(QStringLiteral("Egg, boiled"), 155, 1.1, 0, QStringLiteral("100 g"));
    open();
    // Qt tabs through widgets in the order they were made unless told otherwise, and a kept row
    // holds its old place in that chain. Here Egg Cups comes back above the kept row, so the order
    // on the page and the order of making can differ.
    type(QStringLiteral("eggplant"));
    for (int i = 0; i < 5; ++i) // back to "egg", keeping the row of Eggplant Bake: rows made later
        QTest::keyClick(screen->searchField(), Qt::Key_Backspace); // must still follow in order
    settle();
    ASSERT_EQ(titles(Section::recipes), (QStringList{"Egg Cups", "Eggplant Bake"}));
    expectTabOrder();

    // A QPointer turns null when its widget is destroyed. This lets the test tell a hidden row
    // from a deleted one without touching freed memory.
    QPointer<ListRow> kept = screen->section(Section::recipes)->rows().last();
    QPointer<ListRow> dropped = screen->section(Section::recipes)->rows().first();
    // Checked while the row is shown, so that its absence further down can be put down to the
    // hiding.
    ASSERT_TRUE(accessibleObjects().contains(dropped.data()));
    // The tab order check left the cursor at the end with nothing selected, so this letter makes
    // "eggp", which fits Eggplant Bake and not Egg Cups.
    QTest::keyClicks(screen->searchField(), QStringLiteral("p"));
    settle();
    EXPECT_EQ(titles(Section::recipes), QStringList{"Eggplant Bake"});
    EXPECT_EQ(screen->section(Section::recipes)->rows().first(), kept.data()) << "a row that stays is kept";
    ASSERT_FALSE(dropped.isNull()) << "a row that goes waits for a longer list";
    EXPECT_TRUE(dropped->isHidden());
    EXPECT_EQ(screen->section(Section::recipes)->spareRows(), QList<ListRow*>{dropped.data()});
    expectTabOrder();
    const QSet<QObject*> reachable = accessibleObjects();
    EXPECT_TRUE(reachable.contains(kept.data()));
    EXPECT_FALSE(reachable.contains(dropped.data())) << "assistive technology does not read a hidden row";

    // Two presses take "eggp" down to "eg", which both recipe names still contain.
    for (int i = 0; i < 2; ++i) // back to "egg": the hidden row shows Egg Cups again
        QTest::keyClick(screen->searchField(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(titles(Section::recipes), (QStringList{"Egg Cups", "Eggplant Bake"}));
    EXPECT_EQ(screen->section(Section::recipes)->rows().first(), dropped.data());
    EXPECT_TRUE(dropped->isVisible());
    EXPECT_TRUE(accessibleObjects().contains(dropped.data()));
    expectTabOrder();

    state->updateProfile([](Profile& p) { p.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf; });
    settle();
    // Null pointers mean that the old widgets were destroyed, the spare ones included, and not
    // just hidden. The titles are the same as before and would not show that by themselves.
    EXPECT_TRUE(kept.isNull()) << "a change of the state builds the rows afresh";
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(titles(Section::recipes), (QStringList{"Egg Cups", "Eggplant Bake"}));
}

TEST_F(SearchScreenTest, HiddenRowsShownAgainShowAndOpenTheirNewResults)
{
    // The protein values differ so that the accessible name of a row tells which recipe's figures
    // it carries.
    const Shared<Recipe> cups = addRecipe({.name = QStringLiteral("Egg Cups"), .protein = 12});
    const Shared<Recipe> bake = addRecipe({.name = QStringLiteral("Eggplant Bake"), .protein = 4});
    addRecipe({.name = QStringLiteral("Tofu Bowl"), .protein = 31});
    open();
    type(QStringLiteral("egg"));
    ASSERT_EQ(titles(Section::recipes), (QStringList{"Egg Cups", "Eggplant Bake"}));
    const QList<ListRow*> before = screen->section(Section::recipes)->rows();

    // Eggplant Bake alone (the row of Egg Cups hidden), Tofu Bowl in Eggplant Bake's row, then
    // both egg recipes again: each row now shows the other one than at first.
    const auto edit = [this](const QString& text) { // one edit, no empty field between
        screen->searchField()->setText(text);
        settle();
    };
    edit(QStringLiteral("eggp"));
    ASSERT_EQ(titles(Section::recipes), QStringList{"Eggplant Bake"});
    edit(QStringLiteral("tofu"));
    ASSERT_EQ(titles(Section::recipes), QStringList{"Tofu Bowl"});
    edit(QStringLiteral("egg"));
    ASSERT_EQ(titles(Section::recipes), (QStringList{"Egg Cups", "Eggplant Bake"}));
    const QList<ListRow*> after = screen->section(Section::recipes)->rows();
    // Sets leave the order aside: the same two widgets are in use, whatever each of them shows.
    // The next check settles which is which.
    EXPECT_EQ(QSet<ListRow*>(after.begin(), after.end()), QSet<ListRow*>(before.begin(), before.end()))
        << "no row was made";
    // At "eggp" before[0] is hidden and before[1] stays with Eggplant Bake. At "tofu" before[1]
    // turns to Tofu Bowl, and at "egg" it takes the first result, Egg Cups. The hidden before[0]
    // then comes back for Eggplant Bake.
    EXPECT_EQ(after, (QList<ListRow*>{before[1], before[0]}));

    const std::vector<std::pair<Shared<Recipe>, QString>> shown{{cups, QStringLiteral("protein 12 g")},
                                                                {bake, QStringLiteral("protein 4 g")}};
    for (qsizetype i = 0; i < 2; ++i) {
        ListRow* row = after[i];
        const auto& [recipe, protein] = shown[size_t(i)];
        EXPECT_EQ(row->objectName(), QStringLiteral("recipeRow:") + recipe->id);
        EXPECT_TRUE(row->accessibleName().startsWith(recipe->name + QStringLiteral(", ")))
            << row->accessibleName().toStdString();
        EXPECT_TRUE(row->accessibleName().contains(protein)) << row->accessibleName().toStdString();
        // A row that was hidden has to be laid out again before it is any use; the tap below aims
        // at its middle.
        EXPECT_GT(row->height(), 0);
        tap(row);
        auto* detail = dynamic_cast<RecipeDetailScreen*>(navigator->top());
        ASSERT_TRUE(detail) << i;
        EXPECT_EQ(detail->recipe(), recipe) << "a reused row opens what it shows now";
        detail->back();
        settle();
        // A click handler left over from the recipe shown earlier would have pushed a second
        // screen. After one back() that screen would still be on top.
        ASSERT_EQ(navigator->top(), screen) << "one tap opens one screen";
    }
}

TEST_F(SearchScreenTest, TheRowOfAResultThatWentShowsAndOpensTheNewOne)
{
    // This recipe has a picture and Tofu Bowl has none, so a picture left behind in the reused row
    // would be noticed.
    addRecipe({.name = QStringLiteral("Egg Cups"), .protein = 12, .picture = QStringLiteral("dish_1.jpg")});
    const Shared<Recipe> tofu = addRecipe({.name = QStringLiteral("Tofu Bowl"), .protein = 31});
    open();
    type(QStringLiteral("egg cups"));
    ASSERT_EQ(titles(Section::recipes), QStringList{"Egg Cups"});
    const QPointer<ListRow> row = screen->section(Section::recipes)->rows().first();

    screen->searchField()->setText(QStringLiteral("tofu")); // one edit: Egg Cups goes, Tofu Bowl comes
    settle();
    // The same pointer means the same widget. Everything checked from here on must therefore have
    // been changed in place: title, object name, accessible name, picture and what a tap opens.
    ASSERT_EQ(screen->section(Section::recipes)->rows(), QList<ListRow*>{row.data()}) << "the row is reused";
    EXPECT_EQ(row->title(), "Tofu Bowl");
    EXPECT_EQ(row->objectName(), QStringLiteral("recipeRow:") + tofu->id);
    EXPECT_TRUE(row->accessibleName().startsWith(QStringLiteral("Tofu Bowl, "))) << row->accessibleName().toStdString();
    EXPECT_TRUE(row->accessibleName().contains(QStringLiteral("protein 31 g"))) << "the new macro line is read out";
    EXPECT_FALSE(row->accessibleName().contains(QStringLiteral("protein 12 g")));
    auto* picture = row->findChild<RecipeImage*>();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->hasPicture()) << "Tofu Bowl has no picture";

    tap(row);
    auto* detail = dynamic_cast<RecipeDetailScreen*>(navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe(), tofu);
    detail->back();
    settle();
    EXPECT_EQ(navigator->top(), screen) << "a reused row opens its new recipe only";
}

TEST_F(SearchScreenTest, ResultsAtBothWidths)
{
    state->addCustomExerciseType(QStringLiteral("Fat bike ride"));
    addRecipe({.name = QStringLiteral("Avocado Fat Bomb Smoothie with Coconut Cream and a Very Long Name Indeed")});
    food(QStringLiteral("Fat free yoghurt"), 59, 3.6, 0, QStringLiteral("100 g"));
    open();
    type(QStringLiteral("fat"));
    // The wide window comes first, so the same rows then have to shrink to 600. The very long
    // recipe name is the one most likely to push a row past its section.
    for (int width : {1200, 600}) {
        window->resize(width, 1400);
        settle();
        for (SearchSection* section : screen->findChildren<SearchSection*>())
            for (ListRow* row : section->rows())
                EXPECT_LE(row->geometry().right(), section->width()) << width;
        saveScreen(window.get(), QStringLiteral("search_results_%1").arg(width));
    }
}

TEST_F(SearchScreenTest, RowsShownAgainLookAsRowsMadeForTheirResults)
{
    state->addCustomExerciseType(QStringLiteral("Fat bike ride"));
    addRecipe({.name = QStringLiteral("Avocado Fat Bomb Smoothie with Coconut Cream and a Very Long Name Indeed")});
    addRecipe({.name = QStringLiteral("Fat Head Pizza"), .protein = 28});
    food(QStringLiteral("Fat free yoghurt"), 59, 3.6, 0, QStringLiteral("100 g"));
    for (int width : {1200, 600}) {
        window->resize(width, 1400);
        // A new page for each width has no rows from earlier searches, so the pictures taken after
        // its first "fat" show rows made for their results and serve as the reference.
        open();
        screen->searchField()->setText(QStringLiteral("fat"));
        settle();
        QList<QImage> made;
        // An empty image stands for a hidden section. Two empty images compare equal, so a section
        // that is shown one time and hidden the other counts as a difference.
        for (SearchSection* section : screen->findChildren<SearchSection*>())
            made.append(section->isVisible() ? section->grab().toImage() : QImage());

        // Other results in the same rows, fewer rows, then "fat" again in rows shown anew.
        for (const char* text : {"fat head", "pizza", "fat bike", "fat"}) {
            screen->searchField()->setText(QString::fromUtf8(text));
            settle();
        }
        const QList<SearchSection*> sections = screen->findChildren<SearchSection*>();
        // Pictures and sections are paired by position, so the counts must agree before made[i] is
        // read.
        ASSERT_EQ(sections.size(), made.size());
        for (qsizetype i = 0; i < sections.size(); ++i) {
            const QImage shown = sections[i]->isVisible() ? sections[i]->grab().toImage() : QImage();
            // The comparison is pixel by pixel, so a height, picture or line break left over from
            // an earlier result fails it.
            EXPECT_TRUE(shown == made[i]) << width << ": " << sections[i]->objectName().toStdString();
        }
        saveScreen(window.get(), QStringLiteral("search_results_shown_again_%1").arg(width));
        // Closes this page so that the next width starts from one with no rows, and not on top of
        // the old page.
        screen->back();
        settle();
    }
}

} // namespace

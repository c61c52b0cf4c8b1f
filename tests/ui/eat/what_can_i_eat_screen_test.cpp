// What Can I Eat: the meal in effect, what is left, sections and their pages, and where
// its buttons lead.
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/section_header.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/eat/build_meal_screen.h"
#include "ui/eat/nothing_fits_panel.h"
#include "ui/eat/pantry_screen.h"
#include "ui/eat/remaining_grid.h"
#include "ui/eat/suggestion_card.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/recipe_detail_screen.h"

#include "ui/eat_fixture.h"

#include "ui/kept_widgets.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Drives the page through its chips and buttons and compares what it shows with what the state's
// engine answers for the same meal and filters. The helpers read from `page`, so `open()` has to
// come before them.
class WhatCanIEatTest : public EatTest {
protected:
    WhatCanIEatScreen* open()
    {
        // Replaces `page` on each call, so the helpers follow the newest page when a test opens
        // several.
        page = new WhatCanIEatScreen;
        window->navigator->push(page);
        settle();
        return page;
    }
    QList<SectionHeader*> sectionHeaders() const
    {
        return page->findChildren<SectionHeader*>(QStringLiteral("eatSection"));
    }
    SectionHeader* header(const QString& engineTitle) const
    {
        // The match is on the engine's title kept as a property, because the visible one is longer
        // and varies with the meal, as in "Lunch Suggestions — Best Matches".
        for (SectionHeader* h : sectionHeaders())
            if (h->property("engineTitle").toString() == engineTitle)
                return h;
        // Null means the section is not shown, which several tests expect.
        return nullptr;
    }
    QString headerTitle(SectionHeader* h) const { return h->findChild<QLabel*>()->text(); }
    // The cards shown under the section, in order.
    QList<SuggestionCard*> cardsOf(SectionHeader* h) const
    {
        // Header and grid are paired by position: the third header owns the third grid. The page
        // has to keep both in the same order, and `h` must be one of its headers, or the index is
        // -1.
        const auto grids = page->findChildren<ResponsiveGrid*>(QStringLiteral("eatCards"));
        const int index = int(sectionHeaders().indexOf(h));
        return grids[index]->findChildren<SuggestionCard*>();
    }
    QStringList cellValues() const
    {
        // Values come in cell order, and the tests rely on the positions: 2 is fat, 6 exercise and
        // 7 water.
        QStringList values;
        for (QLabel* label : page->findChild<RemainingGrid*>()->findChildren<QLabel*>(QStringLiteral("remainingValue")))
            values << label->text();
        return values;
    }
    // Every section's cards say what the engine says now for the page the section is on.
    void expectCardsAsTheEngineSays(const EatFilters& filters, MealType meal) const
    {
        // Asked afresh at each call, so the expected values already include whatever the test has
        // just changed.
        const EatSections sections = state->whatCanIEat(filters, meal);
        for (const EatSection& section : sections.sections) {
            SectionHeader* h = header(section.title);
            // A section without suggestions must have no header at all, not an empty row of cards.
            if (section.suggestions.isEmpty()) {
                EXPECT_FALSE(h) << section.title.toStdString();
                continue;
            }
            ASSERT_TRUE(h) << section.title.toStdString();
            const auto cards = cardsOf(h);
            // A page holds three cards, so page 2 starts at suggestion 6.
            const qsizetype first = page->pageOf(section.title) * 3;
            // The last page may be short: with 8 suggestions, page 2 shows 8 - 6 = 2 cards. The
            // clamp keeps the count from 0 to 3.
            ASSERT_EQ(cards.size(), std::clamp<qsizetype>(section.suggestions.size() - first, 0, 3))
                << section.title.toStdString();
            for (qsizetype i = 0; i < cards.size(); ++i) {
                const Suggestion& s = section.suggestions[first + i];
                EXPECT_EQ(cards[i]->recipeArea()->accessibleName(), s.recipe->name);
                EXPECT_EQ(cards[i]->findChild<QLabel*>(QStringLiteral("suggestionPortion"))->text(),
                          suggestionPortionText(s.fit, s.recipe->nutrients.kcal()));
                // What would be left after eating is worked out from the engine's remaining
                // amounts, with the profile's sugar alcohol setting, and not from other text on
                // the card.
                EXPECT_EQ(cards[i]->findChild<QLabel*>(QStringLiteral("suggestionAfter"))->text(),
                          afterEatingText(sections.remaining.after(s.nutrients, state->profile.sugarAlcohol)));
                // The pantry label exists only on cards with at least one match.
                EXPECT_EQ(bool(cards[i]->findChild<QLabel*>(QStringLiteral("suggestionPantry"))), s.pantryMatches > 0);
                // A portion scaled to fit has its own button text; a full one names the meal
                // instead.
                EXPECT_EQ(cards[i]->addButton()->text(),
                          s.fit.scaled ? QStringLiteral("Add This Portion") : QStringLiteral("Add to ") + label(meal));
            }
        }
    }
    WhatCanIEatScreen* page = nullptr;
};

TEST_F(WhatCanIEatTest, MealFollowsTheHourUntilOneIsChosen)
{
    struct Case {
        QTime time;
        MealType meal;
    };
    // The times sit on either side of each change of meal: lunch starts at 10:00, dinner at 15:00
    // and snack at 21:00.
    for (const Case& c : {Case{QTime(9, 59), MealType::breakfast}, Case{QTime(10, 0), MealType::lunch},
                          Case{QTime(14, 59), MealType::lunch}, Case{QTime(15, 0), MealType::dinner},
                          Case{QTime(20, 59), MealType::dinner}, Case{QTime(21, 0), MealType::snack}}) {
        // The clock is set before the page opens, and only its time changes, so the date stays the
        // same.
        clockTime.setTime(c.time);
        open();
        EXPECT_EQ(page->mealInEffect(), c.meal) << c.time.toString().toStdString();
        // Chip positions follow the values of `MealType`, so the enum's order and the chips' order
        // have to change together.
        EXPECT_EQ(page->mealChips()->value(), int(c.meal));
        // Closing the page lets the next case open one that has no chosen meal to carry over.
        page->back();
        settle();
    }
    clockTime.setTime(QTime(9, 0));
    open();
    // Dinner is the hour's meal neither at 9:00, which gives breakfast, nor at 22:00, which gives
    // snack. Finding it afterwards shows that the choice outlasts the clock.
    page->mealChips()->chip(2)->click();
    clockTime.setTime(QTime(22, 0));
    state->addWater(today, 100); // any change refreshes the page
    settle();
    EXPECT_EQ(page->mealInEffect(), MealType::dinner);
}

TEST_F(WhatCanIEatTest, SectionsPageThroughThreeCardsAndWrap)
{
    clockTime.setTime(QTime(12, 0));
    open();
    SectionHeader* best = header(QStringLiteral("Best Matches"));
    ASSERT_TRUE(best);
    EXPECT_EQ(headerTitle(best), QStringLiteral("Lunch Suggestions — Best Matches"));
    const EatSections sections = state->whatCanIEat({}, MealType::lunch);
    for (const EatSection& section : sections.sections) {
        if (section.suggestions.isEmpty()) {
            EXPECT_FALSE(header(section.title)) << section.title.toStdString();
            continue;
        }
        SectionHeader* h = header(section.title);
        ASSERT_TRUE(h) << section.title.toStdString();
        // `isVisibleTo(h)` asks about the button relative to its header, so the answer does not
        // depend on whether the section is on screen. Three or fewer suggestions leave nothing to
        // page through.
        EXPECT_EQ(h->actionButton()->isVisibleTo(h), section.suggestions.size() > 3) << section.title.toStdString();
    }
    const qsizetype n = sections.section(EatSectionTitle::bestMatches)->suggestions.size();
    // More than one page is needed for the loop to show anything of paging.
    ASSERT_GT(n, 3);
    // Division rounded up: 7 suggestions give (7 + 2) / 3 = 3 pages.
    const int pageCount = int((n + 2) / 3);
    // The click numbered `pageCount` leads back to page 0. With 7 suggestions the clicks show
    // pages 1, 2 and 0, holding 3, 1 and 3 cards.
    for (int p = 1; p <= pageCount; ++p) {
        header(QStringLiteral("Best Matches"))->actionButton()->click();
        settle();
        EXPECT_EQ(page->pageOf(QStringLiteral("Best Matches")), p % pageCount);
        const auto cards = cardsOf(header(QStringLiteral("Best Matches")));
        EXPECT_EQ(cards.size(), std::min<qsizetype>(3, n - 3 * (p % pageCount)));
    }
    // Another section's page, then the selected meal chip again: every section back to page 0.
    header(QStringLiteral("Best Matches"))->actionButton()->click();
    settle();
    // Chip 1 is lunch, already in effect at 12:00, so the meal does not change and only the pages
    // go back.
    page->mealChips()->chip(1)->click();
    settle();
    EXPECT_EQ(page->pageOf(QStringLiteral("Best Matches")), 0);
    EXPECT_EQ(page->mealInEffect(), MealType::lunch);
    saveScreen(window->window.get(), QStringLiteral("what_can_i_eat_1200"));
    window->window->resize(600, 900);
    saveScreen(window->window.get(), QStringLiteral("what_can_i_eat_600"));
}

TEST_F(WhatCanIEatTest, RemainingCellsShowOverInTheWarningColour)
{
    struct Case {
        double amount;
        const char* unit;
        bool estimated;
        const char* text;
        bool over;
    };
    // Whether an amount is over is decided after rounding: -0.4 becomes 0 and is not over, while
    // -0.6 becomes 1 g over. The sign is dropped from the text, as "over" already says it, and
    // thousands are grouped.
    for (const Case& c :
         {Case{-0.4, "g", false, "0 g", false}, Case{-0.6, "g", false, "1 g over", true},
          Case{1234.4, "kcal", false, "1,234 kcal", false}, Case{-250, "kcal", false, "250 kcal over", true},
          Case{0, "kcal", true, "0 kcal est.", false}}) {
        const RemainingValue value = remainingValue(c.amount, QString::fromLatin1(c.unit), c.estimated);
        EXPECT_EQ(value.text, QString::fromUtf8(c.text));
        EXPECT_EQ(value.over, c.over) << c.text;
    }
    // Fat is taken past its goal, while 900 kcal leave the first cell within its own, so one grid
    // shows both kinds of value.
    eat(MealType::breakfast, {.kcal = 900, .protein = 50, .fat = 95, .carbs = 20, .fibre = 5});
    open();
    const auto values = page->findChild<RemainingGrid*>()->findChildren<QLabel*>(QStringLiteral("remainingValue"));
    // The count is settled before cells are picked by index.
    ASSERT_EQ(values.size(), 8);
    EXPECT_EQ(values[2]->text(), QStringLiteral("15 g over")); // fat: 80 - 95
    EXPECT_EQ(values[2]->property("textTone").toString(), textToneName(TdTextTone::warning));
    // A value within its goal may have no tone set or some other one; only the warning tone is
    // ruled out.
    EXPECT_FALSE(values[0]->property("textTone").isValid() &&
                 values[0]->property("textTone").toString() == textToneName(TdTextTone::warning));
}

TEST_F(WhatCanIEatTest, ExerciseAndWaterLines)
{
    open();
    // The label is found once and read after each change, so the page has to update this widget in
    // place rather than make another.
    auto* line = page->findChild<QLabel*>(QStringLiteral("eatExerciseLine"));
    EXPECT_FALSE(line->isVisible());
    // Exercise shows as an estimate even at zero.
    EXPECT_EQ(cellValues()[6], QStringLiteral("0 kcal est."));

    exercise(300);
    settle();
    EXPECT_TRUE(line->isVisible());
    // Without an adjustment the line explains why the budget did not grow, although the estimate
    // is shown in its cell.
    EXPECT_EQ(
        line->text(),
        QStringLiteral("Exercise calories are not added to your food budget (your Exercise Adjustment setting)."));
    EXPECT_EQ(cellValues()[6], QStringLiteral("300 kcal est."));

    // The percentage is written straight into the profile. The water added next is the change that
    // makes the page refresh, so it has to come second.
    state->profile.exerciseAdjustPct = 50;
    state->addWater(today, state->profile.waterGoalMl);
    settle();
    // Half of the 300 kcal logged above is 150.
    EXPECT_EQ(line->text(), QStringLiteral("150 kcal (50% of your exercise estimate) is included in calories left."));
    EXPECT_EQ(cellValues()[7], QStringLiteral("Goal reached"));
}

TEST_F(WhatCanIEatTest, SnackSaysSnackInChipsAndTitleAndSnacksOnButtons)
{
    clockTime.setTime(QTime(22, 0));
    open();
    // The meal has two forms: singular on the chip and in the title, plural on the button that
    // adds to it.
    EXPECT_EQ(page->mealChips()->chip(3)->text(), QStringLiteral("Snack"));
    SectionHeader* best = header(QStringLiteral("Best Matches"));
    ASSERT_TRUE(best);
    EXPECT_EQ(headerTitle(best), QStringLiteral("Snack Suggestions — Best Matches"));
    for (SuggestionCard* card : page->findChildren<SuggestionCard*>()) {
        const QString text = card->addButton()->text();
        // Either text is right, since a card whose portion was scaled names no meal.
        EXPECT_TRUE(text == QStringLiteral("Add to Snacks") || text == QStringLiteral("Add This Portion"))
            << text.toStdString();
    }
}

TEST_F(WhatCanIEatTest, PantryButtonAndItsSectionFollowThePantry)
{
    open();
    EXPECT_EQ(page->pantryButton()->text(), QStringLiteral("Use Ingredients I Have"));
    EXPECT_FALSE(header(QStringLiteral("Use Ingredients I Have")));
    page->pantryButton()->click();
    settle();
    ASSERT_TRUE(qobject_cast<PantryScreen*>(window->navigator->top()));
    // The pantry changes while its page covers this one, so the button and the section must be up
    // to date after the return.
    state->setPantry({QStringLiteral("eggs"), QStringLiteral("spinach")});
    window->navigator->top()->back();
    settle();
    EXPECT_EQ(page->pantryButton()->text(), QStringLiteral("My Ingredients (2)"));
    SectionHeader* uses = header(QStringLiteral("Use Ingredients I Have"));
    ASSERT_TRUE(uses);
    // The first card has to carry a pantry label, as this section is about matches with the
    // pantry.
    EXPECT_TRUE(cardsOf(uses).front()->findChild<QLabel*>(QStringLiteral("suggestionPantry")));

    // Emptying the pantry takes the section away again, not just its cards.
    state->setPantry({});
    settle();
    EXPECT_FALSE(header(QStringLiteral("Use Ingredients I Have")));
}

TEST_F(WhatCanIEatTest, CardsOpenTheRecipeAndTheSheetOnTheFittedPortion)
{
    clockTime.setTime(QTime(12, 0));
    page = open();
    // Set directly on the page, without the filter chips, which another test clicks.
    page->setFilters({EatFilter::moreProtein});
    settle();
    SuggestionCard* card = page->findChildren<SuggestionCard*>().front();
    card->recipeArea()->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(window->navigator->top());
    ASSERT_TRUE(detail);
    detail->back();
    settle();

    // The card is looked up again because the earlier pointer need not survive the visit to the
    // recipe.
    page->findChildren<SuggestionCard*>().front()->addButton()->click();
    settle();
    // The sheet is searched for from the window, since it need not be a child of the page.
    EXPECT_TRUE(window->window->findChild<AddRecipeSheet*>());

    // `click()` reaches the button directly, so the sheet still open from the step above does not
    // block it as it could a real mouse press.
    page->buildMealButton()->click();
    settle();
    auto* builder = qobject_cast<BuildMealScreen*>(window->navigator->top());
    ASSERT_TRUE(builder);
}

// Runs one open page through a chain of changes and compares all its cards after each. Cards that
// are reused could otherwise keep a name, portion or button text from the state before.
TEST_F(WhatCanIEatTest, KeptCardsFollowEveryChange)
{
    clockTime.setTime(QTime(12, 0));
    open();
    expectCardsAsTheEngineSays({}, MealType::lunch);
    eat(MealType::breakfast, {.kcal = 700, .protein = 20, .fat = 30, .carbs = 40, .fibre = 4});
    settle();
    expectCardsAsTheEngineSays({}, MealType::lunch);
    page->filterChips()->chip(int(EatFilter::moreProtein))->click();
    settle();
    expectCardsAsTheEngineSays({EatFilter::moreProtein}, MealType::lunch);
    // Moves every section that can page on by one, so the next comparison covers cards from the
    // second page as well as the first.
    for (const EatSection& section : state->whatCanIEat({EatFilter::moreProtein}, MealType::lunch).sections) {
        if (section.suggestions.size() > 3) {
            header(section.title)->actionButton()->click();
            settle();
        }
    }
    expectCardsAsTheEngineSays({EatFilter::moreProtein}, MealType::lunch);
    // Changing the meal while sections are on their second page alters both the suggestions and
    // the button texts.
    page->mealChips()->chip(3)->click();
    settle();
    expectCardsAsTheEngineSays({EatFilter::moreProtein}, MealType::snack);
    state->setPantry({QStringLiteral("eggs"), QStringLiteral("spinach")});
    settle();
    expectCardsAsTheEngineSays({EatFilter::moreProtein}, MealType::snack);
    state->setPantry({});
    // A second click on the chip takes the filter off again, so the expected sections are asked
    // for without it.
    page->filterChips()->chip(int(EatFilter::moreProtein))->click();
    settle();
    expectCardsAsTheEngineSays({}, MealType::snack);

    // To nothing fitting and back.
    const auto feast = eat(MealType::lunch, {.kcal = 2400, .protein = 200, .fat = 150, .carbs = 100, .fibre = 40});
    settle();
    // The panel replaces the sections: while it is shown there must be no headers left over from
    // before.
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("nothingFits")));
    EXPECT_TRUE(sectionHeaders().isEmpty());
    // The entry returned by `eat` is kept so that the same meal can be taken back.
    state->deleteEntry(feast);
    settle();
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("nothingFits")));
    expectCardsAsTheEngineSays({}, MealType::snack);
}

TEST_F(WhatCanIEatTest, FocusStaysOnAKeptCardAndOnTheSectionAction)
{
    clockTime.setTime(QTime(12, 0));
    open();
    SectionHeader* best = header(QStringLiteral("Best Matches"));
    ASSERT_TRUE(best);
    // A guarded pointer becomes null if the card is deleted, so the test can tell a kept card from
    // a destroyed one without touching freed memory.
    QPointer<SuggestionCard> card = cardsOf(best).front();
    card->addButton()->setFocus();
    // The window's own focus widget is read, which does not need the window to be the active one.
    ASSERT_EQ(window->window->focusWidget(), card->addButton());
    state->addWater(today, 250); // refreshes the page; no portion changes
    settle();
    ASSERT_TRUE(card);
    // Comparing the address shows that the first place holds the same card, not an equal one made
    // anew.
    EXPECT_EQ(cardsOf(best).front(), card.data());
    EXPECT_EQ(window->window->focusWidget(), card->addButton());

    best->actionButton()->setFocus();
    // Paging changes the cards under the header, but the header and its button must remain the
    // same objects, or keyboard users would lose their place.
    best->actionButton()->click();
    settle();
    EXPECT_EQ(page->pageOf(QStringLiteral("Best Matches")), 1);
    EXPECT_EQ(header(QStringLiteral("Best Matches")), best);
    EXPECT_EQ(window->window->focusWidget(), best->actionButton());
}

TEST_F(WhatCanIEatTest, AChangeThatMovesNoSuggestionKeepsEveryWidget)
{
    clockTime.setTime(QTime(12, 0));
    open();
    // Taken once the page has settled, so widgets made while opening are not counted as new.
    const WidgetSnapshot before(page);
    state->addWater(today, 250);
    settle();
    // Both counts are needed: widgets replaced one for one would leave the total unchanged.
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);
}

TEST_F(WhatCanIEatTest, NothingAllowedShowsOnlyTheBanner)
{
    // The window and its pages go before the state they show. The new state must be loaded and
    // installed before another window is built on it.
    window.reset();
    state->dispose();
    state = makeState(std::make_shared<const Catalog>()); // no recipes at all
    state->load();
    // The scope is handed a bare pointer, so it has to be told again when `state` becomes another
    // object.
    AppScope::install(state.get());
    window = std::make_unique<NavigatorWindow>(QSize(1200, 900));
    open();
    ASSERT_TRUE(page->findChild<QWidget*>(QStringLiteral("nothingFits")));
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("nothingFits"))->findChildren<InfoBanner*>().size(), 1);
    // With no recipes there is nothing to list as lightest, so the heading of that list is missing
    // too.
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("nothingFits"))->findChildren<SectionHeader*>().isEmpty());
    saveScreen(window->window.get(), QStringLiteral("what_can_i_eat_nothing_1200"));
}

TEST_F(WhatCanIEatTest, NothingFitsListsTheFourLightestAllowedRecipes)
{
    // A single large breakfast uses up the day, so that no portion fits and the panel takes the
    // place of the sections.
    eat(MealType::breakfast, {.kcal = 2400, .protein = 200, .fat = 150, .carbs = 100, .fibre = 40});
    page = open();
    auto* panel = page->findChild<QWidget*>(QStringLiteral("nothingFits"));
    ASSERT_TRUE(panel);
    const auto rows = panel->findChildren<ListRow*>(QStringLiteral("lightestRow"));
    ASSERT_EQ(rows.size(), 4);
    // Starting from 0 lets the first row pass; after that calories may stay equal from row to row
    // but not fall.
    double previous = 0;
    for (ListRow* row : rows) {
        // A row offers only its title, so the recipe behind it is found by name, and the search
        // must succeed before it is dereferenced.
        const auto recipe = std::find_if(state->recipes().begin(), state->recipes().end(),
                                         [&](const auto& r) { return r->name == row->title(); });
        ASSERT_NE(recipe, state->recipes().end());
        EXPECT_GE((*recipe)->nutrients.kcal(), previous);
        previous = (*recipe)->nutrients.kcal();
    }
    rows[0]->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(window->navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->recipe()->name, rows[0]->title());
}

TEST_F(WhatCanIEatTest, NothingFitsFollowsTheFiltersInTheSamePanel)
{
    eat(MealType::breakfast, {.kcal = 2400, .protein = 200, .fat = 150, .carbs = 100, .fibre = 40});
    page = open();
    // Guarded, so a panel that was deleted and rebuilt would show as null rather than leave a
    // dangling pointer.
    const QPointer<QWidget> panel = page->findChild<QWidget*>(QStringLiteral("nothingFits"));
    ASSERT_TRUE(panel);
    const auto namesOf = [](const QList<RecipePtr>& recipes) {
        QStringList names;
        for (const RecipePtr& r : recipes)
            names << r->name;
        return names;
    };
    // Reads the rows at each call, because their number and titles change with the filters.
    const auto shownNames = [&] {
        QStringList names;
        for (ListRow* row : panel->findChildren<ListRow*>(QStringLiteral("lightestRow")))
            names << row->title();
        return names;
    };
    const QList<RecipePtr> unfiltered = lightestAllowedRecipes(state->recipes(), state->profile, {});
    const EatFilters slow{EatFilter::slowCooker};
    // The filters apply together, and no recipe meets all four. The assertion below stops the test
    // if the catalog ever gains one.
    const EatFilters none{EatFilter::airFryer, EatFilter::slowCooker, EatFilter::vegetarian, EatFilter::noEggs};
    const QList<RecipePtr> slowCooked = lightestAllowedRecipes(state->recipes(), state->profile, slow);
    // What the filters below lead to: another list, none at all, and back.
    ASSERT_NE(namesOf(slowCooked), namesOf(unfiltered));
    ASSERT_TRUE(lightestAllowedRecipes(state->recipes(), state->profile, none).isEmpty());
    EXPECT_EQ(shownNames(), namesOf(unfiltered));

    // The order takes the same panel from one list to another, then to none, then back to the full
    // list, so rows have to go and return.
    const struct {
        EatFilters filters;
        QList<RecipePtr> expected;
    } steps[] = {{slow, slowCooked}, {none, {}}, {{}, unfiltered}};
    for (const auto& step : steps) {
        page->setFilters(step.filters);
        settle();
        // The panel must be the same widget after every step; only its content may follow the
        // filters.
        ASSERT_EQ(page->findChild<QWidget*>(QStringLiteral("nothingFits")), panel.data());
        EXPECT_EQ(shownNames(), namesOf(step.expected));
        // The list's heading comes and goes with its rows, so an empty list has no heading.
        EXPECT_EQ(panel->findChildren<SectionHeader*>().isEmpty(), step.expected.isEmpty());
    }

    // A row shown another recipe opens that one.
    page->setFilters(slow);
    settle();
    const auto rows = panel->findChildren<ListRow*>(QStringLiteral("lightestRow"));
    // Stops the test before `back()` if the numbers differ, which also keeps an empty list from
    // being used.
    ASSERT_EQ(rows.size(), slowCooked.size());
    rows.back()->click();
    settle();
    auto* detail = qobject_cast<RecipeDetailScreen*>(window->navigator->top());
    ASSERT_TRUE(detail);
    // Opening by the last row shows that the click uses the recipe now in the row, not the one it
    // held under the earlier filters.
    EXPECT_EQ(detail->recipe()->id, slowCooked.back()->id);
}

} // namespace

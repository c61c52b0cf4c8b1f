// The meal builder: meals sized to what is left, another choice, and logging one.
#include "domain/meal_engine/built_meal.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/section_card.h"
#include "ui/eat/build_meal_screen.h"

#include "ui/eat_fixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Opens the builder on the shared eat fixture and reads its widgets by object name, so renaming
// those objects in the page breaks the tests.
class BuildMealScreenTest : public EatTest {
protected:
    BuildMealScreen* open(MealType meal, EatFilters filters = {})
    {
        auto* page = new BuildMealScreen(meal, std::move(filters));
        // `settle()` must follow the push, since the tests read the cards as soon as this returns.
        window->navigator->push(page);
        settle();
        return page;
    }
    static QString aim(BuildMealScreen* page)
    {
        return page->findChild<QLabel*>(QStringLiteral("buildMealAim"))->text();
    }
    // Searches the page afresh on each call, so it gives the cards of the moment, also after
    // another choice has replaced them.
    static QList<SectionCard*> cards(BuildMealScreen* page)
    {
        return page->findChildren<SectionCard*>(QStringLiteral("builtMealCard"));
    }
};

TEST_F(BuildMealScreenTest, MealsFitTheMealsShareAndAnotherChoiceMovesOn)
{
    BuildMealScreen* page = open(MealType::lunch);
    EXPECT_TRUE(aim(page).startsWith(QStringLiteral("Aiming for about ")));
    EXPECT_TRUE(aim(page).endsWith(QStringLiteral(" g net carbs for lunch.")));
    const auto first = cards(page);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LE(first.size(), 4);
    // The titles are copied before the click below, because the cards in `first` may not outlive
    // it.
    QStringList names;
    for (SectionCard* card : first)
        names << card->title();
    for (SectionCard* card : first) {
        EXPECT_TRUE(card->findChild<QLabel*>(QStringLiteral("builtServing"))
                        ->text()
                        .startsWith(QStringLiteral("Serving size: 1 meal, ")));
        EXPECT_TRUE(card->findChild<QLabel*>(QStringLiteral("builtTotals"))
                        ->text()
                        .contains(QStringLiteral(" kcal · Protein ")));
        EXPECT_GE(card->findChildren<QWidget*>(QStringLiteral("builtItem")).size(), 2); // a main food and a side
    }
    saveScreen(window->window.get(), QStringLiteral("build_meal_1200"));
    window->window->resize(600, 900);
    saveScreen(window->window.get(), QStringLiteral("build_meal_600"));

    page->findChild<QPushButton*>(QStringLiteral("buildMealOther"))->click();
    settle();
    // The seed numbers the choice: one click on a freshly opened page takes it to 1.
    EXPECT_EQ(page->seed(), 1);
    QStringList next;
    for (SectionCard* card : cards(page))
        next << card->title();
    // The lists are compared whole, so a single title that differs, or another order, is enough.
    EXPECT_NE(next, names);
}

TEST_F(BuildMealScreenTest, AddingLogsTheMealAsOneGroupAndCloses)
{
    BuildMealScreen* page = open(MealType::snack);
    EXPECT_TRUE(aim(page).endsWith(QStringLiteral(" for snacks.")));
    const auto shown = cards(page);
    ASSERT_FALSE(shown.isEmpty());
    // The name and item count are read before the click, because adding closes the page that holds
    // the card.
    const QString name = shown[0]->title();
    const int items = int(shown[0]->findChildren<QWidget*>(QStringLiteral("builtItem")).size());
    shown[0]->findChild<QPushButton*>(QStringLiteral("builtAdd"))->click();
    settle();

    const auto entries = state->entriesForMeal(today, MealType::snack);
    // Each item of the built meal becomes an entry of its own. A meal of three items gives three
    // entries, tied together by the meal's name as their group.
    ASSERT_EQ(int(entries.size()), items);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry->group, name);
        EXPECT_EQ(entry->unit, QStringLiteral("g"));
    }
    // The builder was the only page pushed, so a null top means it has closed.
    EXPECT_EQ(window->navigator->top(), nullptr);
    EXPECT_EQ(window->host->currentMessage(), QStringLiteral("Added to Snacks."));
}

TEST_F(BuildMealScreenTest, TooLittleLeftShowsWhyAndNoOtherChoice)
{
    // Eating 1750 kcal at breakfast leaves too little for the builder to offer a dinner.
    eat(MealType::breakfast, {.kcal = 1750, .protein = 100, .fat = 70, .carbs = 40, .fibre = 10});
    BuildMealScreen* page = open(MealType::dinner);
    EXPECT_TRUE(cards(page).isEmpty());
    EXPECT_TRUE(page->findChild<EmptyState*>());
    // The button is absent, not just hidden, because there is no other choice to move on to.
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("buildMealOther")));
    // The aim line still stands above the empty state and names the meal.
    EXPECT_TRUE(aim(page).endsWith(QStringLiteral(" for dinner.")));
    saveScreen(window->window.get(), QStringLiteral("build_meal_nothing_1200"));
}

TEST(BuildMealTextsTest, AimLineNamesTheMealInLowerCase)
{
    // Amounts are rounded to whole numbers, halves upwards: 612.4 gives 612 and 41.5 gives 42.
    EXPECT_EQ(buildMealAimLine(612.4, 41.5, 18, MealType::lunch),
              QStringLiteral("Aiming for about 612 kcal with 42 g protein and up to 18 g net carbs for lunch."));
    // Snack is the meal whose name turns plural in the line.
    EXPECT_TRUE(buildMealAimLine(300, 20, 10, MealType::snack).endsWith(QStringLiteral(" net carbs for snacks.")));
}

} // namespace

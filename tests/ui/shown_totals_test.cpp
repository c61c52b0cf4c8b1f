// The figures a screen shows side by side add up as the user reads them: a day's total is the
// sum of its meals as their cards show them, and what is left the shown target less the shown
// eaten figure, on Home, the Meals tab, the daily summary, What Can I Eat and the add-recipe
// forecast, for days whose exact amounts round apart.
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/home/home_screen.h"
#include "ui/meals/meals_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/forecast_line.h"

#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/home_fixture.h"
#include "ui/navigator_window.h"

#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The whole numbers in a shown or spoken text, in order ("1,696" is one).
QList<int> numbersIn(const QString& text)
{
    // A match starts at a digit and runs over digits and commas, so "1,696 of 2,000" gives 1696
    // and 2000. Signs are not read, and a decimal point splits a number in two: "0.4" gives 0 and
    // 4.
    QList<int> numbers;
    static const QRegularExpression number(QStringLiteral("\\d[\\d,]*"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.append(it.next().captured().remove(QLatin1Char(',')).toInt());
    return numbers;
}

// An entry written without protein gets 0.
struct Eaten {
    MealType meal;
    double kcal;
    double protein;
};

struct DayCase {
    const char* name;
    std::vector<Eaten> entries;
    double exerciseKcal; // half of it is credited to the day's budget
};

const DayCase kDays[] = {
    {"103.6 kcal of a budget 0.4 kcal over its target", {{MealType::breakfast, 103.6, 20.6}}, 0.8},
    {"103.6 and 0.4 kcal", {{MealType::breakfast, 103.6, 20.4}, {MealType::snack, 0.4, 0.4}}, 0},
    {"275.6 and 247.6 kcal", {{MealType::lunch, 275.6, 20.5}, {MealType::dinner, 247.6, 10.5}}, 0},
    {"three meals each rounding up",
     {{MealType::breakfast, 100.5}, {MealType::lunch, 200.5}, {MealType::dinner, 300.5}},
     3.2},
};

class ShownTotalsTest : public HomeTest, public ::testing::WithParamInterface<DayCase> {
protected:
    std::unique_ptr<NavigatorWindow> window;

    void SetUp() override
    {
        HomeTest::SetUp();
        // With half credited, 0.8 kcal of exercise adds 0.4 to the budget and 3.2 adds 1.6.
        state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
        for (const Eaten& e : GetParam().entries)
            eat(today, e.meal, QStringLiteral("Eaten"), {.kcal = e.kcal, .protein = e.protein});
        // Days without exercise get no exercise entry at all, rather than one of zero.
        if (GetParam().exerciseKcal > 0)
            exercise(today, 10, GetParam().exerciseKcal);
    }
    void TearDown() override
    {
        // The window goes first, so no page is still alive while the base fixture is taken down.
        window.reset();
        HomeTest::TearDown();
    }

    // `page` as the window's root, laid out at a desktop size.
    template <class P>
    P* show(P* page)
    {
        // The previous window and its page are destroyed here, so pointers into them end with this
        // call. Tests that compare screens carry over numbers, not widgets.
        window = std::make_unique<NavigatorWindow>(QSize(1200, 900), page);
        settle();
        return page;
    }
    int dayIndex() const
    {
        // Names are compared as pointers. That works because the parameter is a copy of an entry
        // in kDays and its name still points to the same literal.
        const auto at = std::find_if(std::begin(kDays), std::end(kDays),
                                     [](const DayCase& day) { return day.name == GetParam().name; });
        return int(at - std::begin(kDays));
    }
    // A missing widget fails the test but gives an empty list, so callers check the size or read
    // with value(0).
    QList<int> spoken(const QString& name) const
    {
        QWidget* widget = window->window->findChild<QWidget*>(name);
        EXPECT_TRUE(widget) << name.toStdString();
        return widget ? numbersIn(widget->accessibleName()) : QList<int>();
    }

    // The Meals tab: its cards' kcal added up, and its header's "eaten of budget".
    std::pair<int, QList<int>> mealsFigures()
    {
        show(new MealsScreen);
        int cards = 0;
        // Hidden labels are left out, since the sum has to be what a user could add up from the
        // cards in view.
        for (QLabel* kcal : window->window->findChildren<QLabel*>(QStringLiteral("mealKcal")))
            if (kcal->isVisibleTo(window->window.get()))
                cards += numbersIn(kcal->text()).value(0);
        return {cards, spoken(QStringLiteral("mealsCalories"))};
    }
};

TEST_P(ShownTotalsTest, TheMealsHeaderIsTheSumOfItsCards)
{
    const auto [cards, header] = mealsFigures();
    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header[0], cards);
    saveScreen(window->window.get(), QStringLiteral("totals_meals_day%1").arg(dayIndex()));
}

TEST_P(ShownTotalsTest, HomeLeavesTheShownTargetLessTheShownEatenFigure)
{
    // Taken before HomeScreen replaces the Meals page.
    const int meals = mealsFigures().first;
    show(new HomeScreen);
    for (const char* macro : {"Calories", "Protein"}) {
        SCOPED_TRACE(macro);
        const QList<int> ring = spoken(QStringLiteral("ring_") + QLatin1String(macro)); // eaten, target
        const QList<int> left = spoken(QStringLiteral("left_") + QLatin1String(macro));
        ASSERT_EQ(ring.size(), 2);
        ASSERT_EQ(left.size(), 1);
        // Written as a sum: what is left must be the shown target less the shown eaten figure,
        // with no rounding of its own.
        EXPECT_EQ(ring[0] + left[0], ring[1]);
        // The cards were added up in kcal only, so protein has no Meals figure to match.
        if (QLatin1String(macro) == QLatin1String("Calories"))
            EXPECT_EQ(ring[0], meals) << "the day eaten as the Meals tab adds it up";
    }
    saveScreen(window->window.get(), QStringLiteral("totals_home_day%1").arg(dayIndex()));
}

TEST_P(ShownTotalsTest, TheDailySummaryAndWhatCanIEatShowTheSameDay)
{
    const int meals = mealsFigures().first;
    show(new HomeScreen);
    const int leftOnHome = spoken(QStringLiteral("left_Calories")).value(0);

    showDailySummary(window->window.get(), today);
    settle();
    QStringList rows;
    for (QWidget* row : window->window->findChildren<QWidget*>(QStringLiteral("summaryRow")))
        rows.append(row->accessibleName());
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(numbersIn(rows.first()).value(0), meals) << rows.first().toStdString();
    const QString net = rows.filter(QStringLiteral("Net Energy")).value(0);
    // Without such a row this is an empty string, which counts as 0, and net must then equal the
    // eaten figure. With 3.2 kcal shown as 3, the fourth day needs 603 - 3 = 600, where the exact
    // 598.3 would round to 598.
    const QString exercised = rows.filter(QStringLiteral("Estimated Exercise Energy")).value(0);
    EXPECT_EQ(numbersIn(net).value(0), meals - numbersIn(exercised).value(0)) << net.toStdString();
    // The sheet is closed and settled before the next show() destroys the window it lies on.
    BottomSheet::topOf(window->window.get())->close();
    settle();

    show(new WhatCanIEatScreen);
    QString calories;
    for (QWidget* cell : window->window->findChildren<QWidget*>(QStringLiteral("remainingCell")))
        if (cell->accessibleName().startsWith(QStringLiteral("Calories")))
            calories = cell->accessibleName();
    EXPECT_EQ(numbersIn(calories).value(0), leftOnHome) << calories.toStdString();
}

TEST_P(ShownTotalsTest, TheForecastAddsTheShownPortionToTheShownDay)
{
    const int meals = mealsFigures().first;
    Recipe recipe;
    recipe.id = QStringLiteral("soup");
    recipe.name = QStringLiteral("Soup");
    recipe.servings = 1;
    // Both amounts round: the portion shows as 120 kcal and 8 of protein.
    recipe.nutrients = Nutrients({.kcal = 120.4, .protein = 7.5});
    showAddRecipeSheet(window->window.get(), recipe, LogTarget{today, MealType::dinner}, std::nullopt, false,
                       [](DiaryResult) {});
    settle();
    auto* form = window->window->findChild<AddRecipeSheet*>();
    ASSERT_TRUE(form);
    const QList<int> kcal = numbersIn(form->forecastLines()[0]->valuesText()); // before, after, target
    ASSERT_EQ(kcal.size(), 3);
    EXPECT_EQ(kcal[0], meals);
    // On the fourth day this is 603 + 120 = 723, where the exact sum of 721.9 would show 722.
    EXPECT_EQ(kcal[1], meals + 120);
    const QList<int> protein = numbersIn(form->forecastLines()[1]->valuesText());
    ASSERT_EQ(protein.size(), 3);
    int proteinEaten = 0;
    // Rounding entry by entry matches rounding meal by meal only because no day in kDays has two
    // entries for one meal. The third day gives 21 + 11 = 32.
    for (const Eaten& e : GetParam().entries)
        proteinEaten += int(Fmt::whole(e.protein));
    EXPECT_EQ(protein[0], proteinEaten);
    EXPECT_EQ(protein[1], proteinEaten + 8);
}

// The suffixes day0 to day3 match the numbers dayIndex() puts in the picture names.
INSTANTIATE_TEST_SUITE_P(Days, ShownTotalsTest, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return "day" + std::to_string(info.index); });

} // namespace

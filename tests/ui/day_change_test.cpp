// A window left open across midnight, or woken after the clock jumped, shows the new day
// with no change to the data: Home's date and cards, the Meals tab's "Today" and its
// entries, the water chip and the steps prompt, the copy of a previous meal. A day page the
// user moved to another day stays there. The state's clock is injected; the timers run on
// the real one, so the clock is set just before midnight, or the periodic look made short.
#include "app_window_fixture.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "support/serving_entry.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/tap_surface.h"
#include "ui/common/private/day_bar.h"
#include "ui/exercise/exercise_screen.h"
#include "ui/home/home_screen.h"
#include "ui/meals/meals_screen.h"
#include "ui/trackers/water_screen.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kWednesday = QStringLiteral("2025-03-05");
const QString kThursday = QStringLiteral("2025-03-06");

QDateTime at(const QString& day, QTime time)
{
    return QDateTime(QDate::fromString(day, Qt::ISODate), time);
}

class DayChangeTest : public AppWindowTest {
protected:
    void log(const QString& day, MealType meal, const QString& name)
    {
        state->addEntry(servingEntry(day, meal, name, {.kcal = 100}));
    }

    // Waits, on the real clock, until the views show `day` as Home's date.
    bool homeShows(const QString& day) const
    {
        return QTest::qWaitFor([&] { return homeText(QStringLiteral("homeDate")) == Day::longText(day); }, 3000);
    }
    QString homeText(const QString& name) const
    {
        auto* label = app->findChild<HomeScreen*>()->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    template <class P>
    P* tab(ShellTab index) const
    {
        shell()->select(index);
        settle();
        return app->findChild<P*>();
    }
    static QStringList entryTitles(const QWidget* page)
    {
        QStringList titles;
        for (const ListRow* row : page->findChildren<ListRow*>(QStringLiteral("mealEntry")))
            if (row->isVisible())
                titles.append(row->title());
        return titles;
    }
    static QString dayShown(const DayPage* page) { return page->dayBar()->dayButton()->text(); }
    void activateWindow()
    {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(app.get(), &activate);
        settle();
    }
    void tap(const char* name)
    {
        auto* target = app->findChild<QWidget*>(QLatin1String(name));
        ASSERT_TRUE(target) << name;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }
};

TEST_F(DayChangeTest, AWindowLeftOpenPastMidnightMovesToTheNewDay)
{
    clockTime = at(kWednesday, QTime(23, 59, 59, 700));
    openOnboarded();
    log(kWednesday, MealType::dinner, QStringLiteral("Soup"));
    log(kThursday, MealType::breakfast, QStringLiteral("Eggs")); // logged ahead
    state->flush();
    settle();
    ASSERT_EQ(homeText(QStringLiteral("homeDate")), Day::longText(kWednesday));
    EXPECT_EQ(homeText(QStringLiteral("homeGreeting")), QStringLiteral("Good Evening, Ana!"));

    // Midnight passes with nothing else happening.
    clockTime = at(kThursday, QTime(0, 0, 30));
    ASSERT_TRUE(homeShows(kThursday));
    EXPECT_EQ(homeText(QStringLiteral("homeGreeting")), QStringLiteral("Good Morning, Ana!"));
    EXPECT_TRUE(state->dirtyDocuments().isEmpty()) << "a new day changes no data";

    // The Meals tab, built before midnight and hidden since, shows the new day as today.
    auto* meals = tab<MealsScreen>(mealsTab);
    ASSERT_TRUE(meals);
    EXPECT_EQ(meals->shownDay(), kThursday);
    EXPECT_EQ(dayShown(meals), QStringLiteral("Today"));
    EXPECT_EQ(entryTitles(meals), QStringList{QStringLiteral("Eggs")});

    // Home's water chip and steps tile act on the new day.
    shell()->select(homeTab);
    settle();
    tap("waterChip");
    EXPECT_EQ(state->waterFor(kThursday), 250);
    EXPECT_EQ(state->waterFor(kWednesday), 0);
    tap("stepsTile");
    auto* prompt = app->findChild<QDialog*>(QStringLiteral("promptDialog"));
    ASSERT_TRUE(prompt && prompt->isVisible());
    EXPECT_EQ(prompt->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text(),
              QStringLiteral("Steps for ") + Day::shortText(kThursday));
    prompt->findChild<QLineEdit*>(QStringLiteral("promptField"))->setText(QStringLiteral("4000"));
    QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("promptSave")), Qt::LeftButton);
    settle();
    ASSERT_TRUE(state->steps.find(kThursday));
    EXPECT_EQ(*state->steps.find(kThursday), 4000);
    EXPECT_FALSE(state->steps.find(kWednesday));
}

TEST_F(DayChangeTest, ADayTheUserMovedToStaysAndAClockJumpIsSeenWhenTheWindowIsActivated)
{
    openOnboarded(); // Wednesday 9:30: the next look of the timer is a minute away
    log(QStringLiteral("2025-03-04"), MealType::lunch, QStringLiteral("Stew"));
    settle();
    // Meals moved to yesterday; Exercise moved away and back to today; water pushed on today.
    auto* meals = tab<MealsScreen>(mealsTab);
    QTest::mouseClick(meals->dayBar()->previousButton(), Qt::LeftButton);
    settle();
    auto* exercise = tab<ExerciseScreen>(exerciseTab);
    QTest::mouseClick(exercise->dayBar()->previousButton(), Qt::LeftButton);
    settle();
    QTest::mouseClick(exercise->dayBar()->nextButton(), Qt::LeftButton);
    settle();
    shell()->select(homeTab);
    auto* water = new WaterScreen;
    app->navigator()->push(water);
    settle();

    // Resumed from suspend two days later: the window is activated before any timer ends.
    clockTime = at(QStringLiteral("2025-03-07"), QTime(8, 0));
    activateWindow();
    EXPECT_EQ(water->shownDay(), QStringLiteral("2025-03-07"));
    EXPECT_EQ(dayShown(water), QStringLiteral("Today"));
    app->navigator()->popToRoot();
    settle();
    EXPECT_EQ(homeText(QStringLiteral("homeDate")), Day::longText(QStringLiteral("2025-03-07")));
    meals = tab<MealsScreen>(mealsTab);
    EXPECT_EQ(meals->shownDay(), QStringLiteral("2025-03-04"));
    EXPECT_EQ(dayShown(meals), Day::relative(QStringLiteral("2025-03-04"), QStringLiteral("2025-03-07")));
    EXPECT_EQ(entryTitles(meals), QStringList{QStringLiteral("Stew")});
    EXPECT_EQ(tab<ExerciseScreen>(exerciseTab)->shownDay(), QStringLiteral("2025-03-07"));

    // The activation set the timer from the clock as it stands now: the next midnight comes.
    shell()->select(homeTab);
    clockTime = at(QStringLiteral("2025-03-07"), QTime(23, 59, 59, 800));
    activateWindow();
    clockTime = at(QStringLiteral("2025-03-08"), QTime(0, 0, 5));
    EXPECT_TRUE(homeShows(QStringLiteral("2025-03-08")));
}

TEST_F(DayChangeTest, AClockJumpWithTheWindowActiveIsSeenByHomeMealsAndTheCopyOfAMeal)
{
    openOnboarded(); // Wednesday 9:30
    log(kWednesday, MealType::breakfast, QStringLiteral("Eggs"));
    auto* meals = tab<MealsScreen>(mealsTab);
    ASSERT_TRUE(meals);
    shell()->select(homeTab);
    state->dayCheckPeriod = std::chrono::milliseconds(100);
    activateWindow(); // the last activation, before the jump: the look from now on is periodic
    ASSERT_EQ(homeText(QStringLiteral("homeDate")), Day::longText(kWednesday));

    // A resume from suspend the next morning, with the window active all along: the timer's
    // clock did not count the night.
    clockTime = at(kThursday, QTime(8, 0));
    ASSERT_TRUE(homeShows(kThursday));
    meals = tab<MealsScreen>(mealsTab);
    EXPECT_EQ(meals->shownDay(), kThursday);
    EXPECT_EQ(dayShown(meals), QStringLiteral("Today"));
    EXPECT_TRUE(entryTitles(meals).isEmpty());

    // Another jump that no look has seen yet: the copy looks itself, and goes on the new today.
    state->dayCheckPeriod = std::chrono::hours(1);
    activateWindow();
    const QString friday = QStringLiteral("2025-03-07");
    clockTime = at(friday, QTime(8, 0));
    auto* breakfast = meals->findChild<QWidget*>(QStringLiteral("mealCard_breakfast"));
    ASSERT_TRUE(breakfast);
    QTest::mouseClick(breakfast->findChild<QPushButton*>(QStringLiteral("mealCopyPrevious")), Qt::LeftButton);
    settle();
    auto* confirm = app->findChild<QDialog*>(QStringLiteral("confirmDialog"));
    ASSERT_TRUE(confirm && confirm->isVisible());
    QTest::mouseClick(confirm->findChild<QPushButton*>(QStringLiteral("confirmAccept")), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->entriesForMeal(friday, MealType::breakfast).size(), 1);
    EXPECT_TRUE(state->entriesForMeal(kThursday, MealType::breakfast).isEmpty());
    EXPECT_EQ(meals->shownDay(), friday);
    EXPECT_EQ(entryTitles(meals), QStringList{QStringLiteral("Eggs")});
}

} // namespace

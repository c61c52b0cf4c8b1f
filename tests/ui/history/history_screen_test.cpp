// The daily history: the month grid, the marks, moving between months and days, the day
// card and the weight button.
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/exercise/exercise_form.h"
#include "ui/history/history_day_cell.h"
#include "ui/history/history_screen.h"
#include "ui/history/history_view.h"
#include "ui/meals/meals_screen.h"
#include "ui/progress_fixture.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the daily history with clicks and keys, then checks the month grid, the day card and the
// sheets and pages opened from it. A test sets the clock or stores entries in the state before
// openHistory(), acts, and calls settle() so that the view has been rebuilt before it is read.
// Because selecting a day rebuilds the content, the helpers look cells, labels and rows up again
// on each call instead of keeping pointers. Today is 2025-03-05 unless a test changes the clock.
class HistoryTest : public ProgressTest {
protected:
    // Replaced by each openHistory(), so the helpers below read the screen opened last.
    HistoryScreen* screen = nullptr;

    void openHistory(int width = 600) { screen = open(new HistoryScreen, width); }
    HistoryView* view() const { return screen->view(); }
    // Only real days have a cell; the blanks before the 1st have none. The number of cells is
    // therefore the length of the month, and the first one is taken as the 1st.
    QList<HistoryDayCell*> cells() const
    {
        QList<HistoryDayCell*> shown;
        for (HistoryDayCell* c : view()->content()->findChildren<HistoryDayCell*>())
            shown.append(c);
        return shown;
    }
    // Finds a cell by its ISO date, as in historyDay-2025-03-05. The result is null for a day
    // outside the month shown, so page to the right month first.
    HistoryDayCell* cell(const QString& day) const
    {
        return view()->content()->findChild<HistoryDayCell*>(QStringLiteral("historyDay-") + day);
    }
    // The grid column of the month's first day (0 = Monday).
    int firstColumn() const
    {
        auto* grid = view()->content()->findChild<QGridLayout*>();
        HistoryDayCell* first = cells().first();
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(first), &row, &column, &rowSpan, &columnSpan);
        return column;
    }
    // Clicks the widget with this object name and lets the view rebuild, so the caller can read
    // the new content at once.
    void press(const char* name)
    {
        QTest::mouseClick(named<QWidget>(screen, name), Qt::LeftButton);
        settle();
    }
    QString month() const { return named(screen, "historyMonth")->text(); }
    // Maps each row's label to its value as the card stands now. It is a copy: read it again after
    // selecting another day.
    QMap<QString, QString> dayRows() const { return rows(named<QWidget>(screen, "historyDayCard")); }
    QStringList mealLines() const
    {
        QStringList lines;
        for (QLabel* l : view()->content()->findChildren<QLabel*>(QStringLiteral("historyMealLine")))
            lines.append(l->text());
        return lines;
    }
};

TEST_F(HistoryTest, TheGridStartsOnTheMonthsWeekdayAndCountsItsDays)
{
    struct Case {
        QDate today;
        QString month;
        int column; // of the 1st
        int days;
    };
    const Case cases[] = {
        {QDate(2025, 3, 5), QStringLiteral("March 2025"), 5, 31},      // starts on a Saturday
        {QDate(2024, 9, 10), QStringLiteral("September 2024"), 6, 30}, // a Sunday: six blanks
        {QDate(2024, 7, 3), QStringLiteral("July 2024"), 0, 31},       // a Monday: none
        {QDate(2024, 2, 20), QStringLiteral("February 2024"), 3, 29},  // a leap February
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toStdString());
        // Set before the screen is opened, since the history opens on the month of the current
        // day. 1 March 2025 is a Saturday, so with Monday as 0 its column is 5.
        clockTime = QDateTime(c.today, QTime(9, 30));
        openHistory();
        EXPECT_EQ(month(), c.month);
        EXPECT_EQ(cells().size(), c.days);
        EXPECT_EQ(firstColumn(), c.column);
    }
}

TEST_F(HistoryTest, FutureDaysAreInertAndTodayIsRingedUntilAnotherDayIsSelected)
{
    openHistory();
    HistoryDayCell* today = cell(QStringLiteral("2025-03-05"));
    ASSERT_TRUE(today);
    // With nothing chosen yet, today is both the current and the selected day, and the button's
    // checked state follows the selection.
    EXPECT_TRUE(today->fields().today && today->fields().selected && today->isChecked());
    HistoryDayCell* tomorrow = cell(QStringLiteral("2025-03-06"));
    EXPECT_TRUE(tomorrow->fields().future);
    EXPECT_FALSE(tomorrow->isEnabled());
    QTest::mouseClick(tomorrow, Qt::LeftButton);
    settle();
    EXPECT_EQ(view()->selectedDay(), QStringLiteral("2025-03-05"));
    saveScreen(window->window.get(), QStringLiteral("history_600"));

    QTest::mouseClick(cell(QStringLiteral("2025-03-02")), Qt::LeftButton);
    settle();
    EXPECT_EQ(view()->selectedDay(), QStringLiteral("2025-03-02"));
    EXPECT_TRUE(cell(QStringLiteral("2025-03-02"))->isChecked());
    // The today mark and the selection are separate: after choosing the 2nd, the 5th is still
    // today but no longer selected.
    EXPECT_TRUE(cell(QStringLiteral("2025-03-05"))->fields().today);
    EXPECT_FALSE(cell(QStringLiteral("2025-03-05"))->fields().selected);
    EXPECT_EQ(cell(QStringLiteral("2025-03-02"))->accessibleName(), QStringLiteral("Sunday, March 2, 2025"));

    // The arrow keys move by a day and a week; Enter selects; no move into the future.
    cell(QStringLiteral("2025-03-02"))->setFocus();
    // Up means seven days back. When the target has no cell in this month or lies in the future,
    // the focus stays where it is.
    QTest::keyClick(cell(QStringLiteral("2025-03-02")), Qt::Key_Up);
    EXPECT_TRUE(cell(QStringLiteral("2025-03-02"))->hasFocus()); // 23 February is in another month
    QTest::keyClick(cell(QStringLiteral("2025-03-02")), Qt::Key_Down);
    EXPECT_TRUE(cell(QStringLiteral("2025-03-02"))->hasFocus()); // the 9th lies ahead of today
    QTest::keyClick(cell(QStringLiteral("2025-03-02")), Qt::Key_Right);
    // Must hold before Return is sent, since that key selects the focused day. Moving the focus
    // alone selects nothing, so no settle() is needed until then.
    ASSERT_TRUE(cell(QStringLiteral("2025-03-03"))->hasFocus());
    QTest::keyClick(cell(QStringLiteral("2025-03-03")), Qt::Key_Return);
    settle();
    EXPECT_EQ(view()->selectedDay(), QStringLiteral("2025-03-03"));
    EXPECT_TRUE(cell(QStringLiteral("2025-03-03"))->hasFocus()); // kept across the rebuild
}

TEST_F(HistoryTest, NextMonthIsOfferedOnlyBeforeTheCurrentMonthAndTheDayStaysSelected)
{
    openHistory();
    EXPECT_FALSE(named<IconButton>(screen, "historyNextMonth")->isEnabled());
    // The 1st is chosen rather than today, so that a selection falling back to the current day
    // when the month changes would be noticed.
    QTest::mouseClick(cell(QStringLiteral("2025-03-01")), Qt::LeftButton);
    settle();
    press("historyPreviousMonth");
    EXPECT_EQ(month(), QStringLiteral("February 2025"));
    EXPECT_TRUE(named<IconButton>(screen, "historyNextMonth")->isEnabled());
    EXPECT_EQ(cells().size(), 28);
    // Paging changes only the month shown: the grid has February's 28 days while the selection and
    // the day card stay on 1 March.
    EXPECT_EQ(view()->selectedDay(), QStringLiteral("2025-03-01"));
    EXPECT_EQ(qobject_cast<SectionCard*>(named<QWidget>(screen, "historyDayCard"))->title(),
              QStringLiteral("Saturday, March 1, 2025"));
    // Two more steps back cross the turn of the year, from February through January to December
    // 2024; three steps forward then return to March, where the button is disabled again.
    press("historyPreviousMonth");
    press("historyPreviousMonth");
    EXPECT_EQ(month(), QStringLiteral("December 2024"));
    press("historyNextMonth");
    press("historyNextMonth");
    press("historyNextMonth");
    EXPECT_EQ(month(), QStringLiteral("March 2025"));
    EXPECT_FALSE(named<IconButton>(screen, "historyNextMonth")->isEnabled());
}

TEST_F(HistoryTest, FoodExerciseAndWeightMarkADayWaterAndNotesDoNot)
{
    // One day for each kind of entry, so each mark can be traced to a single cause. Food, exercise
    // and weight mark their day; water, a note and steps do not.
    eat(QStringLiteral("2025-03-01"), MealType::lunch, QStringLiteral("Soup"), {.kcal = 300});
    exercise(QStringLiteral("2025-03-02"), 30, 120, QStringLiteral("Walking"));
    weigh(QStringLiteral("2025-03-03"), 79);
    state->addWater(QStringLiteral("2025-03-04"), 500);
    state->setNote(QStringLiteral("2025-02-28"), QStringLiteral("Rest day"));
    state->setSteps(QStringLiteral("2025-03-05"), 4000);
    openHistory();
    for (const char* day : {"2025-03-01", "2025-03-02", "2025-03-03"}) {
        EXPECT_TRUE(cell(QString::fromLatin1(day))->fields().marked) << day;
        EXPECT_TRUE(cell(QString::fromLatin1(day))->accessibleName().endsWith(QStringLiteral(", has entries"))) << day;
    }
    EXPECT_FALSE(cell(QStringLiteral("2025-03-04"))->fields().marked);
    EXPECT_FALSE(cell(QStringLiteral("2025-03-05"))->fields().marked);
    // The note was put on 28 February, whose cell exists only once that month is shown.
    press("historyPreviousMonth");
    EXPECT_FALSE(cell(QStringLiteral("2025-02-28"))->fields().marked);
}

TEST_F(HistoryTest, TheDayCardListsTheDaysFiguresAndMeals)
{
    // Dinner is stored before breakfast on purpose: the card has to list meals in the order of the
    // day, not in the order they were entered.
    eat(QStringLiteral("2025-03-04"), MealType::dinner, QStringLiteral("Pasta"), {.kcal = 800, .protein = 30});
    eat(QStringLiteral("2025-03-04"), MealType::breakfast, QStringLiteral("Oats"), {.kcal = 350, .protein = 12});
    eat(QStringLiteral("2025-03-04"), MealType::breakfast, QStringLiteral("Coffee"), {.kcal = 5});
    exercise(QStringLiteral("2025-03-04"), 30, 120, QStringLiteral("Walking"));
    exercise(QStringLiteral("2025-03-04"), 35, 140, QStringLiteral("Walking"));
    state->addWater(QStringLiteral("2025-03-04"), 750);
    state->setNote(QStringLiteral("2025-03-04"), QStringLiteral("Felt good"));
    openHistory();

    // Today: nothing at all.
    QMap<QString, QString> r = dayRows();
    EXPECT_EQ(r.value(QStringLiteral("Calories")), QStringLiteral("0 / 1,800 kcal"));
    EXPECT_EQ(r.value(QStringLiteral("Weight")), QStringLiteral("Not recorded"));
    EXPECT_EQ(r.value(QStringLiteral("Exercise")), QStringLiteral("None logged"));
    EXPECT_EQ(r.value(QStringLiteral("Notes")), QStringLiteral("None"));
    EXPECT_EQ(r.value(QStringLiteral("Water")), Fmt::water(UnitSystem::metric, 0));
    EXPECT_TRUE(named(screen, "historyNothingLogged"));
    EXPECT_TRUE(mealLines().isEmpty());

    QTest::mouseClick(cell(QStringLiteral("2025-03-04")), Qt::LeftButton);
    settle();
    r = dayRows();
    // 800 + 350 + 5 gives 1,155. The 260 kcal of exercise changes neither this figure nor the
    // target of 1,800.
    EXPECT_EQ(r.value(QStringLiteral("Calories")), QStringLiteral("1,155 / 1,800 kcal"));
    // Protein is 30 + 12 = 42 g; the coffee has no protein given and adds nothing, and figures
    // that no food gives show as 0.
    EXPECT_EQ(r.value(QStringLiteral("Macros")), QStringLiteral("P 42 g · F 0 g · C 0 g · Fibre 0 g · Net 0 g"));
    // Two entries of the same activity are both named, while their minutes and energy are added
    // up: 30 + 35 = 65 and 120 + 140 = 260.
    EXPECT_EQ(r.value(QStringLiteral("Exercise")),
              QStringLiteral("Walking, Walking · ") + Fmt::minutes(65) + QStringLiteral(" · 260 kcal est."));
    EXPECT_EQ(r.value(QStringLiteral("Water")), Fmt::water(UnitSystem::metric, 750));
    EXPECT_EQ(r.value(QStringLiteral("Notes")), QStringLiteral("Felt good"));
    EXPECT_FALSE(named(screen, "historyNothingLogged"));
    EXPECT_EQ(mealLines(), (QStringList{"Breakfast: Oats, Coffee", "Dinner: Pasta"}));
    saveScreen(window->window.get(), QStringLiteral("history_day_600"));
    window->window->resize(1200, 1300);
    saveScreen(window->window.get(), QStringLiteral("history_day_1200"));
}

TEST_F(HistoryTest, AddWeightOnAPastDayStoresItThereAndThenOffersToEditIt)
{
    // The sheet starts from the profile's current weight when the day has none, so Save without
    // typing stores 81.5.
    state->updateProfile([](Profile& p) { p.currentWeightKg = 81.5; });
    openHistory();
    QTest::mouseClick(cell(QStringLiteral("2025-03-02")), Qt::LeftButton);
    settle();
    auto* button = named<QPushButton>(screen, "historyWeight");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Add weight"));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* sheet = window->window->findChild<BottomSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(state->weights.isEmpty()); // nothing stored before Save
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("weightSave")), Qt::LeftButton);
    settle();
    // Stops the test if nothing was stored, because first() needs a non-empty list. The date
    // checked next is the selected day, not today.
    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights.first()->date, QStringLiteral("2025-03-02"));
    EXPECT_DOUBLE_EQ(state->weights.first()->kg, 81.5);
    // Looked up again, since saving rebuilds the card and the earlier button pointer may no longer
    // be valid.
    EXPECT_EQ(named<QPushButton>(screen, "historyWeight")->text(), QStringLiteral("Edit weight"));
    EXPECT_TRUE(cell(QStringLiteral("2025-03-02"))->fields().marked);
    EXPECT_EQ(dayRows().value(QStringLiteral("Weight")), QStringLiteral("81.5 kg"));
}

TEST_F(HistoryTest, DaySummaryOpensTheSheetOfTheSelectedDay)
{
    openHistory();
    // A day other than today, so that a sheet opened for the current day would show the wrong
    // date.
    QTest::mouseClick(cell(QStringLiteral("2025-03-03")), Qt::LeftButton);
    settle();
    press("historyDaySummary");
    ASSERT_TRUE(window->window->findChild<BottomSheet*>());
    auto* date = window->window->findChild<QLabel*>(QStringLiteral("summaryDate"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), QStringLiteral("Monday, March 3, 2025"));
}

TEST_F(HistoryTest, TheDayCardOpensTheMealsAndTheExerciseFormOnTheSelectedDay)
{
    openHistory();
    QTest::mouseClick(cell(QStringLiteral("2025-03-03")), Qt::LeftButton);
    settle();
    press("historyEditMeals");
    auto* meals = qobject_cast<MealsScreen*>(window->navigator->top());
    ASSERT_TRUE(meals);
    EXPECT_EQ(meals->shownDay(), QStringLiteral("2025-03-03"));
    meals->back();
    settle();
    // Back on the same screen, whose selection has survived the visit to the meals. The exercise
    // form opened next must therefore get the 3rd as well, without a new click on the day.
    ASSERT_EQ(window->navigator->top(), screen);
    press("historyAddExercise");
    auto* form = qobject_cast<ExerciseForm*>(window->navigator->top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->day(), QStringLiteral("2025-03-03"));
}

} // namespace

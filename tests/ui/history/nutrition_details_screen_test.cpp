// The nutrition details: the range of each period, what the cards show for one day and for
// several, the calories bars, and the custom range picker.
#include "ui/common/chart/bar_chart.h"
#include "ui/common/chart/macro_bar.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/list_card/section_card.h"
#include "ui/history/calorie_bars.h"
#include "ui/history/nutrition_details_screen.h"
#include "ui/progress_fixture.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

using Period = NutritionDetailsScreen::Period;

// Each test logs food into the fixture's state, opens the screen, picks a period by clicking its
// chip and reads back what the page shows through widgets found by object name. The fixture's
// today is Wednesday, 5 March 2025, so every expected range counts back from that date. The screen
// pointer is null until openDetails runs, and the other helpers need it.
class NutritionDetailsTest : public ProgressTest {
protected:
    NutritionDetailsScreen* screen = nullptr;

    // Replaces the stored pointer, so a test that opens the page twice reads the newest one from
    // then on.
    void openDetails(int width = 600) { screen = open(new NutritionDetailsScreen, width); }
    // The chip ids are the values of the Period enum, so the cast finds the chip. A real mouse
    // click is sent, then settle lets the page catch up before anything is read.
    void tap(Period period)
    {
        QTest::mouseClick(screen->chips()->chip(int(period)), Qt::LeftButton);
        settle();
    }
    QString rangeLine() const { return named(screen, "nutritionRangeLine")->text(); }
    // Gives null both for a card that does not exist and for one that is hidden, so an
    // EXPECT_FALSE on it cannot tell the two apart. A card scrolled out of sight still counts as
    // visible, because isVisibleTo asks only whether it would show along with the screen.
    QWidget* cardNamed(const char* name) const
    {
        QWidget* c = named<QWidget>(screen, name);
        return c && c->isVisibleTo(screen) ? c : nullptr;
    }
    // Collects labels at any depth, hidden ones too, so callers look for a text with contains and
    // not by its position.
    static QStringList texts(const QWidget* view)
    {
        QStringList t;
        for (const QLabel* label : view->findChildren<QLabel*>())
            t.append(label->text());
        return t;
    }
    // The calories chart in sight: a range of one day shows none.
    const BarChart::Fields* bars() const
    {
        // The result points into the chart's own fields and is null when the chart is hidden.
        // Tests call bars() afresh after each change and assert it before reading through it.
        auto* chart = named<BarChart>(screen, "nutritionCaloriesChart");
        return chart && chart->isVisibleTo(screen) ? &chart->fields() : nullptr;
    }
    // Finds the dialog whether it is open or hidden, so a non-null result does not prove that it
    // is on screen. Tests that care also check isHidden or isVisible.
    QDialog* picker() const { return window->window->findChild<QDialog*>(QStringLiteral("rangePickerDialog")); }
    void answerPicker(const char* button)
    {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line.
        QDialog* dialog = picker();
        ASSERT_TRUE(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        settle();
    }
    // Opens the picker from the Custom chip and answers it with first..last.
    void pickRange(const QDate& first, const QDate& last)
    {
        tap(Period::custom);
        ASSERT_TRUE(picker());
        auto* calendar = picker()->findChild<QCalendarWidget*>(QStringLiteral("rangePickerCalendar"));
        // The signal is emitted directly, as if a day had been clicked: the first sets the start
        // of the range, the second its end. Passing the same date twice gives a range of one day.
        Q_EMIT calendar->clicked(first);
        Q_EMIT calendar->clicked(last);
        answerPicker("rangePickerOk");
        // Deferred deletions otherwise wait for the event loop, so they are run here, and the next
        // search of the widget tree cannot find a widget that is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString caloriesTitle() const
    {
        // An empty title means that the card is missing or hidden, which no expected title
        // matches.
        auto* c = qobject_cast<SectionCard*>(cardNamed("nutritionCaloriesCard"));
        return c ? c->title() : QString();
    }
    // Logs one entry with just energy and protein given; the remaining nutrients keep their
    // defaults.
    void lunch(const QString& day, double kcal, double protein = 0)
    {
        eat(day, MealType::lunch, QStringLiteral("Soup"), {.kcal = kcal, .protein = protein});
    }
};

TEST_F(NutritionDetailsTest, TodayWithNothingLoggedShowsTheDayAndTheEmptyCardOnly)
{
    lunch(QStringLiteral("2025-03-04"), 500); // yesterday only
    openDetails();
    EXPECT_EQ(screen->title(), QStringLiteral("Nutrition Details"));
    // Today is the period checked on opening, before any chip is clicked.
    EXPECT_TRUE(screen->chips()->chip(int(Period::today))->isChecked());
    EXPECT_EQ(rangeLine(), QStringLiteral("Wednesday, March 5, 2025"));
    ASSERT_TRUE(cardNamed("nutritionEmptyCard"));
    EXPECT_TRUE(texts(cardNamed("nutritionEmptyCard")).contains(QStringLiteral("Nothing logged in this period")));
    EXPECT_FALSE(cardNamed("nutritionAverageCard"));
    EXPECT_FALSE(cardNamed("nutritionTargetsCard"));
    saveScreen(window->window.get(), QStringLiteral("nutrition_details_empty_600"));

    tap(Period::yesterday);
    EXPECT_EQ(rangeLine(), QStringLiteral("Tuesday, March 4, 2025"));
    ASSERT_TRUE(cardNamed("nutritionAverageCard"));
    // With a single day the first card is titled "Daily total" and not "Daily average", and both
    // the period's total card and the chart stay hidden.
    EXPECT_EQ(qobject_cast<SectionCard*>(cardNamed("nutritionAverageCard"))->title(), QStringLiteral("Daily total"));
    EXPECT_FALSE(cardNamed("nutritionTotalCard"));
    EXPECT_FALSE(bars());
}

// The divisor is the number of logged days: (1000 + 2000 + 3000) / 3 = 2000 kcal, where dividing
// by all seven days would give about 857. Protein works the same way, (50 + 100 + 150) / 3 = 100.
// The 9000 kcal of 26 February lie one day before the range and would show up at once in the total
// of 6,000.
TEST_F(NutritionDetailsTest, SevenDaysAverageOverTheLoggedDaysOnly)
{
    lunch(QStringLiteral("2025-02-27"), 1000, 50); // the first day of the range
    lunch(QStringLiteral("2025-03-01"), 2000, 100);
    lunch(QStringLiteral("2025-03-05"), 3000, 150);
    lunch(QStringLiteral("2025-02-26"), 9000); // before the range
    openDetails();
    tap(Period::days7);
    EXPECT_EQ(rangeLine(), QStringLiteral("Feb 27, 2025 – Mar 5, 2025 · 3 of 7 days logged"));
    auto* average = qobject_cast<SectionCard*>(cardNamed("nutritionAverageCard"));
    ASSERT_TRUE(average);
    EXPECT_EQ(average->title(), QStringLiteral("Daily average"));
    EXPECT_TRUE(texts(average).contains(QStringLiteral("2,000 kcal"))) << texts(average).join(u'|').toStdString();
    ASSERT_TRUE(cardNamed("nutritionTotalCard"));
    EXPECT_TRUE(texts(cardNamed("nutritionTotalCard")).contains(QStringLiteral("6,000 kcal")));
    ASSERT_TRUE(bars());
    // Days without a log keep their place as a zero bar, so a bar's index is its day's distance
    // from 27 February: 1 March is index 2 and 5 March index 6. The labels carry the day of the
    // month alone and start again at 1 in March.
    EXPECT_EQ(bars()->values, (QList<double>{1000, 0, 2000, 0, 0, 0, 3000}));
    EXPECT_EQ(bars()->labels, (QStringList{"27", "28", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(bars()->target, 1800);
    EXPECT_EQ(bars()->height, 160);

    QStringList labels;
    QList<double> values;
    // The bars come in the order of the child widgets, so the list of labels below also pins the
    // order in which the card holds them.
    for (MacroBar* bar : cardNamed("nutritionTargetsCard")->findChildren<MacroBar*>()) {
        labels.append(bar->fields().label);
        values.append(bar->fields().value);
        EXPECT_FALSE(bar->fields().showRemaining);
    }
    EXPECT_EQ(labels, (QStringList{"Calories", "Protein", "Fat", "Net Carbs", "Fibre"}));
    // Only calories and protein are compared, as the lunches give no fat, carbs or fibre.
    EXPECT_EQ(values.mid(0, 2), (QList<double>{2000, 100}));
    EXPECT_TRUE(named(screen, "nutritionNote")->text().contains(QStringLiteral("marked \"incomplete\"")));
    saveScreen(window->window.get(), QStringLiteral("nutrition_details_7_days_600"));
    window->window->resize(1200, 2200); // tall enough for every card
    saveScreen(window->window.get(), QStringLiteral("nutrition_details_7_days_1200"));
}

// Thirty days ending on 5 March start on 4 February: 25 days of February and 5 of March. The
// single lunch sits on that first day, so a range off by one would lose it or move it from the
// first bar.
TEST_F(NutritionDetailsTest, ThirtyDaysShowsThirtyBarsFirstDayFirst)
{
    lunch(QStringLiteral("2025-02-04"), 700);
    openDetails();
    tap(Period::days30);
    ASSERT_TRUE(bars());
    EXPECT_EQ(bars()->values.size(), 30);
    EXPECT_EQ(bars()->values.first(), 700);
    EXPECT_EQ(bars()->labels.first(), QStringLiteral("4"));
    EXPECT_EQ(bars()->labels.last(), QStringLiteral("5"));
    EXPECT_TRUE(rangeLine().endsWith(QStringLiteral("· 1 of 30 days logged")));

    lunch(QStringLiteral("2025-03-05"), 300); // the page follows the state
    settle();
    EXPECT_EQ(bars()->values.last(), 300);
}

TEST_F(NutritionDetailsTest, ACancelledPickerChangesNothingAndAOneDayRangeIsLikeADay)
{
    lunch(QStringLiteral("2025-03-02"), 1200);
    openDetails();
    tap(Period::days7);
    tap(Period::custom);
    QDialog* dialog = picker();
    ASSERT_TRUE(dialog);
    auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("rangePickerCalendar"));
    // The calendar ends at today, so a future day cannot be chosen in it.
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 5));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 27)); // opened on the range shown
    // A click on Custom opens the dialog without moving the check mark. The chip and the period
    // change only after OK, so Cancel has nothing to undo.
    EXPECT_TRUE(screen->chips()->chip(int(Period::days7))->isChecked());
    answerPicker("rangePickerCancel");
    EXPECT_EQ(screen->period(), Period::days7);
    EXPECT_TRUE(screen->chips()->chip(int(Period::days7))->isChecked());
    EXPECT_FALSE(screen->chips()->chip(int(Period::custom))->isChecked());
    EXPECT_TRUE(rangeLine().startsWith(QStringLiteral("Feb 27, 2025")));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tap(Period::custom);
    ASSERT_TRUE(picker());
    // Emitting clicked does not move the calendar's own selection as a real click would, so the
    // selection is set by hand first.
    picker()->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2025, 3, 2));
    Q_EMIT picker()->findChild<QCalendarWidget*>()->clicked(QDate(2025, 3, 2)); // the first day
    Q_EMIT picker()->findChild<QCalendarWidget*>()->clicked(QDate(2025, 3, 2)); // the last day
    answerPicker("rangePickerOk");
    EXPECT_EQ(screen->period(), Period::custom);
    EXPECT_TRUE(screen->chips()->chip(int(Period::custom))->isChecked());
    EXPECT_EQ(rangeLine(), QStringLiteral("Sunday, March 2, 2025"));
    ASSERT_TRUE(cardNamed("nutritionAverageCard"));
    EXPECT_EQ(qobject_cast<SectionCard*>(cardNamed("nutritionAverageCard"))->title(), QStringLiteral("Daily total"));
    EXPECT_FALSE(cardNamed("nutritionTotalCard"));
    EXPECT_FALSE(bars());

    // The custom range stays while another chip is shown.
    tap(Period::today);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The dialog starts from the range on the page, which is today again, and not from the 2 March
    // picked before.
    tap(Period::custom);
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->findChild<QCalendarWidget*>()->selectedDate(), QDate(2025, 3, 5)); // the range shown: today
    answerPicker("rangePickerCancel");
    EXPECT_EQ(screen->period(), Period::today);
}

TEST_F(NutritionDetailsTest, TheCaloriesCardComesBackInPlaceAfterARangeOfOneDay)
{
    lunch(QStringLiteral("2025-03-02"), 1200);
    openDetails();
    tap(Period::days7);
    ASSERT_TRUE(bars());
    // The same date as first and last gives a range of one day, which hides the whole calories
    // card and not just its chart.
    pickRange(QDate(2025, 3, 2), QDate(2025, 3, 2));
    EXPECT_FALSE(bars());
    EXPECT_FALSE(cardNamed("nutritionCaloriesCard"));

    tap(Period::days30);
    ASSERT_TRUE(bars());
    EXPECT_EQ(bars()->values.size(), 30);
    EXPECT_EQ(caloriesTitle(), QStringLiteral("Calories per day"));
    // Between the period's total and the targets, clear of both.
    const QWidget* total = cardNamed("nutritionTotalCard");
    const QWidget* calories = cardNamed("nutritionCaloriesCard");
    const QWidget* targets = cardNamed("nutritionTargetsCard");
    ASSERT_TRUE(total && calories && targets);
    // QRect::bottom() is the last row inside the rectangle, so strictly less means that the two
    // cards share no row.
    EXPECT_LT(total->geometry().bottom(), calories->geometry().top());
    EXPECT_LT(calories->geometry().bottom(), targets->geometry().top());
    // A card shown again without a fresh layout could be squeezed; at least its size hint means
    // that its content has room.
    EXPECT_GE(calories->height(), calories->sizeHint().height());
}

// The cards, their tables and chart, and the range dialog are made once: each range, change
// of the state and next "Custom" shows its data in the same widgets, in the same Tab order.
TEST_F(NutritionDetailsTest, KeptCardsAndDialogShowEachRangeAndChange)
{
    lunch(QStringLiteral("2025-03-02"), 1200);
    lunch(QStringLiteral("2025-03-04"), 600);
    openDetails();
    tap(Period::days7);
    // These pointers are kept to compare identity later: the same addresses after each change
    // prove that the cards were refilled and not made anew.
    QWidget* average = cardNamed("nutritionAverageCard");
    QWidget* total = cardNamed("nutritionTotalCard");
    auto* chart = named<BarChart>(screen, "nutritionCaloriesChart");
    ASSERT_TRUE(average && total && chart);
    const auto energy = [](const QWidget* card) { return card->findChild<QLabel*>("nutritionValue")->text(); };
    // Two logged days in the range: (1200 + 600) / 2 = 900 on average, 1800 in total.
    EXPECT_EQ(energy(average), QStringLiteral("900 kcal"));
    EXPECT_EQ(energy(total), QStringLiteral("1,800 kcal"));

    pickRange(QDate(2025, 3, 2), QDate(2025, 3, 2));
    // pickRange has already run the deferred deletions, so a dialog still found here was hidden
    // and not merely waiting to be deleted.
    QDialog* dialog = picker();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isHidden()); // kept for the next "Custom"
    EXPECT_EQ(cardNamed("nutritionAverageCard"), average);
    EXPECT_EQ(energy(average), QStringLiteral("1,200 kcal"));
    EXPECT_FALSE(cardNamed("nutritionTotalCard"));
    EXPECT_FALSE(bars());

    tap(Period::days30);
    EXPECT_EQ(named<BarChart>(screen, "nutritionCaloriesChart"), chart);
    ASSERT_TRUE(bars());
    EXPECT_EQ(bars()->values.size(), 30);
    EXPECT_EQ(cardNamed("nutritionTotalCard"), total);
    lunch(QStringLiteral("2025-03-05"), 300); // the state changes under the same widgets
    settle();
    EXPECT_EQ(bars()->values.last(), 300);
    // The new lunch makes three logged days: 1200 + 600 + 300 = 2100, and 2100 / 3 = 700.
    EXPECT_EQ(energy(total), QStringLiteral("2,100 kcal"));
    EXPECT_EQ(energy(average), QStringLiteral("700 kcal"));
    EXPECT_EQ(qobject_cast<SectionCard*>(average)->title(), QStringLiteral("Daily average"));

    // The same dialog, opened on the range shown, with the focus in its calendar and the
    // Tab order of its first opening.
    const auto tabOrder = [](QDialog* d) {
        QStringList names;
        QWidget* w = d->focusWidget();
        // The focus chain is a ring, so the walk stops after 12 names instead of at an end.
        // Widgets that Tab does not reach are skipped, and the class name is added to tell apart
        // inner widgets without an object name.
        for (int i = 0; w && i < 12; ++i, w = w->nextInFocusChain()) {
            while (w && !(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            if (w)
                names.append(w->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className()));
        }
        return names;
    };
    tap(Period::custom);
    ASSERT_EQ(picker(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("rangePickerCalendar"));
    // The page shows 30 days at this point, so the dialog opens on their first day, 4 February.
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 4));
    // QCalendarWidget hands its focus to an inner view, so the proxy is the widget to compare with
    // and not the calendar itself.
    EXPECT_EQ(dialog->focusWidget(), calendar->focusProxy());
    const QStringList order = tabOrder(dialog);
    // Makes sure that the walk reached the buttons; without it, two empty lists would pass as
    // equal orders further down.
    EXPECT_TRUE(order.contains(QStringLiteral("rangePickerOk/QPushButton"))) << order.join(u' ').toStdString();
    dialog->findChild<QPushButton*>(QStringLiteral("rangePickerOk"))->setFocus(); // left on OK
    answerPicker("rangePickerCancel");
    // Closing the dialog gives the focus back to the chip that opened it, even though Cancel
    // leaves that chip unchecked.
    EXPECT_EQ(window->window->focusWidget(), screen->chips()->chip(int(Period::custom)));
    tap(Period::custom);
    EXPECT_EQ(dialog->focusWidget(), calendar->focusProxy()); // opened again on the calendar
    EXPECT_EQ(tabOrder(dialog), order);
    Q_EMIT calendar->clicked(QDate(2025, 3, 4));
    Q_EMIT calendar->clicked(QDate(2025, 3, 5));
    answerPicker("rangePickerOk");
    EXPECT_EQ(rangeLine(), QStringLiteral("Mar 4, 2025 – Mar 5, 2025 · 2 of 2 days logged"));
    EXPECT_EQ(energy(total), QStringLiteral("900 kcal"));
    EXPECT_EQ(bars()->values, (QList<double>{600, 300}));
}

// Once the page is painted, what its first range of several days needs is made ahead: the
// range dialog waits hidden for "Custom", and the cards the day hides stand laid out at the
// size they are shown at.
TEST_F(NutritionDetailsTest, TheDialogAndTheHiddenCardsAreReadyOnceThePageIsPainted)
{
    // Only yesterday is logged, so the page opens on an empty day while the seven days still have
    // data to show.
    lunch(QStringLiteral("2025-03-04"), 600);
    openDetails();
    settle(); // the turn after the first paint
    QDialog* ahead = picker();
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(ahead->isHidden());
    // Looked up with named and not cardNamed, which would give null for a card that is still
    // hidden.
    QWidget* total = named<QWidget>(screen, "nutritionTotalCard");
    ASSERT_TRUE(total);
    EXPECT_FALSE(total->isVisibleTo(screen));
    // The size is taken while the card is hidden; finding the same size after the switch shows
    // that it was laid out beforehand.
    const QSize laidOut = total->size();

    tap(Period::days7);
    ASSERT_EQ(cardNamed("nutritionTotalCard"), total);
    EXPECT_EQ(total->size(), laidOut);
    EXPECT_EQ(total->width(), cardNamed("nutritionAverageCard")->width());
    tap(Period::custom);
    EXPECT_EQ(picker(), ahead);
    EXPECT_TRUE(ahead->isVisible());
    answerPicker("rangePickerCancel");
}

TEST_F(NutritionDetailsTest, LongRangesShowOneBarAWeekOrAMonthAveragedOverTheLoggedDays)
{
    // One row is a range with the title, the number of bars and the first two labels it must give.
    // The rows stand in pairs around each change of step: 62 days still get daily bars and 63
    // become 9 weeks; 62 weeks stay weekly and 63 become 16 months, December 2023 to March 2025.
    // Weeks run from Monday to Sunday, so a range that starts on Sunday 29 December gets a first
    // bar of one day, then 9 full weeks.
    struct Case {
        const char* name;
        QDate first, last;
        const char* title;
        qsizetype bars;
        QStringList firstLabels;
    };
    // Each range ends on Sunday 2 March, the one logged day, so its last bar holds that day alone.
    const Case cases[] = {
        {"62 days", QDate(2024, 12, 31), QDate(2025, 3, 2), "Calories per day", 62, {"31", "1"}},
        {"63 days", QDate(2024, 12, 30), QDate(2025, 3, 2), "Calories per day, weekly average", 9, {"Dec 30", "Jan 6"}},
        {"the first week cut to its Sunday",
         QDate(2024, 12, 29),
         QDate(2025, 3, 2),
         "Calories per day, weekly average",
         10,
         {"Dec 29", "Dec 30"}},
        {"62 weeks",
         QDate(2023, 12, 25),
         QDate(2025, 3, 2),
         "Calories per day, weekly average",
         62,
         {"Dec 25", "Jan 1"}},
        {"63 weeks",
         QDate(2023, 12, 18),
         QDate(2025, 3, 2),
         "Calories per day, monthly average",
         16,
         {"Dec \u201923", "Jan \u201924"}},
    };
    lunch(QStringLiteral("2025-03-02"), 1200);
    openDetails();
    for (const Case& c : cases) {
        // The same page goes through all the ranges, so each case also checks the change from the
        // step before it.
        pickRange(c.first, c.last);
        EXPECT_EQ(caloriesTitle(), QString::fromUtf8(c.title)) << c.name;
        ASSERT_TRUE(bars()) << c.name;
        EXPECT_EQ(bars()->values.size(), c.bars) << c.name;
        EXPECT_EQ(bars()->labels.size(), c.bars) << c.name;
        EXPECT_EQ(bars()->labels.mid(0, 2), c.firstLabels) << c.name;
        // The average is over logged days, so the bar shows 1200 for a week or a month alike; over
        // the seven days of the last week it would be about 171.
        EXPECT_EQ(bars()->values.last(), 1200) << c.name; // one logged day in the last bar
    }
}

TEST_F(NutritionDetailsTest, FiveYearsFitTheWindowInMonthlyBars)
{
    lunch(QStringLiteral("2020-03-06"), 1000); // the first day of the range
    lunch(QStringLiteral("2020-03-20"), 2000);
    lunch(QStringLiteral("2024-02-29"), 1800);
    lunch(QStringLiteral("2025-03-05"), 2400);
    for (const int width : {600, 1200}) {
        // The page is opened anew for each width, while the lunches logged above the loop serve
        // both rounds.
        openDetails(width);
        pickRange(QDate(2020, 3, 6), QDate(2025, 3, 5));
        EXPECT_TRUE(rangeLine().endsWith(QStringLiteral("· 4 of 1826 days logged")));
        ASSERT_TRUE(bars());
        EXPECT_EQ(caloriesTitle(), QStringLiteral("Calories per day, monthly average"));
        // Five years of 12 months plus one, as the range touches March at both ends. Index 0 is
        // March 2020 and index 48 March 2024, which puts February 2024 at 47.
        EXPECT_EQ(bars()->values.size(), 61); // March 2020 to March 2025
        EXPECT_EQ(bars()->labels.first(), QStringLiteral("Mar \u201920"));
        EXPECT_EQ(bars()->labels.last(), QStringLiteral("Mar \u201925"));
        EXPECT_EQ(bars()->values[0], 1500); // the two logged days of March 2020, not its 26 days
        EXPECT_EQ(bars()->values[1], 0);
        EXPECT_EQ(bars()->values[47], 1800); // February 2024
        EXPECT_EQ(bars()->values[60], 2400);
        auto* chart = named<BarChart>(screen, "nutritionCaloriesChart");
        EXPECT_EQ(chart->accessibleName(),
                  QStringLiteral("Bar chart, one bar a month: the average calories of its logged days"));
        // The page keeps to the window: no card is pushed wider than it.
        EXPECT_LE(chart->mapTo(window->window.get(), QPoint(chart->width(), 0)).x(), width);
        window->window->resize(width, 2000); // tall enough for every card
        saveScreen(window->window.get(), QStringLiteral("nutrition_details_five_years_%1").arg(width));
    }
}

// The list holds one pointer for each day of the range, both ends included, and null stands for a
// day without a log, which becomes a zero bar. A list whose length differs from the number of days
// gives an empty result.
TEST(CalorieBarsTest, ADaysListOfAnotherLengthThanTheRangeGivesNoBars)
{
    // The list only borrows this object's address, so it has to outlive the calls below.
    const Nutrients day({.kcal = 500});
    const std::vector<const Nutrients*> twoDays{&day, nullptr};
    const CalorieBars bars = calorieBars(twoDays, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-02"));
    EXPECT_EQ(bars.values, (QList<double>{500, 0}));
    // One day short or one over: nothing is read past the list.
    EXPECT_TRUE(calorieBars({&day}, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-02")).values.empty());
    EXPECT_TRUE(
        calorieBars({&day, nullptr, &day}, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-02")).values.empty());
}

} // namespace

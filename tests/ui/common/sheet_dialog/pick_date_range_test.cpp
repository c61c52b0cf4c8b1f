// The date-range dialog: the range rules, the answers by keyboard and buttons, answers that
// outlive the view that asked, and the dialog a view keeps for its next asks.
#include "dialog_fixture.h"

#include "ui/common/sheet_dialog/pick_date_range.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <QTextCharFormat>

namespace {

// Each row is first moved into the offered days and then put in order, the start day winning. With
// today at Mar 5, 2025 the offer is Jan 1, 2015 to Mar 5, 2025, so a last day of Apr 1 comes back
// as Mar 5, and a range wholly in 2001 and 2002 shrinks to Jan 1, 2015 at both ends. A range
// ending on Mar 1 but starting on Mar 4 becomes Mar 4 alone. Null dates fall to today, the last
// offered day.
TEST(DateRangeRulesTest, InitialRangeLiesInTheOfferedDaysInOrder)
{
    // Today is passed in, so the expected days don't depend on the system clock.
    const DayRange offered = pickDayRange(QDate(2025, 3, 5));
    const struct {
        DayRange initial;
        DayRange expected;
    } cases[] = {
        {{QDate(2025, 2, 28), QDate(2025, 3, 5)}, {QDate(2025, 2, 28), QDate(2025, 3, 5)}},
        {{QDate(2025, 3, 1), QDate(2025, 4, 1)}, {QDate(2025, 3, 1), QDate(2025, 3, 5)}}, // after today
        {{QDate(2001, 1, 1), QDate(2002, 1, 1)}, {QDate(2015, 1, 1), QDate(2015, 1, 1)}}, // too long ago
        {{QDate(2025, 3, 4), QDate(2025, 3, 1)}, {QDate(2025, 3, 4), QDate(2025, 3, 4)}}, // end before start
        {{QDate(), QDate()}, {QDate(2025, 3, 5), QDate(2025, 3, 5)}},
    };
    for (const auto& c : cases) {
        const DayRange r = rangeInitial(c.initial, offered);
        EXPECT_EQ(r.first, c.expected.first) << c.initial.first.toString().toStdString();
        EXPECT_EQ(r.last, c.expected.last) << c.initial.first.toString().toStdString();
    }
}

// The end being edited wins and pulls the other along only when they would cross. From Mar 1 to
// Mar 5, a first day of Mar 9 gives Mar 9 to Mar 9, and a last day of Feb 27 gives Feb 27 to Feb
// 27. A first day of Feb 20 crosses nothing, so Mar 5 stays.
TEST(DateRangeRulesTest, TheLastDayIsNeverBeforeTheFirst)
{
    const DayRange range{QDate(2025, 3, 1), QDate(2025, 3, 5)};
    const struct {
        RangeEnd end;
        QDate day;
        DayRange expected;
    } cases[] = {
        {RangeEnd::first, QDate(2025, 2, 20), {QDate(2025, 2, 20), QDate(2025, 3, 5)}},
        {RangeEnd::first, QDate(2025, 3, 9), {QDate(2025, 3, 9), QDate(2025, 3, 9)}},
        {RangeEnd::last, QDate(2025, 3, 3), {QDate(2025, 3, 1), QDate(2025, 3, 3)}},
        {RangeEnd::last, QDate(2025, 2, 27), {QDate(2025, 2, 27), QDate(2025, 2, 27)}},
    };
    for (const auto& c : cases) {
        const DayRange r = withRangeEnd(range, c.end, c.day);
        EXPECT_EQ(r.first, c.expected.first) << c.day.toString().toStdString();
        EXPECT_EQ(r.last, c.expected.last) << c.day.toString().toStdString();
    }
}

// Answers pile up over all the dialogs one test opens, so their index is the order in which the
// asks ended, and an empty optional stands for an ask that ended without a range.
class PickDateRangeTest : public DialogTest {
protected:
    // Replaces both dialog and calendar, so a pointer taken from an earlier dialog must not be
    // used after the next open.
    void open(DayRange initial)
    {
        dialog = pickDateRange(
            opener, initial, [this](std::optional<DayRange> r) { answers.push_back(r); }, QDate(2025, 3, 5));
        calendar = find<QCalendarWidget>("rangePickerCalendar");
    }
    void pressInCalendar(Qt::Key key)
    {
        // QTest sends the key straight to the widget it is given, and the arrow keys and Return
        // are handled by the view inside the calendar, not by the calendar widget.
        QWidget* grid = calendar->findChild<QAbstractItemView*>();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(grid);
        QTest::keyClick(grid, key);
    }
    std::vector<std::optional<DayRange>> answers;
    QCalendarWidget* calendar = nullptr;
};

// Return on the first day moves the dialog on to the last day, and Return on the last day answers.
// The two steps share one calendar, whose minimum and selection change between them.
TEST_F(PickDateRangeTest, ChoosesTheFirstThenTheLastDayByKeyboard)
{
    open({QDate(2025, 2, 28), QDate(2025, 3, 5)});
    ASSERT_TRUE(calendar);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select date range"));
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 5));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 28));
    EXPECT_EQ(find("rangePickerStart")->text(), QStringLiteral("Start: Feb 28, 2025"));
    EXPECT_EQ(find("rangePickerEnd")->text(), QStringLiteral("End: Mar 5, 2025"));
    EXPECT_TRUE(find("rangePickerStart")->isChecked());

    // The arrow only moves the selection from Feb 28 to Feb 27. The day counts as chosen at
    // Return.
    pressInCalendar(Qt::Key_Left); // Feb 27
    pressInCalendar(Qt::Key_Return);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(find("rangePickerEnd")->isChecked());
    EXPECT_EQ(find("rangePickerStart")->text(), QStringLiteral("Start: Feb 27, 2025"));
    // Editing the last day offers nothing before the first.
    EXPECT_EQ(calendar->minimumDate(), QDate(2025, 2, 27));
    // The selection jumped to the last day still held from the opening range, which is why one
    // Left from here lands on Mar 4.
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 5));
    pressInCalendar(Qt::Key_Left); // Mar 4
    pressInCalendar(Qt::Key_Return);
    ASSERT_EQ(answers.size(), 1u);
    // The optional has to hold a range before the next lines read through it.
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->first, QDate(2025, 2, 27));
    EXPECT_EQ(answers[0]->last, QDate(2025, 3, 4));
}

// Three dialogs are opened in turn and their answers are checked together at the end: OK gives
// answers[0], Cancel answers[1] and Esc answers[2].
TEST_F(PickDateRangeTest, OkAnswersTheRangeShownAndCancelNothing)
{
    open({QDate(2025, 3, 1), QDate(2025, 3, 3)});
    // Switching the edited end moves the calendar's minimum: days before Mar 1 are withheld while
    // the last day is edited, and come back with the Start button.
    QTest::mouseClick(find("rangePickerEnd"), Qt::LeftButton);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 3));
    EXPECT_EQ(calendar->minimumDate(), QDate(2025, 3, 1));
    QTest::mouseClick(find("rangePickerStart"), Qt::LeftButton);
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    // Emitting the signal does what a click on a day would, without having to find the cell's
    // place on screen.
    Q_EMIT calendar->clicked(QDate(2025, 3, 4)); // a first day after the last takes the last along
    EXPECT_EQ(find("rangePickerEnd")->text(), QStringLiteral("End: Mar 4, 2025"));
    QTest::mouseClick(find("rangePickerOk"), Qt::LeftButton);

    open({QDate(2025, 3, 1), QDate(2025, 3, 3)});
    QTest::mouseClick(find("rangePickerCancel"), Qt::LeftButton);
    open({QDate(2025, 3, 1), QDate(2025, 3, 3)});
    // The dialog must not be owned by the view that asked, or it would go here and the Esc below
    // would have no dialog to reach. Deleting a child widget by hand also takes it off its parent,
    // so the window won't delete it again.
    delete opener; // the answer still arrives
    opener = nullptr;
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->first, QDate(2025, 3, 4));
    EXPECT_EQ(answers[0]->last, QDate(2025, 3, 4));
    EXPECT_FALSE(answers[1]);
    EXPECT_FALSE(answers[2]);
}

// The dialog a view keeps for its next asks: each ask shows its own range and today's days in
// the same widgets, answers once, and follows the theme and text size in force.
class DateRangePickerTest : public PickDateRangeTest {
protected:
    // The base SetUp has to run first, because the picker is built on the opener it makes.
    void SetUp() override
    {
        PickDateRangeTest::SetUp();
        picker = new DateRangePicker(opener);
    }
    // Unlike open, today is given with each ask, so a test can let a day pass between two asks of
    // one picker.
    void ask(DayRange initial, QDate today)
    {
        dialog = picker->ask(
            initial, [this](std::optional<DayRange> r) { answers.push_back(r); }, today);
        calendar = find<QCalendarWidget>("rangePickerCalendar");
    }
    DateRangePicker* picker = nullptr;
};

// The first ask is left in a changed state on purpose, with the last day being edited and moved to
// Mar 4, so that anything carried over into the second ask would show.
TEST_F(DateRangePickerTest, EachAskShowsItsRangeInTheSameDialogAndAnswersOnce)
{
    ask({QDate(2025, 3, 1), QDate(2025, 3, 3)}, QDate(2025, 3, 5));
    // Plain pointers are kept to compare identity later; they stay valid because the picker hides
    // its dialog when an ask ends and doesn't delete it.
    QDialog* first = dialog;
    QCalendarWidget* firstCalendar = calendar;
    QTest::mouseClick(find("rangePickerEnd"), Qt::LeftButton);
    Q_EMIT calendar->clicked(QDate(2025, 3, 4));
    QTest::mouseClick(find("rangePickerCancel"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(first->isHidden());

    // The next day: the same widgets, the new range and days, editing the first day again.
    ask({QDate(2025, 2, 10), QDate(2025, 2, 20)}, QDate(2025, 3, 6));
    EXPECT_EQ(dialog, first);
    EXPECT_EQ(calendar, firstCalendar);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 6));
    // A minimum back at 2015 shows that the first day is being edited again; had the last day
    // still been edited, it would be the range's start.
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 10));
    EXPECT_TRUE(find("rangePickerStart")->isChecked());
    EXPECT_EQ(find("rangePickerStart")->text(), QStringLiteral("Start: Feb 10, 2025"));
    EXPECT_EQ(find("rangePickerEnd")->text(), QStringLiteral("End: Feb 20, 2025"));
    // Feb 15 lies inside Feb 10 to Feb 20 and is painted as part of the range. Feb 21, the day
    // just after it, must have no background, nor any left from before.
    EXPECT_EQ(calendar->dateTextFormat(QDate(2025, 2, 15)).background().color(), TdTheme::colors().secondaryContainer);
    EXPECT_EQ(calendar->dateTextFormat(QDate(2025, 2, 21)).background().style(), Qt::NoBrush);
    // With the grid focused, the arrow keys work at once, without a click first.
    EXPECT_EQ(dialog->focusWidget(), calendar->findChild<QAbstractItemView*>());
    // The first click also turns the dialog to the last day, so the second one sets the other end.
    // Without that turn the result would be Mar 6 to Mar 6.
    Q_EMIT calendar->clicked(QDate(2025, 2, 12));
    Q_EMIT calendar->clicked(QDate(2025, 3, 6)); // the new today can be chosen
    QTest::mouseClick(find("rangePickerOk"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 2u); // the cancelled ask answered once only
    ASSERT_TRUE(answers[1]);
    EXPECT_EQ(answers[1]->first, QDate(2025, 2, 12));
    EXPECT_EQ(answers[1]->last, QDate(2025, 3, 6));

    // An ask while the dialog is open ends the earlier one with no answer.
    ask({QDate(2025, 3, 1), QDate(2025, 3, 2)}, QDate(2025, 3, 6));
    // The empty answer to the earlier ask arrives during this call, before the new ask has been
    // answered.
    ask({QDate(2025, 3, 2), QDate(2025, 3, 3)}, QDate(2025, 3, 6));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[2]);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[3]);

    delete opener; // the kept dialog goes with the view that kept it
    opener = nullptr;
    // The QPointer turns null when the dialog is destroyed, so this checks deletion and not just
    // hiding.
    EXPECT_FALSE(dialog);
}

// A dialog made ahead waits hidden, answering nothing, and is the one the first ask shows,
// with that ask's range and days.
TEST_F(DateRangePickerTest, ADialogMadeAheadIsTheOneTheFirstAskShows)
{
    picker->buildAhead(QDate(2025, 3, 5));
    picker->buildAhead(QDate(2025, 3, 5)); // no second dialog
    // The search goes by object name through everything below the window, hidden dialogs included,
    // so a second one built ahead would be counted.
    const QList<QDialog*> made = window->findChildren<QDialog*>(QStringLiteral("rangePickerDialog"));
    ASSERT_EQ(made.size(), 1);
    QDialog* ahead = made.first();
    EXPECT_TRUE(ahead->isHidden());
    // Queued events get their turn, so an answer sent late would be in the list before the check.
    QApplication::processEvents();
    EXPECT_TRUE(answers.empty());

    ask({QDate(2025, 2, 10), QDate(2025, 2, 20)}, QDate(2025, 3, 6));
    EXPECT_EQ(dialog, ahead);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 6));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 10));
    EXPECT_EQ(find("rangePickerEnd")->text(), QStringLiteral("End: Feb 20, 2025"));
    EXPECT_EQ(dialog->focusWidget(), calendar->findChild<QAbstractItemView*>());
    // OK with nothing touched answers both ends just as they were asked.
    QTest::mouseClick(find("rangePickerOk"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->first, QDate(2025, 2, 10));
    EXPECT_EQ(answers[0]->last, QDate(2025, 2, 20));
}

// The dialog is built under the first theme, and the theme changes while it is hidden. The second
// ask must therefore bring colours and sizes up to date in widgets that already exist.
TEST_F(DateRangePickerTest, AKeptDialogFollowsTheThemeAndTheTextSize)
{
    ask({QDate(2025, 3, 1), QDate(2025, 3, 3)}, QDate(2025, 3, 5));
    const QSize smallest = calendar->minimumSize();
    dialog->reject();

    applyTheme(*qApp, buildTheme(true, 2.0));
    ask({QDate(2025, 3, 1), QDate(2025, 3, 3)}, QDate(2025, 3, 5));
    // Sizes are read only after pending layout work has run.
    QApplication::processEvents();
    const TdColorScheme& scheme = TdTheme::colors();
    EXPECT_EQ(calendar->dateTextFormat(QDate(2025, 3, 2)).background().color(), scheme.secondaryContainer);
    EXPECT_EQ(calendar->palette().color(QPalette::Base), scheme.surface);
    EXPECT_GT(calendar->minimumSize().height(), smallest.height());
    EXPECT_GE(calendar->minimumSize().width(), calendar->minimumSizeHint().width());
    EXPECT_GE(calendar->minimumSize().height(), calendar->minimumSizeHint().height());
    for (const char* name : {"rangePickerStart", "rangePickerEnd", "rangePickerOk"}) {
        QPushButton* button = find(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << ": its text is cut";
    }
    // The dialog grew with the calendar: no column of days is cut at its edge.
    EXPECT_LE(calendar->mapTo(dialog, QPoint(calendar->width(), 0)).x(), dialog->width());
    saveScreen(dialog, QStringLiteral("pick_date_range_kept_high_contrast_large_text"));
    dialog->reject();
}

// Feb 24 to Mar 5 runs over a month's end. The second picture, at text scale 2.0, also checks that
// both range buttons are at least as wide as their text needs.
TEST_F(PickDateRangeTest, Pictures)
{
    open({QDate(2025, 2, 24), QDate(2025, 3, 5)});
    saveScreen(dialog, QStringLiteral("pick_date_range"));
    dialog->reject();
    applyTheme(*qApp, buildTheme(false, 2.0));
    open({QDate(2025, 2, 24), QDate(2025, 3, 5)});
    saveScreen(dialog, QStringLiteral("pick_date_range_large_text"));
    for (const char* name : {"rangePickerStart", "rangePickerEnd"}) {
        QPushButton* end = find(name);
        EXPECT_GE(end->width(), end->sizeHint().width()) << name << ": its text is cut";
    }
    dialog->reject();
}

} // namespace

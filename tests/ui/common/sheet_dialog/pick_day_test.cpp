// The date picker that answers with a day key, and the calendar of the date dialogs.
#include "ui/common/private/day_calendar.h"
#include "ui/common/sheet_dialog/pick_date_range.h"
#include "ui/common/sheet_dialog/pick_day.h"

#include "support/contrast.h"
#include "support/ui_fixture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Only the year of today counts for the first day: ten is taken from it, and month and day become
// January 1. So Dec 31, 2024 still reaches back to Jan 1, 2014.
TEST(PickDayRangeTest, TenYearsBackFromFirstJanuaryUpToToday)
{
    const DayRange range = pickDayRange(QDate(2025, 3, 5));
    EXPECT_EQ(range.first, QDate(2015, 1, 1));
    EXPECT_EQ(range.last, QDate(2025, 3, 5));
    EXPECT_EQ(pickDayRange(QDate(2024, 12, 31)).first, QDate(2014, 1, 1));
}

// A key outside the range goes to the nearer end, so 2001-06-01 opens on Jan 1, 2015 and
// 2025-03-09 on Mar 5, 2025. A key that is no date opens on the last offered day.
TEST(PickDayRangeTest, OpensOnTheGivenDayOrTheNearestOffered)
{
    const DayRange range = pickDayRange(QDate(2025, 3, 5));
    const struct {
        const char* key;
        QDate expected;
    } cases[] = {
        {"2025-02-10", QDate(2025, 2, 10)}, {"2015-01-01", QDate(2015, 1, 1)}, {"2025-03-05", QDate(2025, 3, 5)},
        {"2025-03-09", QDate(2025, 3, 5)}, // a planned day after today
        {"2001-06-01", QDate(2015, 1, 1)},  {"not a day", QDate(2025, 3, 5)},  {"", QDate(2025, 3, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pickDayInitial(QString::fromLatin1(c.key), range), c.expected) << c.key;
}

// Each open replaces dialog and calendar while answers keeps growing, one entry for each dialog
// that ended. The dialog is held by QPointer, so it reads as null once the widget is gone.
class PickDayTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->show();
    }
    // Today is fixed by default to keep the tests independent of the clock; passing nullopt hands
    // the choice of day to pickDay.
    void open(const QString& key, std::optional<QDate> today = QDate(2025, 3, 5))
    {
        dialog = pickDay(
            window.get(), key, [this](std::optional<QString> day) { answers.push_back(day); }, today);
        calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("dayPickerCalendar"));
    }
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }

    std::unique_ptr<QWidget> window;
    QPointer<QDialog> dialog;
    QCalendarWidget* calendar = nullptr;
    std::vector<std::optional<QString>> answers;
};

TEST_F(PickDayTest, OffersTheRangeAndAnswersTheChosenDayKey)
{
    open(QStringLiteral("2025-02-10"));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 5));
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 2, 10));
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    saveScreen(dialog, QStringLiteral("pick_day"));

    // Selecting a day gives no answer by itself. OK reads the selection and answers it as a
    // year-month-day key.
    calendar->setSelectedDate(QDate(2025, 2, 14));
    QTest::mouseClick(button("dayPickerOk"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    // Comparing the optional itself makes an empty answer fail the check, where reading through it
    // would be undefined.
    EXPECT_EQ(answers[0], QStringLiteral("2025-02-14"));
}

// Nov 30 is the last day of its month, so one step right also has to turn the page, and the key
// answered is Dec 1.
TEST_F(PickDayTest, EnterOnTheCalendarChoosesTheDay)
{
    open(QStringLiteral("2024-11-30"));
    calendar->setFocus();
    QWidget* grid = calendar->findChild<QAbstractItemView*>();
    ASSERT_TRUE(grid);
    QTest::keyClick(grid, Qt::Key_Right); // one day on
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringLiteral("2024-12-01"));
}

TEST_F(PickDayTest, CancelAndEscAnswerNothing)
{
    open(QStringLiteral("2025-02-10"));
    QTest::mouseClick(button("dayPickerCancel"), Qt::LeftButton);
    open(QStringLiteral("2025-02-10"));
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Comparing the whole list checks the number of answers and their emptiness in one go.
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt}));
}

TEST_F(PickDayTest, WithoutAGivenTodayTheSystemDateIsTheLastDay)
{
    // A key far in the future is cut back to the last offered day, which makes the selected day
    // show which today was used.
    open(QStringLiteral("2999-01-01"), std::nullopt);
    EXPECT_EQ(calendar->maximumDate(), QDate::currentDate());
    EXPECT_EQ(calendar->minimumDate(), QDate(QDate::currentDate().year() - 10, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    dialog->reject();
}

// The calendar's cell of `day` of the month shown, in the calendar's coordinates.
QRect dayCell(const QCalendarWidget* calendar, int day)
{
    const auto* grid = calendar->findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = grid->model();
    int firsts = 0; // the grid starts with the last days of the month before
    // Row 0 holds the names of the weekdays, so the days start at row 1.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = model->data(index).toString();
            // The count goes up at each cell reading 1, so it is 0 in the days of the month
            // before, 1 in the month shown and 2 in the month after. In March 2025 a search for 6
            // therefore takes March 6 and not April 6. Counting comes before the comparison, so
            // day 1 itself can be found.
            firsts += text == QLatin1String("1");
            if (firsts == 1 && text == QString::number(day)) {
                // visualRect answers in the viewport's coordinates, while the picture that gets
                // measured is of the whole calendar, hence the mapping.
                const QRect cell = grid->visualRect(index);
                return QRect(grid->viewport()->mapTo(calendar, cell.topLeft()), cell.size());
            }
        }
    // An empty rectangle means the day wasn't found; dayContrast reports that as a failure.
    return {};
}

// How much a day's number stands out of its cell.
double dayContrast(QCalendarWidget* calendar, int day)
{
    const QRect cell = dayCell(calendar, day);
    EXPECT_FALSE(cell.isEmpty()) << day;
    return inkIn(calendar->grab().toImage(), cell).contrast();
}

// A day that can be chosen reads as text; one that cannot is dimmed like a disabled control,
// still visible but well under the contrast of text.
void expectDaysLook(QCalendarWidget* calendar, std::initializer_list<int> offered, std::initializer_list<int> refused)
{
    for (const int day : offered)
        EXPECT_GE(dayContrast(calendar, day), 4.5) << "offered day " << day;
    for (const int day : refused) {
        const double contrast = dayContrast(calendar, day);
        EXPECT_LT(contrast, 3.0) << "refused day " << day;
        EXPECT_GT(contrast, 1.5) << "refused day " << day;
    }
}

TEST_F(PickDayTest, DaysAfterTodayLookDisabled)
{
    open(QStringLiteral("2025-03-03")); // today is March 5
    calendar->setSelectedDate(QDate(2025, 3, 3));
    QApplication::processEvents();
    // 5 and 6 are the days on either side of the limit: today can still be chosen, tomorrow can't.
    expectDaysLook(calendar, {1, 4, 5}, {6, 10, 31});
    saveScreen(dialog, QStringLiteral("pick_day_disabled_days"));
}

// The same page is measured twice, as the refused days depend on which end is being edited. With
// the start edited, Mar 1 and 2 can be chosen; with the end edited, nothing before the start of
// Mar 3 can. Mar 6 lies after today and is refused both times.
TEST_F(PickDayTest, DaysBeforeTheRangesStartLookDisabledWhileTheEndIsChosen)
{
    dialog = pickDateRange(
        window.get(), {QDate(2025, 3, 3), QDate(2025, 3, 4)}, [](std::optional<DayRange>) {}, QDate(2025, 3, 5));
    // The calendar is found by the range dialog's own name; the fixture's calendar member isn't
    // set here, because open was not used.
    auto* range = dialog->findChild<QCalendarWidget*>(QStringLiteral("rangePickerCalendar"));
    ASSERT_TRUE(range);
    QApplication::processEvents();
    expectDaysLook(range, {1, 2, 3, 4}, {6, 20});
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("rangePickerEnd")), Qt::LeftButton);
    QApplication::processEvents();
    expectDaysLook(range, {3, 5}, {1, 2, 6});
    saveScreen(dialog, QStringLiteral("pick_date_range_choosing_the_end"));
    dialog->reject();
}

// The month bar reads "March 2025" with the month menu's arrow after the year, at every
// month and text size, the whole name shown.
TEST_F(PickDayTest, TheMonthArrowFollowsTheMonthAndTheYear)
{
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        // Made without a parent, so the unique_ptr is its only owner. The offer covers just 2024,
        // which lets every one of the twelve pages be shown.
        std::unique_ptr<QCalendarWidget> calendar(dayCalendar(QDate(2024, 1, 1), QDate(2024, 12, 31), nullptr));
        calendar->show();
        const auto* label = calendar->findChild<QLabel*>(QStringLiteral("dayCalendarMonthLabel"));
        const auto* arrow = calendar->findChild<QWidget*>(QStringLiteral("dayCalendarMonthArrow"));
        ASSERT_TRUE(label && arrow);
        for (int m = 1; m <= 12; ++m) {
            calendar->setCurrentPage(2024, m);
            // One round of events can post more layout work, so a few rounds run before anything
            // is measured.
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            SCOPED_TRACE(label->text().toStdString() + " at text scale " + std::to_string(scale));
            EXPECT_EQ(label->text(), calendar->locale().standaloneMonthName(m) + QStringLiteral(" 2024"));
            // A label narrower than its size hint would cut the name, which the longest months at
            // double text size would show first.
            EXPECT_GE(label->width(), label->sizeHint().width());
            // Label and arrow are both mapped into the calendar's coordinates, so the comparison
            // holds whatever parents they have.
            const QRect text(label->mapTo(calendar.get(), QPoint()), label->size());
            const QRect mark(arrow->mapTo(calendar.get(), QPoint()), arrow->size());
            EXPECT_GE(mark.left(), text.right());
            // The arrow's middle has to lie within the label's height, so it stands beside the
            // text and not above or below it.
            EXPECT_TRUE(text.top() <= mark.center().y() && mark.center().y() <= text.bottom());
        }
        // The day names and all six weeks are in view: the calendar makes room for the bar.
        const auto* grid = calendar->findChild<QAbstractItemView*>();
        const QAbstractItemModel* model = grid->model();
        // Row 0 with the weekday names must not start above the viewport, and the last row must
        // not end below it.
        EXPECT_GE(grid->visualRect(model->index(0, 0)).top(), 0);
        EXPECT_LE(grid->visualRect(model->index(model->rowCount() - 1, 0)).bottom(), grid->viewport()->height());
        saveScreen(calendar.get(), QStringLiteral("day_calendar_%1x").arg(scale));
    }
}

TEST_F(PickDayTest, TheMonthBarMovesByMonthAndItsMenuOffersTheMonthsOfEachYear)
{
    open(QStringLiteral("2025-02-10"));
    const auto* label = calendar->findChild<QLabel*>(QStringLiteral("dayCalendarMonthLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("February 2025"));
    QTest::mouseClick(calendar->findChild<QAbstractButton*>(QStringLiteral("dayCalendarPrevious")), Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("January 2025"));
    QTest::mouseClick(calendar->findChild<QAbstractButton*>(QStringLiteral("dayCalendarNext")), Qt::LeftButton);
    EXPECT_EQ(label->text(), QStringLiteral("February 2025"));

    QTest::mouseClick(calendar->findChild<QWidget*>(QStringLiteral("dayCalendarMonth")), Qt::LeftButton);
    // The menu is looked up after the click that opens it, and must exist before its actions are
    // read.
    auto* menu = calendar->findChild<QMenu*>(QStringLiteral("dayCalendarMonthMenu"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    QStringList years;
    for (const QAction* year : menu->actions())
        years << year->text();
    EXPECT_EQ(years.first(), QStringLiteral("2025"));
    EXPECT_EQ(years.last(), QStringLiteral("2015"));
    // 2025 down to 2015, both counted, makes eleven years.
    EXPECT_EQ(years.size(), 11);
    // Each year's action carries a submenu of months, and the lambda reads the names from there.
    auto months = [](const QAction* year) {
        QStringList names;
        for (const QAction* month : year->menu()->actions())
            names << month->text();
        return names;
    };
    // Only the months offered: this year's up to today's.
    EXPECT_EQ(months(menu->actions().first()),
              (QStringList{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March")}));
    const QAction* earlier = menu->actions().at(1);
    EXPECT_EQ(months(earlier).size(), 12);
    // Positions count from zero, so 5 is June. Triggering the action chooses the month without
    // opening the submenu on screen.
    earlier->menu()->actions().at(5)->trigger();
    EXPECT_EQ(calendar->yearShown(), 2024);
    EXPECT_EQ(calendar->monthShown(), 6);
    EXPECT_EQ(label->text(), QStringLiteral("June 2024"));
    menu->close();
}

} // namespace

// The date picker that answers with a day key.
#include "ui/common/day_calendar.h"
#include "ui/common/pick_day.h"

#include "support/ui_fixture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Checks the date picker from its range arithmetic up to the dialog a person operates. The range
// tests call plain functions and need no window. The dialog tests share a fixture that opens a
// picker over a bare window and appends what it answers to one list, so a test drives the calendar
// or the buttons and then reads the list. The month button is measured on a calendar built without
// the dialog.
TEST(PickDayRangeTest, TenYearsBackFromFirstJanuaryUpToToday)
{
    const DayRange range = pickDayRange(QDate(2025, 3, 5));
    EXPECT_EQ(range.first, QDate(2015, 1, 1));
    EXPECT_EQ(range.last, QDate(2025, 3, 5));
    // The first day depends on the year alone: the last day of 2024 still reaches back to 1
    // January 2014, almost eleven years.
    EXPECT_EQ(pickDayRange(QDate(2024, 12, 31)).first, QDate(2014, 1, 1));
}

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
    // A day outside the range moves to its nearer end, so 2001-06-01 opens on 2015-01-01. A key
    // that is no date, or is empty, opens on the last day, not the first.
    for (const auto& c : cases)
        EXPECT_EQ(pickDayInitial(QString::fromLatin1(c.key), range), c.expected) << c.key;
}

class PickDayTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->show();
    }
    // May be called more than once in a test: the pointers then follow the newest dialog, while
    // the answers of the earlier ones stay in the list.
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
    // One item for each call of the callback, in order; nullopt means the picker closed without a
    // day.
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

    calendar->setSelectedDate(QDate(2025, 2, 14));
    QTest::mouseClick(button("dayPickerOk"), Qt::LeftButton);
    // Selecting the day and pressing OK together give one answer, not one each.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringLiteral("2025-02-14"));
}

TEST_F(PickDayTest, EnterOnTheCalendarChoosesTheDay)
{
    // The last day of November, so that one step right must also cross into the next month.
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
    // A dismissed picker still calls back, exactly once, with nullopt.
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{std::nullopt, std::nullopt}));
}

TEST_F(PickDayTest, WithoutAGivenTodayTheSystemDateIsTheLastDay)
{
    open(QStringLiteral("2999-01-01"), std::nullopt);
    EXPECT_EQ(calendar->maximumDate(), QDate::currentDate());
    EXPECT_EQ(calendar->minimumDate(), QDate(QDate::currentDate().year() - 10, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    dialog->reject();
}

// The month button opens a menu, and its arrow sits in the button's corner: the month's
// name needs the arrow's room on its right, or the arrow lies over its last letters.
TEST_F(PickDayTest, TheMonthMenuArrowLeavesEveryMonthNameClear)
{
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        // Has no parent, so the unique_ptr owns it; it hides the fixture's member of the same
        // name.
        std::unique_ptr<QCalendarWidget> calendar(dayCalendar(QDate(2024, 1, 1), QDate(2024, 12, 31), nullptr));
        calendar->show();
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_TRUE(month);
        const int arrow = month->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, month);
        for (int m = 1; m <= 12; ++m) {
            calendar->setCurrentPage(2024, m);
            QApplication::processEvents();
            const int text = month->fontMetrics().horizontalAdvance(month->text());
            // With the name centred, half the spare width lies on its right: a button 100 wide
            // with a text of 60 leaves 20 for the arrow.
            EXPECT_GE((month->width() - text) / 2, arrow) << month->text().toStdString() << " at text scale " << scale;
        }
    }
}

} // namespace

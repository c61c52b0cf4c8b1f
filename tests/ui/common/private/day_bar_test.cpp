// The day bar: which way each control moves, and that it never moves past today.
#include "ui/common/private/day_bar.h"

#include "ui/common/control/icon_button.h"
#include "ui/trackers_fixture.h"

namespace {

// Drives a DayBar shown in a 600 by 200 window and checks it from both sides: what it shows after
// setDate(), and which day it hands to its callback. The callback only appends to `moves` and
// never calls setDate(), so the bar gets a new date in these tests just where a test sets one.
// `today` stands for 2025-03-05, the last day the picker offers.
class DayBarTest : public TrackersTest {
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        nav = std::make_unique<NavigatorWindow>(QSize(600, 200));
        bar = new DayBar(today, [this](const QString& day) { moves.append(day); });
        nav->navigator->setRoot(bar);
        settle();
    }

    DayBar* bar = nullptr;
    QStringList moves;
};

TEST_F(DayBarTest, NamesTheDayAgainstTodayAndEnablesNextOnlyBeforeToday)
{
    struct Case {
        QString day;
        QString label;
        bool next;
    };
    // The last case sets a day after today: "next" stays disabled there too, so the rule is
    // "before today" and not merely "other than today".
    for (const Case& c :
         {Case{today, QStringLiteral("Today"), false}, Case{yesterday, QStringLiteral("Yesterday"), true},
          Case{QStringLiteral("2025-02-27"), QStringLiteral("Thu, Feb 27"), true},
          Case{QStringLiteral("2025-03-06"), QStringLiteral("Tomorrow"), false}}) {
        SCOPED_TRACE(c.day.toStdString());
        bar->setDate(c.day);
        EXPECT_EQ(bar->dayButton()->text(), c.label);
        EXPECT_EQ(bar->nextButton()->isEnabled(), c.next);
        EXPECT_TRUE(bar->previousButton()->isEnabled());
    }
    EXPECT_EQ(bar->previousButton()->toolTip(), QStringLiteral("Previous day"));
    EXPECT_EQ(bar->nextButton()->toolTip(), QStringLiteral("Next day"));
}

TEST_F(DayBarTest, ReportsTheNeighbouringDaysAndKeepsShowingItsOwnUntilTold)
{
    bar->setDate(QStringLiteral("2025-03-01"));
    click(bar->previousButton());
    click(bar->nextButton());
    // Both clicks count from the shown 2025-03-01. Had the first one moved the bar to 2025-02-28,
    // the second would report 2025-03-01.
    EXPECT_EQ(moves, (QStringList{QStringLiteral("2025-02-28"), QStringLiteral("2025-03-02")}));
    EXPECT_EQ(bar->date(), QStringLiteral("2025-03-01")); // the owner decides what is shown

    bar->setDate(today);
    click(bar->nextButton());
    EXPECT_EQ(moves.size(), 2); // disabled on today
}

TEST_F(DayBarTest, TheDayButtonOpensThePickerOnTheShownDayAndReportsThePick)
{
    bar->setDate(yesterday);
    click(bar->dayButton());
    const auto* calendar = find<QCalendarWidget>(QStringLiteral("dayPickerCalendar"));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->selectedDate(), QDate(2025, 3, 4));
    EXPECT_EQ(calendar->maximumDate(), QDate(2025, 3, 5)); // the state's today, not the system's
    EXPECT_EQ(calendar->minimumDate(), QDate(2015, 1, 1));
    answerDayPicker(QStringLiteral("2025-01-20"));
    // Exactly one entry, so opening the picker reports nothing by itself.
    EXPECT_EQ(moves, QStringList{QStringLiteral("2025-01-20")});
}

TEST_F(DayBarTest, TodayFollowsTheStateClock)
{
    bar->setDate(today);
    clockTime = clockTime.addDays(1);
    // The same date is set again, so the bar has to name it afresh even though its date did not
    // change.
    bar->setDate(today);
    EXPECT_EQ(bar->dayButton()->text(), QStringLiteral("Yesterday"));
    EXPECT_TRUE(bar->nextButton()->isEnabled());
    clockTime = clockTime.addDays(-1);
}

} // namespace

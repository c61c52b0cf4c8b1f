// Reminder notifications: ids, texts and times of every kind, the calendar-day steps
// across daylight-saving changes, and a platform without notifications.
#include "data/services/local_notification_schedule.h"
#include "data/services/notification_service.h"
#include "support/fake_notification_platform.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <gtest/gtest.h>

namespace {

// Expected times are built in this zone, and one test also compares it with the zone the service
// reports, so the fake platform's zone id has to name the same place.
const QTimeZone toronto("America/Toronto");

// The test and the service hold the same fake platform, so a test reads back from it what the
// service asked for. A test sets the clock with at(), changes reminders with enable() and then
// calls sync(); neither helper syncs by itself.
class NotificationServiceTest : public ::testing::Test, protected StateFixture {
protected:
    void SetUp() override
    {
        state = makeState();
        state->load();
    }
    // The state's clock at a local Toronto time.
    void at(QDate date, QTime time) { clockTime = QDateTime(date, time, toronto); }
    // Edits the reminder inside the state. An unknown kind fails the check and leaves this helper
    // before the null pointer is used, but a fatal check ends only the helper, so the calling test
    // still runs on.
    void enable(const char* kind, int hour, int minute)
    {
        Reminder* r = state->reminders.find(QString::fromLatin1(kind));
        ASSERT_TRUE(r);
        r->enabled = true;
        r->hour = hour;
        r->minute = minute;
    }
    // Keeps the order of the platform's list, so comparing the result checks the order of
    // scheduling as well as the ids.
    QList<int> ids() const
    {
        QList<int> out;
        for (const auto& n : platform->scheduled)
            out.append(n.id);
        return out;
    }
    QDateTime local(QDate date, QTime time) const { return QDateTime(date, time, toronto); }

    // Has to stay above service: members are initialised in the order of their declaration, and
    // service takes this pointer.
    std::shared_ptr<FakeNotificationPlatform> platform = std::make_shared<FakeNotificationPlatform>();
    NotificationService service{platform};
    std::unique_ptr<AppState> state;
};

// Consecutive ids, as a daily reminder gets them: range(300, 3) gives 300, 301 and 302.
QList<int> range(int from, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out.append(from + i);
    return out;
}

} // namespace

TEST_F(NotificationServiceTest, NothingEnabledAndNeverInitialisedMakesNoPlatformCall)
{
    service.sync(*state);
    EXPECT_EQ(platform->calls(), 0);
    EXPECT_FALSE(service.initialised());
}

TEST_F(NotificationServiceTest, BreakfastStartsTodayOrTomorrowByTheTimeOfSync)
{
    struct Case {
        QTime syncTime;
        QDate first;
    };
    // At 9:00 today's 8:00 has passed, so the first breakfast falls on 4 March; at 7:00 it is
    // still ahead, on 3 March. The second pass uses the same service and again expects just 14
    // ids, so a sync has to replace what the one before it scheduled.
    for (const Case& c : {Case{QTime(9, 0), QDate(2025, 3, 4)}, Case{QTime(7, 0), QDate(2025, 3, 3)}}) {
        at(QDate(2025, 3, 3), c.syncTime);
        enable("breakfast", 8, 0);
        service.sync(*state);
        ASSERT_EQ(ids(), range(0, 14));
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(platform->scheduled[i].when, local(c.first.addDays(i), QTime(8, 0))) << i;
        EXPECT_EQ(platform->scheduled[0].title, QStringLiteral("Breakfast"));
        EXPECT_EQ(platform->scheduled[0].body, QStringLiteral("A reminder to log breakfast when you're ready."));
    }
}

TEST_F(NotificationServiceTest, KindsAreScheduledInTableOrderWithTheirIdsAndTexts)
{
    at(QDate(2025, 6, 4), QTime(12, 0)); // a Wednesday
    // Enabled in another order than the expected one: logging comes before water here, yet water's
    // ids from 300 must be scheduled ahead of logging's from 500.
    enable("logging", 20, 30);
    enable("water", 14, 0);
    enable("weighin", 7, 30);
    service.sync(*state);
    // Positions 0 to 13 are water, 14 to 27 the daily log, 28 and 29 the two weigh-ins. The checks
    // below index the list by these positions, so a wrong count has to end the test here.
    ASSERT_EQ(ids(), (range(300, 14) + range(500, 14) + QList<int>{600, 601}));
    EXPECT_EQ(platform->scheduled[0].title, QStringLiteral("Water"));
    EXPECT_EQ(platform->scheduled[14].title, QStringLiteral("Daily log"));
    EXPECT_EQ(platform->scheduled[14].body, QStringLiteral("Take a moment to complete today's log."));
    EXPECT_EQ(platform->scheduled[28].title, QStringLiteral("Weekly weigh-in"));
    // The Monday after Wednesday 4 June is 9 June, and the second weigh-in comes a week later.
    EXPECT_EQ(platform->scheduled[28].when, local(QDate(2025, 6, 9), QTime(7, 30)));
    EXPECT_EQ(platform->scheduled[29].when, local(QDate(2025, 6, 16), QTime(7, 30)));
}

TEST_F(NotificationServiceTest, WeighInOnAMondayDependsOnTheTimeOfSync)
{
    const QDate monday(2025, 6, 9);
    struct Case {
        QTime syncTime;
        QDate first;
    };
    // At 7:00 the 7:30 weigh-in of the same Monday is still to come. At 8:00 it has passed, and
    // the first one moves a whole week to 16 June, not to the next day.
    for (const Case& c : {Case{QTime(7, 0), monday}, Case{QTime(8, 0), monday.addDays(7)}}) {
        at(monday, c.syncTime);
        enable("weighin", 7, 30);
        service.sync(*state);
        ASSERT_EQ(ids(), (QList<int>{600, 601}));
        EXPECT_EQ(platform->scheduled[0].when, local(c.first, QTime(7, 30)));
        EXPECT_EQ(platform->scheduled[1].when, local(c.first.addDays(7), QTime(7, 30)));
    }
}

TEST_F(NotificationServiceTest, CheckInFollowsTheNextCheckInDay)
{
    at(QDate(2025, 6, 4), QTime(10, 0));
    enable("checkin", 9, 0);
    struct Case {
        std::optional<QString> day;
        std::optional<QDateTime> when;
    };
    // All cases sync on 4 June at 10:00 with the reminder set for 9:00. A day whose 9:00 has
    // passed moves to the next 9:00, which is 5 June, and without a day nothing is scheduled. That
    // case comes last, so it also shows that the id 700 of the case before is taken away.
    const Case cases[] = {
        {QStringLiteral("2025-06-11"), local(QDate(2025, 6, 11), QTime(9, 0))},
        {QStringLiteral("2025-05-20"), local(QDate(2025, 6, 5), QTime(9, 0))}, // past: next 9:00
        {QStringLiteral("2025-06-04"), local(QDate(2025, 6, 5), QTime(9, 0))}, // today, already passed
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        state->profile.nextCheckIn = c.day;
        service.sync(*state);
        // In the table day and when are either both set or both empty, so leaving the pass here
        // also keeps the lines below from dereferencing an empty optional.
        if (!c.when) {
            EXPECT_TRUE(platform->scheduled.isEmpty());
            continue;
        }
        ASSERT_EQ(ids(), (QList<int>{700}));
        EXPECT_EQ(platform->scheduled[0].when, *c.when) << c.day->toStdString();
        EXPECT_EQ(platform->scheduled[0].title, QStringLiteral("Progress check-in"));
    }
}

TEST_F(NotificationServiceTest, DaysStepByTheCalendarAcrossDaylightSavingChanges)
{
    // Toronto springs forward on 9 March 2025 and falls back on 2 November 2025.
    for (QDate start : {QDate(2025, 3, 3), QDate(2025, 10, 27)}) {
        // At 21:00 the 18:30 of the start day is over, so reminder i falls on start + i + 1. The
        // 14 days run from 4 to 17 March and from 28 October to 10 November, each with a clock
        // change inside.
        at(start, QTime(21, 0));
        enable("dinner", 18, 30);
        service.sync(*state);
        ASSERT_EQ(platform->scheduled.size(), 14);
        for (int i = 0; i < 14; ++i) {
            // Compared as Toronto wall time. Steps of 24 hours would drift to 19:30 after the
            // spring change and to 17:30 after the autumn one.
            const QDateTime when = platform->scheduled[i].when.toTimeZone(toronto);
            EXPECT_EQ(when.date(), start.addDays(i + 1)) << i;
            EXPECT_EQ(when.time(), QTime(18, 30)) << start.toString().toStdString() << " +" << i;
        }
    }
}

TEST_F(NotificationServiceTest, SwitchingTheLastReminderOffCancelsEverything)
{
    at(QDate(2025, 6, 4), QTime(12, 0));
    enable("lunch", 12, 30);
    service.sync(*state);
    ASSERT_EQ(ids(), range(100, 14));
    state->reminders.find(QStringLiteral("lunch"))->enabled = false;
    service.sync(*state);
    // One cancel for each sync. The second has nothing to schedule but must still cancel, or the
    // 14 lunches would stay with the platform.
    EXPECT_EQ(platform->cancelCalls, 2);
    EXPECT_TRUE(platform->scheduled.isEmpty());
}

TEST_F(NotificationServiceTest, UnavailableNotificationsLeaveSyncHarmlessAndRetry)
{
    platform->failInit = true;
    enable("water", 14, 0);
    EXPECT_FALSE(service.requestPermission());
    service.sync(*state);
    EXPECT_FALSE(service.initialised());
    // While the platform cannot be initialised, sync() must stop before it cancels or schedules.
    EXPECT_EQ(platform->cancelCalls + platform->scheduleCalls, 0);
    EXPECT_EQ(platform->initCalls, 2); // every call tries again

    platform->failInit = false;
    service.sync(*state);
    EXPECT_TRUE(service.initialised());
    // Only the ids are compared, so the test needs no at(): a daily reminder gets 14 of them at
    // whatever time the sync runs.
    EXPECT_EQ(ids(), range(300, 14));
    EXPECT_EQ(service.zone(), toronto);
}

TEST_F(NotificationServiceTest, SchedulingFailureStopsTheLaterKindsOnly)
{
    at(QDate(2025, 6, 4), QTime(12, 0));
    enable("breakfast", 8, 0);
    enable("dinner", 18, 30);
    // Counted from zero: ids 0, 1 and 2 get through and the next call fails. What was scheduled
    // before the failure stays, while the rest of breakfast and all of dinner are missing.
    platform->failScheduleAt = 3;
    service.sync(*state);
    EXPECT_EQ(ids(), range(0, 3));
}

TEST_F(NotificationServiceTest, UnknownZoneFallsBackToTheSystemZone)
{
    platform->zoneId = "Nowhere/Atlantis";
    // An unknown zone id does not count as a failed start; the service is usable and works in the
    // system's zone.
    ASSERT_TRUE(service.requestPermission());
    EXPECT_EQ(service.zone(), QTimeZone::systemTimeZone());
}

TEST(LocalNotificationScheduleTest, DeliversWhatIsDueEarliestFirstAndKeepsTheRest)
{
    QList<int> delivered;
    LocalNotificationSchedule schedule([&delivered](const ScheduledNotification& n) { delivered.append(n.id); });
    QDateTime now(QDate(2025, 6, 4), QTime(12, 0), QTimeZone::utc());
    // Reads now by reference, so assigning to now moves the schedule's time without waiting.
    schedule.clock = [&now] { return now; };
    // Id 2 goes in before id 1 although it is due later, so the delivered order {1, 2} can only
    // come from the times.
    schedule.add({2, {}, {}, now.addSecs(120)});
    schedule.add({1, {}, {}, now.addSecs(60)});
    schedule.add({3, {}, {}, now.addDays(1)});
    // If the entry due after 60 seconds stayed as well, id 1 would be delivered twice.
    schedule.add({1, {}, {}, now.addSecs(90)}); // replaces id 1

    schedule.deliverDue();
    EXPECT_TRUE(delivered.isEmpty());
    now = now.addSecs(3600); // as after a suspend: the wall clock jumped
    schedule.deliverDue();
    EXPECT_EQ(delivered, (QList<int>{1, 2}));
    EXPECT_EQ(schedule.pendingCount(), 1);
    // Drops id 3, the one still pending. Two days later it would be due, so an unchanged count of
    // 2 shows that it is gone.
    schedule.clear();
    now = now.addDays(2);
    schedule.deliverDue();
    EXPECT_EQ(delivered.size(), 2);
}

TEST_F(NotificationServiceTest, ATimeTheSpringChangeSkipsComesAsLongAfterTheGap)
{
    // Toronto's clocks go from 2:00 to 3:00 on 9 March 2025: 2:30 does not exist that day.
    const QDate change(2025, 3, 9);
    at(QDate(2025, 3, 3), QTime(21, 0));
    enable("logging", 2, 30);
    enable("checkin", 2, 30);
    state->profile.nextCheckIn = QStringLiteral("2025-03-09");
    service.sync(*state);
    // Fourteen daily reminders from 4 to 17 March and the one check-in, which comes last.
    ASSERT_EQ(platform->scheduled.size(), 15);
    QDateTime previous = clockTime;
    for (int i = 0; i < 14; ++i) {
        const QDateTime when = platform->scheduled[i].when;
        ASSERT_TRUE(when.isValid()) << i;
        // Strictly later than the one before, starting from the time of the sync, so no two
        // reminders coincide around the change.
        EXPECT_GT(when, previous) << i;
        previous = when;
        const QDate day = QDate(2025, 3, 4).addDays(i);
        EXPECT_EQ(when.toTimeZone(toronto).date(), day) << i;
        // 2:30 lies 30 minutes into the gap and so becomes 3:30, 30 minutes after it ends. The
        // next day is back at 2:30, so a shifted time must not be carried on to the days that
        // follow.
        EXPECT_EQ(when.toTimeZone(toronto).time(), day == change ? QTime(3, 30) : QTime(2, 30)) << i;
    }
    const ScheduledNotification& checkIn = platform->scheduled.last();
    EXPECT_EQ(checkIn.id, 700);
    EXPECT_EQ(checkIn.when, local(change, QTime(3, 30)));
}

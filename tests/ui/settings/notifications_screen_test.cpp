// The reminder settings page: the eight rows and their times, switching a reminder on (only
// when notifications can be shown here) and off, and changing a time through the dialog.
#include "ui/settings/notifications_screen.h"

#include "data/app_state/app_state.h"
#include "data/services/notification_service.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/page/state_access.h"

#include "support/fake_notification_platform.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Drives the reminder page with a real state and a real notification service on top of a fake
// platform. A click on a row changes the stored reminder, the state reports the change through its
// callback, and the service then updates what the platform has scheduled. The tests read the
// result at each end: the rows, the stored reminders and the fake's counters. openScreen must run
// before any helper that reaches a row, because it creates the screen.
class NotificationsScreenTest : public UiTest, protected StateFixture {
protected:
    // Connects the state to the service by hand, so that a stored change reaches the fake
    // platform. The callback captures this and is therefore cleared again in TearDown.
    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState();
        state->load();
        service = std::make_unique<NotificationService>(platform);
        state->onRemindersChanged = [this] { service->sync(*state); };
    }
    // The order matters: the window goes first because its screen works on the state, then the
    // scope stops pointing at the state, and only then is the state destroyed. The callback is
    // dropped before that, so nothing can call into the service on the way down.
    void TearDown() override
    {
        window.reset();
        AppScope::install(nullptr);
        state->onRemindersChanged = nullptr;
        state.reset();
        UiTest::TearDown();
    }

    // The scope is installed before the screen is built, so the state and the service are in place
    // when it is constructed. Passing false hides the service from the page; the callback from
    // SetUp still uses it.
    void openScreen(bool withService = true, QSize size = {600, 900})
    {
        AppScope::install(state.get(), withService ? service.get() : nullptr);
        window = std::make_unique<NavigatorWindow>(size);
        screen = new NotificationsScreen;
        window->navigator->push(screen);
        settle();
    }
    // Runs several rounds because handling one event can queue further work, such as a repaint or
    // a dialog opening.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Clicks the real switch, so the result depends on the current position: a second call turns
    // the reminder off again.
    void flip(const char* kind)
    {
        QTest::mouseClick(screen->row(QString::fromLatin1(kind))->switchControl(), Qt::LeftButton);
        settle();
    }
    // The result of find is used unchecked, so kind must name an existing reminder.
    bool stored(const char* kind) const { return state->reminders.find(QString::fromLatin1(kind))->enabled; }
    QString subtitle(const char* kind) const { return screen->row(QString::fromLatin1(kind))->subtitle(); }

    std::unique_ptr<AppState> state;
    // Shared with the service, so a test can set failInit beforehand and read initCalls and
    // scheduled afterwards.
    std::shared_ptr<FakeNotificationPlatform> platform = std::make_shared<FakeNotificationPlatform>();
    std::unique_ptr<NotificationService> service;
    std::unique_ptr<NavigatorWindow> window;
    // Not owned here: the screen is handed to the navigator and must not be used once the window
    // is gone.
    NotificationsScreen* screen = nullptr;
};

// A new profile has no next check-in, so that row says manual instead of naming a time, while the
// other seven show their defaults.
TEST_F(NotificationsScreenTest, AFreshProfileShowsEveryReminderOffAtItsDefaultTime)
{
    openScreen();
    EXPECT_EQ(screen->title(), QStringLiteral("Notifications"));
    const struct {
        const char* kind;
        const char* title;
        const char* subtitle;
    } rows[] = {
        {"breakfast", "Breakfast Reminder", "Daily at 8:00 AM"},
        {"lunch", "Lunch Reminder", "Daily at 12:30 PM"},
        {"dinner", "Dinner Reminder", "Daily at 6:30 PM"},
        {"water", "Water Reminder", "Daily at 2:00 PM"},
        {"exercise", "Exercise Reminder", "Daily at 5:00 PM"},
        {"logging", "Daily Logging Reminder", "Daily at 8:30 PM"},
        {"weighin", "Weekly Weigh-In Reminder", "Mondays at 7:30 AM"},
        {"checkin", "Progress Check-In Reminder", "Check-ins are set to manual"},
    };
    for (const auto& r : rows) {
        SwitchRow* row = screen->row(QString::fromLatin1(r.kind));
        ASSERT_NE(row, nullptr) << r.kind;
        EXPECT_EQ(row->title(), QString::fromLatin1(r.title));
        EXPECT_EQ(row->subtitle(), QString::fromLatin1(r.subtitle));
        EXPECT_FALSE(row->isChecked()) << r.kind;
        EXPECT_EQ(screen->timeButton(QString::fromLatin1(r.kind))->toolTip(), QStringLiteral("Change time"));
    }
    saveScreen(window->window.get(), QStringLiteral("notifications_600"));
    window->window->resize(1200, 900);
    saveScreen(window->window.get(), QStringLiteral("notifications_1200"));

    // Once a check-in interval is set, the check-in row names its day.
    state->updateProfile([&](Profile& p) { p.nextCheckIn = Day::addDays(state->today(), 7); });
    // The screen stays open: its row has to follow the profile change without being built again.
    settle();
    EXPECT_EQ(subtitle("checkin"), QStringLiteral("On your check-in day at 9:00 AM"));
}

// Switching on initialises the platform once before anything is scheduled. Switching off needs no
// permission, so the call count stays the same while the scheduled list empties.
TEST_F(NotificationsScreenTest, OnAsksTheServiceFirstAndOffNeverAsksIt)
{
    openScreen();
    flip("water");
    EXPECT_TRUE(stored("water"));
    EXPECT_TRUE(screen->row(QStringLiteral("water"))->isChecked());
    EXPECT_EQ(platform->initCalls, 1);
    EXPECT_FALSE(platform->scheduled.isEmpty()) << "switching on schedules its notifications";

    const int callsBefore = platform->initCalls;
    flip("water");
    EXPECT_FALSE(stored("water"));
    EXPECT_EQ(platform->initCalls, callsBefore);
    EXPECT_TRUE(platform->scheduled.isEmpty());
}

// The failure is set before the first switch, when the platform is first initialised. The click
// has already moved the switch by then, so the page must move it back.
TEST_F(NotificationsScreenTest, RefusedNotificationsLeaveTheReminderOffWithATellingToast)
{
    platform->failInit = true;
    openScreen();
    flip("lunch");
    EXPECT_FALSE(stored("lunch"));
    EXPECT_FALSE(screen->row(QStringLiteral("lunch"))->isChecked()) << "the switch shows the stored value again";
    EXPECT_EQ(window->host->currentMessage(),
              QStringLiteral("Notifications are turned off for Tandelo in system settings."));
}

// With no service to ask, the page stores the choice directly instead of refusing it.
TEST_F(NotificationsScreenTest, WithoutAReminderServiceOnIsStoredAtOnce)
{
    openScreen(/*withService=*/false);
    flip("breakfast");
    EXPECT_TRUE(stored("breakfast"));
}

TEST_F(NotificationsScreenTest, APickedTimeIsStoredAndCancellingChangesNothing)
{
    openScreen();
    QTest::mouseClick(screen->timeButton(QStringLiteral("water")), Qt::LeftButton);
    settle();
    auto* dialog = window->window->findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("timePickerCancel")), Qt::LeftButton);
    settle();
    EXPECT_EQ(subtitle("water"), QStringLiteral("Daily at 2:00 PM"));

    QTest::mouseClick(screen->timeButton(QStringLiteral("water")), Qt::LeftButton);
    settle();
    dialog = nullptr;
    // The cancelled dialog may still be a child of the window, so a plain findChild could return
    // that one. The visible dialog is the one just opened.
    for (QDialog* d : window->window->findChildren<QDialog*>())
        if (d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QSpinBox*>(QStringLiteral("timePickerHour"))->setValue(1);
    dialog->findChild<QSpinBox*>(QStringLiteral("timePickerMinute"))->setValue(5);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("timePickerPm")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("timePickerOk")), Qt::LeftButton);
    settle();
    const Reminder* water = state->reminders.find(QStringLiteral("water"));
    // The dialog works with a 12-hour clock and the reminder stores 24 hours: 1 PM becomes 1 + 12
    // = 13.
    EXPECT_EQ(water->hour, 13);
    EXPECT_EQ(water->minute, 5);
    EXPECT_FALSE(water->enabled) << "the time changes while the reminder stays off";
    EXPECT_EQ(subtitle("water"), QStringLiteral("Daily at 1:05 PM"));
}

} // namespace

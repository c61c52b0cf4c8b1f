/*
 * Lists the reminder kinds, each as a switch with a button for its time. Switching and picking a
 * time go to the app state, and refresh, handed to StateAccess as a callback, draws the rows from
 * that state. rows_ is filled in the order of reminderKinds, and row and refresh find a row by
 * that index. Only switching on asks the notification service for permission first.
 */
#include "ui/settings/notifications_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/reminder_tables.h"
#include "data/services/notification_service.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_time.h"
#include "ui/common/sheet_dialog/toast.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// A check-in reminder without a next check-in has no day to name, so the text says that check-ins
// are manual and leaves the time out. Kinds other than the two named here read as daily.
QString subtitleFor(const QString& kind, const Reminder& reminder, const Profile& profile)
{
    const QString time = formatTimeOfDay(reminder.hour, reminder.minute);
    if (kind == QLatin1String("weighin"))
        return NotificationsScreen::tr("Mondays at %1").arg(time);
    if (kind == QLatin1String("checkin"))
        return profile.nextCheckIn ? NotificationsScreen::tr("On your check-in day at %1").arg(time)
                                   : NotificationsScreen::tr("Check-ins are set to manual");
    return NotificationsScreen::tr("Daily at %1").arg(time);
}

} // namespace

NotificationsScreen::NotificationsScreen(QWidget* parent) : Page(tr("Notifications"), parent)
{
    setObjectName(QStringLiteral("notificationsScreen"));
    auto* body = new PageBody;
    body->addWidget(new InfoBanner(tr("All reminders are optional and stay off unless you turn them on. They are "
                                      "created on this device only."),
                                   MaterialIcon::info));
    body->column()->insertSpacing(body->column()->count() - 1, 12);

    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const ReminderKind& entry : reminderKinds) {
        // The handlers below capture `kind` by value because this local string is gone when they
        // run.
        const QString kind = QString::fromLatin1(entry.kind);
        auto* row = new SwitchRow(QString::fromLatin1(entry.label));
        row->setObjectName(QStringLiteral("reminder_") + kind);
        auto* clock = new IconButton(MaterialIcon::schedule, tr("Change time"));
        clock->setObjectName(QStringLiteral("reminderTime_") + kind);
        clock->setToolTip(tr("Change time"));
        clock->setAccessibleName(tr("Change time of %1").arg(row->title())); // one for each reminder
        connect(clock, &QAbstractButton::clicked, this, [this, kind] { changeTime(kind); });
        row->setLeading(clock);
        connect(row, &SwitchRow::toggled, this, [this, kind](bool on) { switchReminder(kind, on); });
        column->addWidget(row);
        rows_.push_back(row);
    }
    auto* card = new SectionCard(list);
    card->setPadding({0, 8, 0, 8});
    body->addWidget(card);
    setBody(body);

    StateAccess::app(this, [this] { refresh(); });
    // Fills the rows made above, which have no subtitle yet.
    refresh();
}

// Compares the kind exactly and gives null for an unknown one, which timeButton passes on.
SwitchRow* NotificationsScreen::row(const QString& kind) const
{
    for (size_t i = 0; i < reminderKinds.size(); ++i)
        if (kind == QLatin1String(reminderKinds[i].kind))
            return rows_[i];
    return nullptr;
}

IconButton* NotificationsScreen::timeButton(const QString& kind) const
{
    SwitchRow* shown = row(kind);
    return shown ? qobject_cast<IconButton*>(shown->leading()) : nullptr;
}

void NotificationsScreen::refresh()
{
    const AppState& state = StateAccess::appRead();
    for (size_t i = 0; i < reminderKinds.size(); ++i) {
        const QString kind = QString::fromLatin1(reminderKinds[i].kind);
        const Reminder* reminder = state.reminders.find(kind);
        // A kind with no stored reminder is shown as off, at the default time of its kind.
        const Reminder shown =
            reminder ? *reminder : Reminder{kind, false, reminderKinds[i].hour, reminderKinds[i].minute};
        // A switch flips itself: it always shows the stored value again.
        rows_[i]->setChecked(shown.enabled);
        rows_[i]->setSubtitle(subtitleFor(kind, shown, state.profile));
    }
}

void NotificationsScreen::switchReminder(const QString& kind, bool on)
{
    AppState& state = StateAccess::appRead();
    if (on) {
        // Permission is asked before anything is stored. When it is refused the state stays as it
        // was, and refresh puts the switch, which has already flipped, back. Without a service
        // there is nobody to ask, and the change goes straight to the state.
        NotificationService* service = AppScope::notifications();
        if (service && !service->requestPermission()) {
            toast(this, tr("Notifications are turned off for Tandelo in system settings."));
            refresh();
            return;
        }
    }
    state.updateReminder(kind, {.enabled = on});
}

void NotificationsScreen::changeTime(const QString& kind)
{
    const Reminder* reminder = StateAccess::appRead().reminders.find(kind);
    if (!reminder)
        return;
    // The picker may answer after this page is gone; the QPointer is null by then. The handler
    // carries the kind, not the `reminder` pointer, so it does not depend on that entry still
    // being there.
    QPointer<NotificationsScreen> self(this);
    pickTime(this, {reminder->hour, reminder->minute}, [self, kind](std::optional<TimeOfDay> picked) {
        if (!self || !picked)
            return;
        StateAccess::appRead().updateReminder(kind, {.hour = picked->hour, .minute = picked->minute});
    });
}

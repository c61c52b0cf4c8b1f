#include "data/services/notification_service.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/services/dbus_notification_platform.h"
#include "data/services/reminder_texts.h"

#include <QCoreApplication>
#include <QDebug>

#include <stdexcept>

namespace {

// Thrown inside sync's guarded block so that one failure stops the remaining kinds.
struct SchedulingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool anyEnabled(const AppState& state)
{
    for (const auto& entry : state.reminders) {
        if (entry.second.enabled)
            return true;
    }
    return false;
}

// `time` on `date` as the wall clock in `zone` shows it. A time the clocks skip on the
// day they go forward does not exist; it is read with the offset in force before the
// change, which lands as long after the gap's end as it was after its start (2:30 in a
// 2:00 to 3:00 gap is 3:30), never on an invalid moment.
QDateTime wallClock(const QDate& date, const QTime& time, const QTimeZone& zone)
{
    const QDateTime moment(date, time, zone);
    if (moment.isValid())
        return moment;
    const int offsetBefore = zone.offsetFromUtc(QDateTime(date.addDays(-1), QTime(12, 0), zone));
    return QDateTime(date, time, QTimeZone::utc()).addSecs(-offsetBefore).toTimeZone(zone);
}

} // namespace

const NotificationIdentity& NotificationService::identity()
{
    // The GUID names the app's notification registration with the system: never change it.
    static const NotificationIdentity id{QStringLiteral("Tandelo"), QStringLiteral("Corvane.Tandelo"),
                                         QStringLiteral("6f3b2a1e-9c4d-4e7a-b5f8-2d1c0e9a7b63")};
    return id;
}

NotificationService::NotificationService(std::shared_ptr<NotificationPlatform> platform)
    : platform_(std::move(platform))
{
}

bool NotificationService::init()
{
    if (initialised_)
        return true;
    // A zone the platform cannot name, or one the database lacks, leaves the default.
    const QTimeZone named(platform_->localTimeZoneId());
    if (named.isValid())
        zone_ = named;
    QString error;
    if (!platform_->initialise(identity(), &error)) {
        qDebug().noquote() << QStringLiteral("Notifications unavailable: ") + error;
        return false;
    }
    initialised_ = true;
    return true;
}

QDateTime NotificationService::next(const QDateTime& now, int hour, int minute, int addDays,
                                    std::optional<int> weekday) const
{
    const QDateTime local = now.toTimeZone(zone_);
    const QTime time(hour, minute);
    QDate date = local.date();
    if (wallClock(date, time, zone_) <= local)
        date = date.addDays(1);
    if (weekday) {
        while (date.dayOfWeek() != *weekday)
            date = date.addDays(1);
    }
    // Calendar days, not 24-hour steps: across a daylight-saving change the reminder
    // keeps its wall-clock time.
    return wallClock(date.addDays(addDays), time, zone_);
}

void NotificationService::sync(AppState& state)
{
    if (!initialised_ && !anyEnabled(state))
        return; // never touch the platform for a user who never wanted reminders
    if (!init())
        return;
    try {
        QString error;
        if (!platform_->cancelAll(&error))
            throw SchedulingError(error.toStdString());
        scheduleAll(state, state.now());
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Reminder scheduling failed: ") + QString::fromStdString(e.what());
    }
}

void NotificationService::scheduleAll(AppState& state, const QDateTime& now)
{
    const auto schedule = [this](int id, size_t kind, const QDateTime& when) {
        QString error;
        const ScheduledNotification notification{
            id, QCoreApplication::translate("Reminders", reminderTexts[kind].title),
            QCoreApplication::translate("Reminders", reminderTexts[kind].body), when};
        if (!platform_->schedule(notification, &error))
            throw SchedulingError(error.toStdString());
    };
    for (size_t k = 0; k < reminderKinds.size(); ++k) {
        const QString kind = QString::fromLatin1(reminderKinds[k].kind);
        const Reminder* reminder = state.reminders.find(kind);
        if (!reminder || !reminder->enabled)
            continue;
        const int base = int(k) * 100;
        if (kind == QLatin1String("weighin")) {
            for (int i = 0; i < weighInCount; ++i)
                schedule(base + i, k, next(now, reminder->hour, reminder->minute, 7 * i, 1));
        } else if (kind == QLatin1String("checkin")) {
            if (!state.profile.nextCheckIn)
                continue;
            QDateTime when =
                wallClock(Day::parse(*state.profile.nextCheckIn), QTime(reminder->hour, reminder->minute), zone_);
            if (when <= now)
                when = next(now, reminder->hour, reminder->minute);
            schedule(base, k, when);
        } else {
            for (int i = 0; i < dailyCount; ++i)
                schedule(base + i, k, next(now, reminder->hour, reminder->minute, i));
        }
    }
}

std::unique_ptr<NotificationService> NotificationService::createDefault()
{
    return std::make_unique<NotificationService>(std::make_shared<DbusNotificationPlatform>());
}

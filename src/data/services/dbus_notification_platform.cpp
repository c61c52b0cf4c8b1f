/*
 * Sends desktop notifications over the session bus. schedule() only stores an entry in schedule_,
 * whose timers later call back into show(), and that sends one Notify message. initialise() has to
 * succeed first: it supplies the application name and sets ready_, without which schedule()
 * refuses.
 */
#include "data/services/dbus_notification_platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimeZone>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

// The callback may hold `this` because schedule_ is a member, so its timers are destroyed with the
// object.
DbusNotificationPlatform::DbusNotificationPlatform() : schedule_([this](const ScheduledNotification& n) { show(n); }) {}

QByteArray DbusNotificationPlatform::localTimeZoneId() const
{
    return QTimeZone::systemTimeZoneId();
}

bool DbusNotificationPlatform::initialise(const NotificationIdentity& identity, QString* error)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *error = bus.lastError().isValid() ? bus.lastError().message() : QStringLiteral("no D-Bus session bus");
        return false;
    }
    appName_ = identity.displayName;
    ready_ = true;
    return true;
}

bool DbusNotificationPlatform::schedule(const ScheduledNotification& notification, QString* error)
{
    if (!ready_) {
        *error = QStringLiteral("notifications are not initialised");
        return false;
    }
    schedule_.add(notification);
    return true;
}

bool DbusNotificationPlatform::cancelAll(QString* error)
{
    // Drops only what is still waiting; a notification already sent stays on the desktop. Needs no
    // earlier initialise().
    schedule_.clear();
    return true;
}

void DbusNotificationPlatform::show(const ScheduledNotification& notification) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: server default)
    call << appName_ << quint32(0) << QString() << notification.title << notification.body << QStringList()
         << QVariantMap() << qint32(-1);
    // Not awaited: a missing notification server must not stall the event loop.
    QDBusConnection::sessionBus().send(call);
}

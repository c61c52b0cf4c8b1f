#pragma once
// The platform seam for local notifications: initialise once with the application's
// identity, schedule one-shot notifications at zoned times, cancel all of them.
// Calls return at once; delivery happens later, from the event loop.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct NotificationIdentity {
    QString displayName;
    QString appUserModelId;
    QString guid;
};

struct ScheduledNotification {
    int id = 0;
    QString title;
    QString body;
    QDateTime when; // in the local zone
};

class NotificationPlatform {
public:
    virtual ~NotificationPlatform() = default;
    // The operating system's local zone (an IANA id); empty when it cannot be told.
    virtual QByteArray localTimeZoneId() const = 0;
    // False with *error set when notifications cannot be shown at all.
    virtual bool initialise(const NotificationIdentity& identity, QString* error) = 0;
    // A notification with the id of an earlier one replaces it.
    virtual bool schedule(const ScheduledNotification& notification, QString* error) = 0;
    virtual bool cancelAll(QString* error) = 0;
};

#pragma once
// Notifications on a Linux desktop: kept in an in-process schedule while the app runs
// and shown through org.freedesktop.Notifications on the session bus when due.

#include "data/services/local_notification_schedule.h"
#include "data/services/notification_platform.h"

class DbusNotificationPlatform : public NotificationPlatform {
public:
    DbusNotificationPlatform();

    QByteArray localTimeZoneId() const override;
    bool initialise(const NotificationIdentity& identity, QString* error) override;
    bool schedule(const ScheduledNotification& notification, QString* error) override;
    bool cancelAll(QString* error) override;

private:
    void show(const ScheduledNotification& notification) const;

    QString appName_;
    bool ready_ = false;
    LocalNotificationSchedule schedule_;
};

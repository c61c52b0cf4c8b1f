#pragma once
// A NotificationPlatform that records what it is asked and can be told to fail.

#include "data/services/notification_platform.h"

#include <QList>

struct FakeNotificationPlatform : NotificationPlatform {
    QByteArray zoneId = "America/Toronto";
    bool failInit = false;
    int failScheduleAt = -1; // index of the schedule call that fails; -1 never
    int initCalls = 0;
    int cancelCalls = 0;
    int scheduleCalls = 0;
    QList<ScheduledNotification> scheduled; // since the last cancelAll

    QByteArray localTimeZoneId() const override { return zoneId; }
    bool initialise(const NotificationIdentity&, QString* error) override
    {
        ++initCalls;
        if (failInit)
            *error = QStringLiteral("no D-Bus session bus");
        return !failInit;
    }
    bool schedule(const ScheduledNotification& n, QString* error) override
    {
        if (scheduleCalls++ == failScheduleAt) {
            *error = QStringLiteral("refused");
            return false;
        }
        scheduled.append(n);
        return true;
    }
    bool cancelAll(QString*) override
    {
        ++cancelCalls;
        scheduled.clear();
        return true;
    }
    int calls() const { return initCalls + cancelCalls + scheduleCalls; }
};

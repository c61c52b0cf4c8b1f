#pragma once
// An in-process schedule of one-shot notifications: one timer armed for the earliest,
// re-armed after each delivery, and a periodic wall-clock check, since a timer counts
// elapsed time and would come late after a suspend or a change of the clock.

#include "data/services/notification_platform.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <functional>

class LocalNotificationSchedule : public QObject {
public:
    using Deliver = std::function<void(const ScheduledNotification&)>;
    static constexpr int checkIntervalMs = 30000;

    explicit LocalNotificationSchedule(Deliver deliver, QObject* parent = nullptr);

    // The wall clock (replaceable for tests).
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    void add(const ScheduledNotification& notification); // same id replaces
    void clear();
    qsizetype pendingCount() const { return pending_.size(); }

    // Delivers every notification that is due, earliest first, and re-arms the timer.
    void deliverDue();

private:
    void rearm();

    Deliver deliver_;
    QMap<int, ScheduledNotification> pending_; // by id
    QTimer next_;
    QTimer check_;
};

#include "data/services/local_notification_schedule.h"

#include <algorithm>

namespace {
// Longer waits are left to the periodic check (QTimer takes an int of milliseconds).
constexpr qint64 maxArmMs = 60LL * 60 * 1000;
} // namespace

LocalNotificationSchedule::LocalNotificationSchedule(Deliver deliver, QObject* parent)
    : QObject(parent), m_deliver(std::move(deliver))
{
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &LocalNotificationSchedule::deliverDue);
    m_check.setInterval(checkIntervalMs);
    connect(&m_check, &QTimer::timeout, this, &LocalNotificationSchedule::deliverDue);
}

void LocalNotificationSchedule::add(const ScheduledNotification& notification)
{
    m_pending.insert(notification.id, notification);
    rearm();
}

void LocalNotificationSchedule::clear()
{
    m_pending.clear();
    rearm();
}

void LocalNotificationSchedule::deliverDue()
{
    const QDateTime now = clock();
    QList<ScheduledNotification> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->when <= now) {
            due.append(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.when < b.when; });
    for (const ScheduledNotification& n : due)
        m_deliver(n);
    rearm();
}

void LocalNotificationSchedule::rearm()
{
    if (m_pending.isEmpty()) {
        m_next.stop();
        m_check.stop();
        return;
    }
    QDateTime earliest = m_pending.first().when;
    for (const ScheduledNotification& n : std::as_const(m_pending))
        earliest = std::min(earliest, n.when);
    const qint64 wait = std::clamp<qint64>(clock().msecsTo(earliest), 0, maxArmMs);
    m_next.start(int(wait));
    if (!m_check.isActive())
        m_check.start();
}

/*
 * Keeps pending notifications by id and delivers them when the wall clock reaches their time. Both
 * timers lead to deliverDue(), and each change to the pending set ends in rearm(), which sets the
 * timers to match.
 */
#include "data/services/local_notification_schedule.h"

#include <algorithm>

namespace {
// Longer waits are left to the periodic check (QTimer takes an int of milliseconds).
constexpr qint64 maxArmMs = 60LL * 60 * 1000;
} // namespace

LocalNotificationSchedule::LocalNotificationSchedule(Deliver deliver, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver))
{
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &LocalNotificationSchedule::deliverDue);
    check_.setInterval(checkIntervalMs);
    connect(&check_, &QTimer::timeout, this, &LocalNotificationSchedule::deliverDue);
}

void LocalNotificationSchedule::add(const ScheduledNotification& notification)
{
    pending_.insert(notification.id, notification);
    rearm();
}

void LocalNotificationSchedule::clear()
{
    pending_.clear();
    rearm();
}

void LocalNotificationSchedule::deliverDue()
{
    const QDateTime now = clock();
    QList<ScheduledNotification> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Due entries leave pending_ before delivery starts, so a callback that adds or clears
        // does not disturb this loop.
        if (it->when <= now) {
            due.append(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Entries with equal times keep the map's order, which is ascending id.
    std::stable_sort(due.begin(), due.end(),
                     [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.when < b.when; });
    for (const ScheduledNotification& n : due)
        deliver_(n);
    rearm();
}

void LocalNotificationSchedule::rearm()
{
    if (pending_.isEmpty()) {
        next_.stop();
        check_.stop();
        return;
    }
    QDateTime earliest = pending_.first().when;
    for (const ScheduledNotification& n : std::as_const(pending_))
        earliest = std::min(earliest, n.when);
    // An overdue entry gives 0 and fires on the next loop pass. One due in three hours arms for
    // one hour; deliverDue() then finds nothing due and arms again.
    const qint64 wait = std::clamp<qint64>(clock().msecsTo(earliest), 0, maxArmMs);
    next_.start(int(wait));
    // A running check is left alone, since restarting it on every add would keep pushing it back.
    if (!check_.isActive())
        check_.start();
}

#pragma once
// Turns the eight reminder settings of the state into local notifications. It keeps no
// copy of the settings: every sync cancels everything and schedules afresh.
// Ids: the kind's index × 100 + the notification's number within the kind.

#include "data/services/notification_platform.h"

#include <QTimeZone>

#include <memory>
#include <optional>

class AppState;

class NotificationService {
public:
    static const NotificationIdentity& identity();
    static constexpr int dailyCount = 14;  // days ahead for the daily kinds
    static constexpr int weighInCount = 2; // Mondays ahead

    explicit NotificationService(std::shared_ptr<NotificationPlatform> platform);
    // Over this machine's notification service (D-Bus on Linux).
    static std::unique_ptr<NotificationService> createDefault();

    // Whether notifications can be used; initialises on the first success.
    bool requestPermission() { return init(); }
    // Cancels and reschedules every reminder notification from the state. Failures are
    // logged, never thrown: the rest of the app works without notifications.
    void sync(AppState& state);

    bool initialised() const { return initialised_; }
    const QTimeZone& zone() const { return zone_; }

    // The next moment after `now` at hour:minute local time (on `weekday`, 1 = Monday, when
    // given), then `addDays` calendar days later at the same wall-clock time.
    QDateTime next(const QDateTime& now, int hour, int minute, int addDays = 0,
                   std::optional<int> weekday = std::nullopt) const;

private:
    bool init();
    void scheduleAll(AppState& state, const QDateTime& now);

    std::shared_ptr<NotificationPlatform> platform_;
    bool initialised_ = false;
    QTimeZone zone_ = QTimeZone::systemTimeZone();
};

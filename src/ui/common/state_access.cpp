/*
 * Holds the application's state and notification service in two global pointers and subscribes
 * views to state changes. install() must come before appRead(), which throws without a state.
 * app() gives a view a relay that turns change signals into a later refresh.
 */
#include "ui/common/state_access.h"

#include "data/app_state/app_state.h"

#include <QTimer>

#include <stdexcept>

namespace {

AppState* g_state = nullptr;
NotificationService* g_notifications = nullptr;

// One per subscribed view: turns any number of changes in one turn into one refresh.
class RefreshRelay : public QObject {
public:
    RefreshRelay(QWidget* view, std::function<void()> refresh)
        : QObject(view), m_view(view), m_refresh(std::move(refresh))
    {
    }

    void schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
        // Runs from the event loop, after the current change; tied to this relay, it is dropped if
        // the view is deleted first.
        QTimer::singleShot(0, this, [this] {
            // Cleared before refreshing, so a change made during the refresh schedules another.
            m_pending = false;
            if (m_view)
                m_refresh();
        });
    }

private:
    QPointer<QWidget> m_view;
    std::function<void()> m_refresh;
    bool m_pending = false;
};

} // namespace

void AppScope::install(AppState* state, NotificationService* notifications)
{
    g_state = state;
    g_notifications = notifications;
}

AppState* AppScope::state()
{
    return g_state;
}

NotificationService* AppScope::notifications()
{
    return g_notifications;
}

namespace StateAccess {

AppState& appRead()
{
    if (!g_state)
        throw std::logic_error("no AppScope installed: views are built below the application root");
    return *g_state;
}

AppState& app(QWidget* view, std::function<void()> refresh)
{
    AppState& state = appRead();
    // The view owns the relay, so deleting the view ends the subscription. Each call adds a relay:
    // subscribing one view twice refreshes it twice.
    auto* relay = new RefreshRelay(view, std::move(refresh));
    QObject::connect(&state, &AppState::changed, relay, &RefreshRelay::schedule);
    return state;
}

int windowWidth(const QWidget* view)
{
    const QWidget* window = view ? view->window() : nullptr;
    return window ? window->width() : 0;
}

bool isWide(const QWidget* view)
{
    return windowWidth(view) >= wideWidth;
}

bool isExpanded(const QWidget* view)
{
    return windowWidth(view) >= expandedWidth;
}

} // namespace StateAccess

#include "ui/common/page/state_access.h"

#include "data/app_state/app_state.h"

#include <QEvent>
#include <QTimer>

#include <stdexcept>

namespace {

AppState* g_state = nullptr;
NotificationService* g_notifications = nullptr;
const char* const kRefreshWhenShown = "td_refreshWhenShown";

bool refreshesWhenShown(const QWidget* w)
{
    return w->property(kRefreshWhenShown).toBool();
}

// The view cannot be seen because a container marked refreshWhenShown is hidden in a shown
// parent (a tab not chosen), and it will get a show event when the container is shown. A
// view hidden on its own gets no show event then, so it keeps refreshing as it did.
bool heldWhileHidden(const QWidget* view)
{
    if (view->isHidden() && !refreshesWhenShown(view))
        return false;
    for (const QWidget* w = view; w && !w->isWindow(); w = w->parentWidget()) {
        if (refreshesWhenShown(w) && w->isHidden())
            return w->parentWidget() && w->parentWidget()->isVisible();
    }
    return false;
}

// One per subscribed view: turns any number of changes in one turn into one refresh.
class RefreshRelay : public QObject {
public:
    RefreshRelay(QWidget* view, std::function<void()> refresh)
        : QObject(view), view_(view), refresh_(std::move(refresh))
    {
    }

    void schedule()
    {
        if (pending_ || stale_)
            return;
        if (view_ && heldWhileHidden(view_)) {
            // Refreshed when shown, on the turn after its show event like any other change.
            stale_ = true;
            view_->installEventFilter(this);
            return;
        }
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            if (view_)
                refresh_();
        });
    }

    // A change held while the view was hidden is shown now rather than on the turn after
    // its show event.
    void catchUp()
    {
        if (!stale_)
            return;
        view_->removeEventFilter(this);
        stale_ = false;
        refresh_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (stale_ && watched == view_ && event->type() == QEvent::Show) {
            view_->removeEventFilter(this);
            stale_ = false;
            schedule();
        }
        return false;
    }

private:
    QPointer<QWidget> view_;
    std::function<void()> refresh_;
    bool pending_ = false;
    // A change came while the view was held hidden; it refreshes on its next show.
    bool stale_ = false;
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
    if (!refresh)
        return state; // nothing to call at a change
    auto* relay = new RefreshRelay(view, std::move(refresh));
    QObject::connect(&state, &AppState::changed, relay, &RefreshRelay::schedule);
    // Views read today afresh at each refresh: at a new day they refresh as at a change.
    QObject::connect(&state, &AppState::dayChanged, relay, &RefreshRelay::schedule);
    return state;
}

void refreshWhenShown(QWidget* container)
{
    container->setProperty(kRefreshWhenShown, true);
}

void refreshHeldNow(QWidget* container)
{
    // Parents before children, as the views were subscribed. The relay has no meta-object of
    // its own, so it is told from the other objects by its type.
    for (QObject* child : container->findChildren<QObject*>()) {
        if (auto* relay = dynamic_cast<RefreshRelay*>(child))
            relay->catchUp();
    }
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

#pragma once
// How every view reaches the one state object.
//
// app(view, refresh) subscribes a view: after any change, and when today moves on (at
// midnight, or after the clock jumped), `refresh` runs once on the next event-loop turn
// (coalesced, and never inside the handler that caused the change, whose widget may be the
// one being rebuilt). appRead() reads without subscribing, for handlers and callbacks.
// isWide/isExpanded give the window's layout breakpoints.
//
// A view inside a container marked with refreshWhenShown (the shell's tabs) puts its refresh
// off while that container is hidden in a shown window, and refreshes once it is shown
// again: a change made on one tab costs the tabs not chosen nothing.

#include <QPointer>
#include <QWidget>

#include <functional>

class AppState;
class NotificationService;

class AppScope {
public:
    // Installed by the application root (and by tests) for the life of the process.
    static void install(AppState* state, NotificationService* notifications = nullptr);
    static AppState* state();
    static NotificationService* notifications();
};

namespace StateAccess {

inline constexpr int wideWidth = 720;
inline constexpr int expandedWidth = 1100;

AppState& app(QWidget* view, std::function<void()> refresh);
AppState& appRead();
// Marks `container` as one whose views refresh only while it is shown (see above).
void refreshWhenShown(QWidget* container);
// The views in `container` that put a refresh off while it was hidden refresh now, so that it
// shows the state in its first frame when it is shown.
void refreshHeldNow(QWidget* container);

// The width of the view's window: the layout breakpoints follow the window, not the view.
int windowWidth(const QWidget* view);
bool isWide(const QWidget* view);
bool isExpanded(const QWidget* view);

} // namespace StateAccess

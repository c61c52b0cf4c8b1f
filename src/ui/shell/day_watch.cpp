/*
 * Asks the state to check the day once at the start and again at each activation of the window,
 * through an event filter that the window owns and that lets every event pass on.
 */
#include "ui/shell/day_watch.h"

#include "data/app_state/app_state.h"

#include <QEvent>
#include <QWidget>

namespace {

class ActivationDayWatch : public QObject {
public:
    // The filter is a child of the window and dies with it; the state is held by reference and
    // must outlive it.
    ActivationDayWatch(AppState& state, QWidget& window) : QObject(&window), state_(state)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            state_.watchDay();
        return QObject::eventFilter(watched, event);
    }

private:
    AppState& state_;
};

} // namespace

void watchDayWhileOpen(AppState& state, QWidget& window)
{
    new ActivationDayWatch(state, window);
    state.watchDay();
}

#include "ui/shell/load_completion.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Watches the whole application: input goes to whatever widget is under the pointer or
// has the focus, the window's dialogs and sheets among them.
class InputBeforeCompletion : public QObject {
public:
    InputBeforeCompletion(AppState& state, QObject* parent) : QObject(parent), state_(state)
    {
        QCoreApplication::instance()->installEventFilter(this);
        // Complete by other means: nothing more to watch.
        connect(&state_, &AppState::changed, this, [this] {
            if (!state_.loadPending())
                deleteLater();
        });
    }
    ~InputBeforeCompletion() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isInput(event->type()) && state_.loadPending())
            state_.completeLoad(); // before the event reaches its widget
        return QObject::eventFilter(watched, event);
    }

private:
    AppState& state_;
};

} // namespace

void completeLoadAfterFirstFrame(AppState& state, QWidget& window)
{
    if (!state.loadPending())
        return;
    new InputBeforeCompletion(state, &window);
    // The watches of the first paint queue their work in the reverse order of their
    // installing (the last event filter sees the paint first): installed after the window's
    // pages, this runs before what they wait to do.
    afterFirstPaint(&window, [&state] { state.completeLoad(); });
}

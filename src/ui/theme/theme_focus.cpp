#include "ui/theme/theme_focus.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr;
}

// The mark follows the keyboard across the application's windows: Esc in a dialog that gives
// the focus back to the window below leaves the keyboard leading there too, and a dialog that
// a key opened shows the ring on the control it focuses at once, not after a first Tab.
class KeyboardLeads : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            markWindows(false);
        // A modifier alone starts a click as well as a shortcut (Ctrl+click).
        else if (event->type() == QEvent::KeyPress && !isModifierKey(static_cast<QKeyEvent*>(event)->key()))
            markWindows(true);
        else if (event->type() == QEvent::Show)
            followOwner(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // A window shown over another (a dialog) takes the mark of the window it opens over.
    static void followOwner(QWidget* shown)
    {
        if (!shown->isWindow() || !shown->parentWidget())
            return;
        shown->setAttribute(Qt::WA_KeyboardFocusChange,
                            shown->parentWidget()->window()->testAttribute(Qt::WA_KeyboardFocusChange));
    }

    static void markWindows(bool keyboardLeads)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->testAttribute(Qt::WA_KeyboardFocusChange) == keyboardLeads)
                continue;
            window->setAttribute(Qt::WA_KeyboardFocusChange, keyboardLeads);
            // The control was painted with the mark as it was.
            if (QWidget* focused = window->focusWidget())
                focused->update();
        }
    }
};

} // namespace

void trackKeyboardFocusChanges(QApplication& app)
{
    // Owned by the application: it goes with it, and a new application gets a new one.
    static QPointer<KeyboardLeads> filter;
    if (filter)
        return;
    filter = new KeyboardLeads(&app);
    app.installEventFilter(filter);
}

bool showsFocusRing(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

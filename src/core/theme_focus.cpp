#include "core/theme_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class MousePressClearsKeyboardFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                window->setAttribute(Qt::WA_KeyboardFocusChange, false);
                // The frame was painted with the mark set: repaint the focused control.
                if (QWidget* focused = window->focusWidget())
                    focused->update();
            }
        }
        return false;
    }
};

} // namespace

void trackKeyboardFocusChanges(QApplication& app)
{
    // Owned by the application: it goes with it, and a new application gets a new one.
    static QPointer<MousePressClearsKeyboardFocus> filter;
    if (filter)
        return;
    filter = new MousePressClearsKeyboardFocus(&app);
    app.installEventFilter(filter);
}

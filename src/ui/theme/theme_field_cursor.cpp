#include "ui/theme/theme_field_cursor.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

constexpr char syncedProperty[] = "tdCursorSynced";

// Once a field is first shown, on the event loop: a field shown and focused at once (a page
// opening on it) has told of its cursor with its focus already.
class FieldCursorSync : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || edit->property(syncedProperty).toBool())
            return false;
        edit->setProperty(syncedProperty, true);
        QTimer::singleShot(0, edit, [edit] {
            // Where the cursor is: the move is told, nothing changes.
            if (!edit->hasFocus() && !edit->hasSelectedText())
                edit->setCursorPosition(edit->cursorPosition());
        });
        return false;
    }
};

} // namespace

void syncFieldCursorsBeforeFocus(QApplication& app)
{
    // Owned by the application: it goes with it, and a new application gets a new one.
    static QPointer<FieldCursorSync> filter;
    if (filter)
        return;
    filter = new FieldCursorSync(&app);
    app.installEventFilter(filter);
}

#include "ui/common/private/select_on_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

namespace {

class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            focusIn(static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            selectOnRelease_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (selectOnRelease_) {
                selectOnRelease_ = false;
                // Once the field has handled the release: a drag may have selected a part.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (edit_->hasFocus() && !edit_->hasSelectedText())
                            edit_->selectAll();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusIn(Qt::FocusReason reason)
    {
        const bool first = std::exchange(first_, false);
        switch (reason) {
        case Qt::MouseFocusReason:
            selectOnRelease_ = true; // the press that follows places the cursor
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            edit_->selectAll(); // as the field itself does for these
            break;
        case Qt::OtherFocusReason: // a page opening on the field
            selectAfterFocus();
            break;
        case Qt::ActiveWindowFocusReason:
            // A dialog focuses its field before its window is active, and the field gets the
            // focus once it is; later, the window coming back keeps the cursor where it was,
            // and so does what the user typed.
            if (first && !edit_->isModified())
                selectAfterFocus();
            break;
        default:
            break; // a popup giving the focus back keeps the cursor where it was
        }
    }

    // Once the focus has been told: Qt tells assistive technology of a field's focus after the
    // field's own handling of it, and a screen reader that hears of the selection first takes
    // the field silently and reads only its text ("1620", not its label and unit).
    void selectAfterFocus()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (edit_->hasFocus())
                    edit_->selectAll();
            },
            Qt::QueuedConnection);
    }

    QLineEdit* edit_;
    bool selectOnRelease_ = false;
    bool first_ = true; // the field has not had the focus yet
};

} // namespace

void selectAllOnFocus(QLineEdit* edit)
{
    new SelectOnFocus(edit);
}

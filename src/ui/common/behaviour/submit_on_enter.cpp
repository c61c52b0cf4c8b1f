/*
 * Runs a form's submit callback on Enter. A filter on the form gets the key press after the
 * focused child has passed it up, so it asks the application which widget has the focus: the event
 * is by then addressed to the form.
 */
#include "ui/common/behaviour/submit_on_enter.h"

#include "ui/common/control/radio_group.h"
#include "ui/common/control/tag_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

// Sees the Enter a one-line field leaves unhandled on its way up to the form.
class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* form, std::function<void()> submit) : QObject(form), form_(form), submit_(std::move(submit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != form_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter or
        // Shift+Enter is left alone.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !form_->isAncestorOf(focused) || !submitsOnEnter(focused))
            return false;
        // Qt passes a key press on to the parent widget unless it is both handled and accepted.
        event->accept();
        submit_();
        return true;
    }

private:
    static bool submitsOnEnter(QWidget* focused)
    {
        if (isSelectedRadioMember(focused))
            return true;
        auto* edit = qobject_cast<QLineEdit*>(focused);
        return edit && !edit->isReadOnly() && !isTagField(edit);
    }

    static bool isTagField(const QWidget* edit)
    {
        // The field may sit several levels below the editor, so the walk goes through all its
        // ancestors.
        for (const QWidget* w = edit->parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<const TagEditor*>(w))
                return true;
        }
        return false;
    }

    QWidget* form_;
    std::function<void()> submit_;
};

} // namespace

void submitOnEnter(QWidget* form, std::function<void()> submit)
{
    // The form owns the filter, so whatever the callback captures must stay valid as long as the
    // form can receive keys.
    form->installEventFilter(new EnterFilter(form, std::move(submit)));
}

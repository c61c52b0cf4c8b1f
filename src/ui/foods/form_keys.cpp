#include "ui/foods/form_keys.h"

#include "ui/common/page_body.h"

#include <QKeyEvent>
#include <QLineEdit>

FormKeys::FormKeys(PageBody* body, std::function<void()> save) : QObject(body), body_(body), save_(std::move(save)) {}

void FormKeys::addField(QLineEdit* edit)
{
    // A key filter rather than returnPressed: a number field's validator holds that signal
    // back while the text is empty or unfinished, and saving must then show why it refuses.
    edit->installEventFilter(this);
}

void FormKeys::follow(QWidget* view)
{
    view->installEventFilter(this);
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        scrollTo(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && save_) {
            save_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormKeys::scrollTo(QWidget* focused)
{
    QWidget* column = body_->columnWidget();
    if (!column->isAncestorOf(focused))
        return;
    // The whole view of the column that holds the focus, so that a field's label shows too.
    QWidget* view = focused;
    while (view->parentWidget() != column)
        view = view->parentWidget();
    body_->ensureWidgetVisible(view, 0, 16);
}

#include "ui/common/focus_in_view.h"

#include "ui/common/page.h"
#include "ui/common/page_body.h"

#include <QApplication>

void showFocusedIn(PageBody* body, QWidget* focused)
{
    if (!focused || !body || !body->columnWidget()->isAncestorOf(focused))
        return;
    QWidget* column = body->columnWidget();
    QWidget* view = focused;
    while (view->parentWidget() != column)
        view = view->parentWidget();
    constexpr int margin = 16;
    if (view->height() + 2 * margin > body->viewport()->height()) {
        body->ensureWidgetVisible(focused, 0, margin);
        return;
    }
    // By its rectangle: ensureWidgetVisible would keep only the cursor of a text field in view.
    const QRect shown(view->mapTo(column, QPoint(0, 0)), view->size());
    body->ensureVisible(shown.left(), shown.center().y(), 0, shown.height() / 2 + margin);
}

QMetaObject::Connection followFocus(Page* page)
{
    return QObject::connect(qApp, &QApplication::focusChanged, page, [page](QWidget*, QWidget* now) {
        showFocusedIn(qobject_cast<PageBody*>(page->body()), now);
    });
}

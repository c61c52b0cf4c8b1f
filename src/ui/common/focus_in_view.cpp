/*
 * Scrolls a page's body to whichever widget takes the application's focus.
 */
#include "ui/common/focus_in_view.h"

#include "ui/common/page.h"
#include "ui/common/page_body.h"

#include <QApplication>

void showFocusedIn(PageBody* body, QWidget* focused)
{
    if (body)
        body->showFocused(focused);
}

QMetaObject::Connection followFocus(Page* page)
{
    return QObject::connect(qApp, &QApplication::focusChanged, page, [page](QWidget*, QWidget* now) {
        // The cast gives null for another kind of body, which showFocusedIn() then ignores.
        showFocusedIn(qobject_cast<PageBody*>(page->body()), now);
    });
}

#pragma once
// Keeps the view that holds the focus in sight in a page's scrolling body, however the
// focus got there (Tab, a click, a rebuild giving it back): the column's whole view that
// holds it, so that a field's label or a card's heading shows too; only the focused widget
// when that view is taller than the body.

#include <QMetaObject>

class Page;
class PageBody;
class QWidget;

void showFocusedIn(PageBody* body, QWidget* focused);

// Follows the application's focus in the page's body (when it is a PageBody). Disconnect
// the returned connection in the page's destructor: the focus leaves its children as they go.
QMetaObject::Connection followFocus(Page* page);

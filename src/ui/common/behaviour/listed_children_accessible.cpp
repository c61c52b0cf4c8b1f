/*
 * Answers questions about accessible children from the subclass's listed(), asked afresh on each
 * call, so an index holds only while that list stays the same.
 */
#include "ui/common/behaviour/listed_children_accessible.h"

#include <QWidget>

int ListedChildrenAccessible::childCount() const
{
    return int(listed().size());
}

QAccessibleInterface* ListedChildrenAccessible::child(int index) const
{
    const QList<QWidget*> views = listed();
    return index >= 0 && index < views.size() ? QAccessible::queryAccessibleInterface(views[index]) : nullptr;
}

int ListedChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(listed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

QAccessibleInterface* ListedChildrenAccessible::childAt(int x, int y) const
{
    for (QWidget* view : listed()) {
        // The point is in screen coordinates, so each view's rectangle is mapped there first;
        // where views overlap, the first listed wins.
        if (view->isVisible() && QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(view);
    }
    return nullptr;
}

QList<QWidget*> ListedChildrenAccessible::childViews() const
{
    QList<QWidget*> views = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A dialog parented to the widget is among its children too, but is a window of its own.
    views.removeIf([](const QWidget* w) { return w->isWindow(); });
    return views;
}

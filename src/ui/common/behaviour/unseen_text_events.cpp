#include "ui/common/behaviour/unseen_text_events.h"

#include <QAccessible>
#include <QWidget>

namespace {

bool isTextNotice(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

void passOn(QAccessibleEvent* event)
{
    if (!passesToAssistiveTechnology(*event))
        return;
    // Qt hands an event to the platform only without a handler: the event goes through again
    // with none. (A table's model change is applied before any handler and nothing further is
    // done with it, so it is not sent twice.)
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOn);
}

} // namespace

bool passesToAssistiveTechnology(const QAccessibleEvent& event)
{
    if (event.type() == QAccessible::TableModelChanged)
        return false;
    if (!isTextNotice(event.type()))
        return true;
    const QObject* object = event.object();
    return !object || !object->isWidgetType() || static_cast<const QWidget*>(object)->isVisible();
}

void holdTextEventsOfUnseenFields()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installUpdateHandler(&passOn);
}

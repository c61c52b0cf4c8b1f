/*
 * A filter on the application object sees widgets' Show events program-wide, so notices are heard
 * without registering here.
 */
#include "support/heard_notices.h"

#include <QApplication>
#include <QEvent>

HeardNotifications::HeardNotifications()
{
    qApp->installEventFilter(this);
}

HeardNotifications::~HeardNotifications()
{
    qApp->removeEventFilter(this);
}

bool HeardNotifications::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(watched);
        if (node && node->role() == QAccessible::Notification)
            said_.append(node->text(QAccessible::Name));
    }
    // False lets the event go on to the widget.
    return false;
}

#include "ui/common/behaviour/announcement.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/window_lookup.h"

#include <QAccessible>
#include <QMetaObject>

void showNotification(QWidget* node, const QString& message)
{
    makeAccessibleLeaf(node, QAccessible::Notification);
    node->setAccessibleName(message);
    // Showing the node announces it where the bridge tells of shown notifications (AT-SPI);
    // the alert is for the bridges that forward alerts.
    node->hide();
    node->show();
    QAccessibleEvent alert(node, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void announce(const QWidget* context, const QString& message)
{
    if (message.isEmpty())
        return;
    if (Announcer* announcer = Announcer::of(context))
        announcer->announce(message);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    makeAccessibleLeaf(this, QAccessible::Notification);
    // Shown, or it could not appear to assistive technology, but one pixel that paints nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer* Announcer::of(const QWidget* context)
{
    if (!context)
        return nullptr;
    if (auto* found = findForWindow<Announcer>(context))
        return found;
    QWidget* window = const_cast<QWidget*>(context)->window();
    return window ? new Announcer(window) : nullptr;
}

void Announcer::announce(const QString& message)
{
    if (pending_.contains(message))
        return;
    pending_.append(message);
    if (pending_.size() == 1)
        QMetaObject::invokeMethod(this, &Announcer::speakPending, Qt::QueuedConnection);
}

void Announcer::speakPending()
{
    const QString message = pending_.join(QLatin1Char(' '));
    pending_.clear();
    if (!window()->isVisible())
        return;
    raise(); // above an open sheet, which hides what is under it from assistive technology
    showNotification(this, message);
}

/*
 * Paints a translucent colour over a parent widget and keeps matching its size by filtering the
 * parent's resize events.
 */
#include "ui/common/private/scrim.h"

#include "ui/theme/theme.h"

#include <QEvent>
#include <QPainter>

QColor scrimColor()
{
    QColor scrim = TdTheme::colors().scrim;
    scrim.setAlphaF(0.32);
    return scrim;
}

Scrim::Scrim(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("scrim"));
    setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
    setGeometry(window->rect());
    // A child added to a window already on screen stays hidden until shown; raising it puts it
    // above its siblings.
    show();
    raise();
}

bool Scrim::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void Scrim::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), scrimColor());
}

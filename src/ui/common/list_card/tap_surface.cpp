/*
 * Turns a left click or an activation key into tapped(), and paints a tint and a focus ring over
 * the widget's face. Mouse and keyboard both end in click(), which checks that the surface is
 * enabled and tappable. The pressed state set by a mouse press deepens nothing by itself: it is
 * handed to the hover and focus helper, which answers with the tint's opacity at the next paint.
 */
#include "ui/common/list_card/tap_surface.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TapSurface::TapSurface(int cornerRadius, QWidget* parent) : QWidget(parent), radius_(cornerRadius)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    makeAccessibleLeaf(this, QAccessible::Button);
}

void TapSurface::setTappable(bool tappable)
{
    tappable_ = tappable;
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    if (tappable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // Drops a press under way, so that its release no longer counts as a tap.
    pressed_ = false;
    update();
}

void TapSurface::click()
{
    if (isEnabled() && tappable_)
        Q_EMIT tapped();
}

void TapSurface::paintEvent(QPaintEvent*)
{
    if (!tappable_)
        return;
    const bool ring = hoverFocus_.focusRing();
    const qreal layer = hoverFocus_.layerOpacity(pressed_);
    if (layer == 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1 because the ring's pen is 2 wide and centred on the path; its outer half would
    // otherwise be clipped.
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor tint = TdTheme::colors().onSurface;
    tint.setAlphaF(layer);
    QPainterPath shape;
    shape.addRoundedRect(face, radius_, radius_);
    p.fillPath(shape, tint);
    if (ring) {
        p.setPen(QPen(TdTheme::colors().primary, 2));
        p.drawPath(shape);
    }
}

void TapSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !tappable_) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    update();
    event->accept();
}

void TapSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    update();
    event->accept();
    // Letting go outside the surface cancels the tap.
    if (rect().contains(event->position().toPoint()))
        click();
}

void TapSurface::keyPressEvent(QKeyEvent* event)
{
    if (isActivationKey(event)) {
        event->accept();
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TapSurface::leaveEvent(QEvent* event)
{
    pressed_ = false; // a press that leaves the control is no tap
    QWidget::leaveEvent(event);
}

/*
 * Paints a round icon button by hand, from the back forwards: the container, the state layer, the
 * focus ring and the glyph. The setters store a value and ask for a repaint; paintEvent() reads
 * those values and the theme's colours afresh. As the button shows no text, its name serves as the
 * tooltip and for assistive technology.
 */
#include "ui/common/icon_button.h"

#include "core/theme.h"
#include "ui/common/enter_press.h"

#include <QKeyEvent>
#include <QPainter>

IconButton::IconButton(MaterialIcon icon, const QString& name, QWidget* parent) : QAbstractButton(parent), icon_(icon)
{
    setToolTip(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(size_, size_);
}

void IconButton::setIcon(MaterialIcon icon)
{
    icon_ = icon;
    update();
}

void IconButton::setColorSource(IconView::ColorSource color)
{
    color_ = std::move(color);
    update();
}

void IconButton::setMetrics(int size, int glyph)
{
    size_ = size;
    glyph_ = glyph;
    setFixedSize(size_, size_);
    update();
}

QSize IconButton::sizeHint() const
{
    return {size_, size_};
}

void IconButton::setContainerColor(const QColor& color)
{
    container_ = color;
    update();
}

void IconButton::paintEvent(QPaintEvent*)
{
    const TdColorScheme& s = TdTheme::colors();
    // The colour source is asked at each paint, so its answer may change between paints; without
    // one the theme's colour is used.
    const QColor glyph = color_ ? color_() : s.onSurfaceVariant;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so the container and the glyph fade together.
    if (!isEnabled())
        p.setOpacity(0.38);

    // Material state layers in the glyph's colour.
    const bool ring = hoverFocus_.focusRing();
    const qreal layer = hoverFocus_.layerOpacity(isDown());
    const QRectF circle = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (container_.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(container_);
        p.drawEllipse(QRectF(rect()));
    }
    if (layer > 0 && isEnabled()) {
        QColor c = glyph;
        c.setAlphaF(layer);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(circle);
    }
    if (ring) {
        // The layer alone is faint on white.
        p.setPen(QPen(s.primary, 2));
        p.setBrush(Qt::NoBrush);
        // The path runs 3 inside the widget's edge, so the pen of 2 covers from 2 to 4 and is not
        // clipped.
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
    p.setFont(materialIconFont(glyph_));
    p.setPen(glyph);
    p.drawText(rect(), Qt::AlignCenter, materialIconText(icon_));
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    // Keys that pressOnEnter() does not take go to the base class, which handles Space.
    if (!pressOnEnter(*this, event))
        QAbstractButton::keyPressEvent(event);
}

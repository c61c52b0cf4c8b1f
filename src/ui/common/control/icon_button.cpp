#include "ui/common/control/icon_button.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/behaviour/enter_press.h"
#include "ui/common/text_icon/plain_tool_tip.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_cached_paint.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

IconButton::IconButton(MaterialIcon icon, const QString& name, QWidget* parent) : QAbstractButton(parent), icon_(icon)
{
    setPlainToolTip(this, name); // it may hold a user's text: "Remove <tag>"
    setAccessibleName(name);
    // A leaf, whose tooltip is no description where it only repeats the name.
    makeAccessibleLeaf(this, QAccessible::Button);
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
    const QColor glyph = color_ ? color_() : s.onSurfaceVariant;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.38);

    // Material state layers in the glyph's colour, with the container behind them, painted
    // from a kept copy: each disc is an antialiased shape with many edge pixels.
    const bool ring = hoverFocus_.focusRing();
    const qreal layerOpacity = hoverFocus_.layerOpacity(isDown());
    QColor layer;
    if (layerOpacity > 0 && isEnabled()) {
        layer = glyph;
        layer.setAlphaF(layerOpacity);
    }
    const QColor ringColour = ring ? s.primary : QColor();
    if (container_.isValid() || layer.isValid() || ringColour.isValid()) {
        const auto name = [](const QColor& c) { return QString::number(c.isValid() ? c.rgba() : 0, 16); };
        const QString look =
            QStringLiteral("tdIconButtonDiscs:%1:%2:%3").arg(name(container_), name(layer), name(ringColour));
        paintCached(&p, rect(), look, [this, layer, ringColour](QPainter* painter, const QSize& size) {
            painter->setRenderHint(QPainter::Antialiasing);
            const QRectF circle = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
            painter->setPen(Qt::NoPen);
            if (container_.isValid()) {
                painter->setBrush(container_);
                painter->drawEllipse(QRectF(QPointF(0, 0), size));
            }
            if (layer.isValid()) {
                painter->setBrush(layer);
                painter->drawEllipse(circle);
            }
            if (ringColour.isValid()) {
                // The layer alone is faint on white.
                painter->setPen(QPen(ringColour, 2));
                painter->setBrush(Qt::NoBrush);
                painter->drawEllipse(circle.adjusted(1, 1, -1, -1));
            }
        });
    }
    p.setFont(materialIconFont(glyph_));
    p.setPen(glyph);
    p.drawText(rect(), Qt::AlignCenter, materialIconText(icon_));
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    if (pressOnEnter(*this, event))
        return;
    // Up and Down are the page's, to scroll it (a page of text opens on its Back button);
    // a button outside a group would take them to move the focus, as Tab does.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !autoExclusive() && !group()) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

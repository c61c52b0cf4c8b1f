/*
 * Draws one glyph of the icon font centred in a fixed square, asking the colour source anew at
 * each paint; the setters store the value and schedule a repaint.
 */
#include "ui/common/text_icon/icon_view.h"

#include "ui/theme/theme.h"

#include <QPainter>

IconView::IconView(MaterialIcon icon, int size, ColorSource color, QWidget* parent)
    : QWidget(parent), icon_(icon), size_(size), color_(std::move(color))
{
    setFixedSize(size, size);
    // Clicks and hovering pass to the widget underneath, such as a button holding the icon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void IconView::setIcon(MaterialIcon icon)
{
    if (icon == icon_)
        return;
    icon_ = icon;
    update();
}

void IconView::setColorSource(ColorSource color)
{
    // Unlike icons, std::function values cannot be compared, so this always repaints.
    color_ = std::move(color);
    update();
}

QColor IconView::currentColor() const
{
    return color_ ? color_() : TdTheme::colors().onSurfaceVariant;
}

QSize IconView::sizeHint() const
{
    return {size_, size_};
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(materialIconFont(size_));
    p.setPen(currentColor());
    p.drawText(rect(), Qt::AlignCenter, materialIconText(icon_));
}

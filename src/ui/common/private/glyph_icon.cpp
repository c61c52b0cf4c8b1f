/*
 * Paints one font glyph centred in a square on a transparent pixmap and wraps it as an icon.
 */
#include "ui/common/private/glyph_icon.h"

#include <QPainter>
#include <QPixmap>

QIcon glyphIcon(MaterialIcon icon, int size, const QColor& color, const QMargins& room)
{
    constexpr qreal ratio = 2;
    QPixmap pixmap(QSize(room.left() + size + room.right(), size) * ratio);
    // Set before painting, so the font and the rectangle below stay in logical units.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setFont(materialIconFont(size));
    p.setPen(color);
    p.drawText(QRect(room.left(), 0, size, size), Qt::AlignCenter, materialIconText(icon));
    return QIcon(pixmap);
}

/*
 * Draws the icon into a label of fixed size, clipped to rounded corners.
 */
#include "ui/common/app_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QLabel* makeAppIcon(int size, int cornerRadius, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    const QPixmap source(QStringLiteral(":/assets/branding/icon.png"));
    const qreal dpr = icon->devicePixelRatioF();
    // Allocated in device pixels but painted in logical ones: size 48 at a ratio of 2 gives 96 by
    // 96 pixels.
    QPixmap rounded(QSize(size, size) * dpr);
    rounded.setDevicePixelRatio(dpr);
    // Keeps the corners outside the clip see-through.
    rounded.fill(Qt::transparent);
    {
        QPainter p(&rounded);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, size, size), cornerRadius, cornerRadius);
        p.setClipPath(clip);
        p.drawPixmap(QRect(0, 0, size, size), source);
    }
    icon->setPixmap(rounded);
    icon->setFixedSize(size, size);
    icon->setAccessibleName(QStringLiteral("Tandelo"));
    return icon;
}

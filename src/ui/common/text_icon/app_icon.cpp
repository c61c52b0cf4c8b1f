/*
 * Paints the shared picture through a rounded clip, from a copy scaled once per pixel ratio and
 * kept between paints.
 */
#include "ui/common/text_icon/app_icon.h"

#include "ui/common/behaviour/accessible_leaf.h"

#include <QPainter>
#include <QPainterPath>

AppIcon::AppIcon(int size, int radius, QWidget* parent) : QWidget(parent), radius_(radius)
{
    setFixedSize(size, size);
}

void AppIcon::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        // Scaled to device pixels: a 48 px icon at ratio 1.5 gets 72 px. The ratio set on the copy
        // is what the next paint compares.
        image_ = appIconPicture().scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), radius_, radius_);
    painter.setClipPath(clip);
    painter.drawImage(rect(), image_);
}

QImage appIconPicture()
{
    // A function-local static is initialised once, even when several threads arrive together;
    // callers get implicitly shared copies.
    static const QImage picture(QStringLiteral(":/assets/branding/icon.png"));
    return picture;
}

AppIcon* makeAppIcon(int size, int cornerRadius, QWidget* parent)
{
    auto* icon = new AppIcon(size, cornerRadius, parent);
    icon->setObjectName(QStringLiteral("appPicture"));
    icon->setAccessibleName(QStringLiteral("Tandelo"));
    makeAccessibleLeaf(icon, QAccessible::Graphic);
    return icon;
}

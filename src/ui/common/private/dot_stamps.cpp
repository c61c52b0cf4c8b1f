/*
 * Renders one dot at 64 sub-pixel offsets up front, then draws by picking the stamp nearest to the
 * wanted centre and copying it. The constructor and draw() share one layout: the stamp for i
 * eighths across and j eighths down sits at index i * phases + j.
 */
#include "ui/common/private/dot_stamps.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

// A radius of 3.2 at ratio 2 reaches 6.4 device pixels, so origin_ is 7 + 1 = 8 and a stamp is 17
// wide; the extra pixel takes the offset of up to 7/8.
DotStamps::DotStamps(qreal radius, const QColor& color, qreal pixelRatio)
    : radius_(radius), color_(color), pixelRatio_(pixelRatio), origin_(int(std::ceil(radius * pixelRatio)) + 1)
{
    const int side = 2 * origin_ + 1;
    for (int i = 0; i < phases; ++i) {
        for (int j = 0; j < phases; ++j) {
            QImage stamp(side, side, QImage::Format_ARGB32_Premultiplied);
            stamp.fill(Qt::transparent);
            QPainter painter(&stamp);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const QPointF centre(origin_ + qreal(i) / phases, origin_ + qreal(j) / phases);
            painter.drawEllipse(centre, radius * pixelRatio, radius * pixelRatio);
            painter.end();
            // Set only after painting: the ellipse is given in device pixels, and a ratio set
            // earlier would scale it again.
            stamp.setDevicePixelRatio(pixelRatio);
            stamps_[size_t(i * phases + j)] = stamp;
        }
    }
}

bool DotStamps::matches(qreal radius, const QColor& color, qreal pixelRatio) const
{
    return radius == radius_ && color == color_ && pixelRatio == pixelRatio_;
}

void DotStamps::draw(QPainter& painter, const QPointF& centre) const
{
    // The centre in eighths of a device pixel, split into a whole pixel and an offset.
    const auto split = [](qreal device, int& whole) {
        // 10.97 rounds to 88 eighths: whole 11, offset 0. Flooring keeps the offset within 0 to 7
        // below zero too: -0.25 gives whole -1, offset 6.
        const int eighths = int(std::lround(device * phases));
        whole = int(std::floor(qreal(eighths) / phases));
        return eighths - whole * phases;
    };
    const QTransform toDevice = painter.deviceTransform();
    const QPointF device = toDevice.map(centre);
    int x = 0, y = 0;
    const int i = split(device.x(), x);
    const int j = split(device.y(), y);
    // The stamp's corner lands on a whole device pixel, so it is copied, not resampled.
    const QPointF corner = toDevice.inverted().map(QPointF(x - origin_, y - origin_));
    painter.drawImage(corner, stamps_[size_t(i * phases + j)]);
}

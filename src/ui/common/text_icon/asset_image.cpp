/*
 * Decodes a resource picture at its display width and works out the rectangles for drawing it
 * cropped or whole.
 */
#include "ui/common/text_icon/asset_image.h"

#include <QImageReader>

QImage loadAssetImage(const QString& assetPath, int decodeWidth)
{
    QImageReader reader(QStringLiteral(":/") + assetPath);
    const QSize full = reader.size();
    if (full.isValid() && full.width() > 0 && decodeWidth > 0) {
        // Keeps the aspect, 800x600 at width 400 giving height 300, and never rounds a very wide
        // picture down to height 0.
        const int height = qMax(1, qRound(double(decodeWidth) * full.height() / full.width()));
        reader.setScaledSize(QSize(decodeWidth, height));
    }
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Picture %s could not be loaded: %s", qPrintable(assetPath), qPrintable(reader.errorString()));
    return image;
}

QRectF coverSourceRect(const QSizeF& image, const QSizeF& box)
{
    if (image.isEmpty() || box.isEmpty())
        return {};
    // The larger ratio fills the box: 400x300 over 100x100 scales by 1/3, so the 300x300 part at
    // (50, 0) is taken.
    const qreal scale = qMax(box.width() / image.width(), box.height() / image.height());
    const QSizeF part(box.width() / scale, box.height() / scale);
    return {QPointF((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part};
}

QRectF fitTargetRect(const QSizeF& image, const QRectF& box)
{
    if (image.isEmpty() || box.isEmpty())
        return {};
    // The smaller ratio keeps it all inside: 400x300 in 100x100 becomes 100x75. Smaller images are
    // enlarged.
    const qreal scale = qMin(box.width() / image.width(), box.height() / image.height());
    const QSizeF size = image * scale;
    return {box.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

/*
 * Serves images from one program-wide cache, making and keeping them on a miss; asset pictures
 * take the same route under a path@width key.
 */
#include "ui/common/private/picture_cache.h"

#include "ui/common/text_icon/asset_image.h"

#include <QCache>

namespace {

// In KiB: room for several screens of tiles at twice the pixel ratio.
constexpr qsizetype cacheKiB = 48 * 1024;

QCache<QString, QImage>& pictures()
{
    static QCache<QString, QImage> cache(cacheKiB);
    return cache;
}

int decodes = 0;

} // namespace

QImage cachedImage(const QString& key, const std::function<QImage()>& make)
{
    if (const QImage* kept = pictures().object(key))
        return *kept;
    QImage image = make();
    // Counted in whole KiB, at least 1, so a null image of 0 bytes still takes up room.
    const qsizetype cost = qMax<qsizetype>(1, image.sizeInBytes() / 1024);
    // The cache owns this copy and deletes it at once if it costs more than the whole room.
    pictures().insert(key, new QImage(image), cost);
    return image;
}

QImage cachedAssetImage(const QString& assetPath, int decodeWidth)
{
    return cachedImage(assetPath + QLatin1Char('@') + QString::number(decodeWidth), [&] {
        ++decodes;
        return loadAssetImage(assetPath, decodeWidth);
    });
}

int assetImageDecodes()
{
    return decodes;
}

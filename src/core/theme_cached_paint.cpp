#include "core/theme_cached_paint.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Whether a shape painted into a pixmap and copied gives the pixels of one painted in place:
// whole device pixels, nothing blended into the layers, no scaling or turning.
bool copiesExactly(const QRect& rect, const QPainter* p)
{
    const qreal ratio = p->device()->devicePixelRatio();
    const QTransform& t = p->transform();
    return !rect.isEmpty() && ratio == std::round(ratio) && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) && p->opacity() == 1 &&
           p->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Whether a pixmap of `size` leaves room for others in the pixmap cache: a very tall one
// would be painted and thrown away at every repaint.
bool fitsTheCache(const QSize& size, int ratio)
{
    const qint64 bytes = qint64(size.width()) * size.height() * ratio * ratio * 4;
    return bytes <= qint64(QPixmapCache::cacheLimit()) * 1024 / 8;
}

// Copies `source` (device pixels of `face`) to `target` (logical), stretched where it is
// smaller, a band of rows at a time. Under a clip of several rectangles the raster engine
// blends a copy span by span, and from about a hundred spans on it shares them out to helper
// threads, which costs far more than the copy; a band of 32 rows stays below that even where
// the clip cuts each row in three.
void copyInBands(QPainter* p, const QRect& target, const QPixmap& face, const QRect& source, int ratio)
{
    constexpr int bandRows = 32; // device rows
    const bool stretched = source.height() < target.height() * ratio;
    const int rows = target.height() * ratio;
    for (int top = 0; top < rows; top += bandRows) {
        const int height = std::min(bandRows, rows - top);
        const QRectF band(target.left(), target.top() + qreal(top) / ratio, target.width(), qreal(height) / ratio);
        p->drawPixmap(band, face,
                      stretched ? QRectF(source) : QRectF(source.left(), source.top() + top, source.width(), height));
    }
}

QPixmap paintedFace(const QSize& size, int ratio, const std::function<void(QPainter*, const QSize&)>& paint)
{
    QPixmap face(size * ratio);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter facePainter(&face);
    paint(&facePainter, size);
    facePainter.end();
    return face;
}

} // namespace

void paintCached(QPainter* p, const QRect& rect, const QString& look,
                 const std::function<void(QPainter* painter, const QSize& size)>& paint)
{
    const int ratio = qRound(p->device()->devicePixelRatio());
    if (!copiesExactly(rect, p) || !fitsTheCache(rect.size(), ratio)) {
        p->save();
        p->translate(rect.topLeft());
        paint(p, rect.size());
        p->restore();
        return;
    }
    const QString key = QStringLiteral("%1:%2x%3@%4").arg(look).arg(rect.width()).arg(rect.height()).arg(ratio);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = paintedFace(rect.size(), ratio, paint);
        QPixmapCache::insert(key, face);
    }
    copyInBands(p, rect, face, QRect(QPoint(0, 0), face.size()), ratio);
}

void paintSliced(QPainter* p, const QRect& rect, const QMargins& margins, const QString& look,
                 const std::function<void(QPainter* painter, const QSize& size)>& paint)
{
    const QSize least(margins.left() + 1 + margins.right(), margins.top() + 1 + margins.bottom());
    if (!copiesExactly(rect, p) || rect.width() < least.width() || rect.height() < least.height()) {
        paintCached(p, rect, look, paint);
        return;
    }
    const int ratio = qRound(p->device()->devicePixelRatio());
    const QString key = QStringLiteral("%1:sliced@%2").arg(look).arg(ratio);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = paintedFace(least, ratio, paint);
        QPixmapCache::insert(key, face);
    }
    // The three columns and rows of pieces: the margins and the middle between them, on the
    // target and on the face (where the middle is one line).
    const int targetX[] = {rect.left(), rect.left() + margins.left(), rect.right() + 1 - margins.right(),
                           rect.right() + 1};
    const int targetY[] = {rect.top(), rect.top() + margins.top(), rect.bottom() + 1 - margins.bottom(),
                           rect.bottom() + 1};
    const int faceX[] = {0, margins.left(), margins.left() + 1, least.width()};
    const int faceY[] = {0, margins.top(), margins.top() + 1, least.height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target(targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                               targetY[row + 1] - targetY[row]);
            const QRect source(faceX[column] * ratio, faceY[row] * ratio, (faceX[column + 1] - faceX[column]) * ratio,
                               (faceY[row + 1] - faceY[row]) * ratio);
            copyInBands(p, target, face, source, ratio);
        }
    }
}

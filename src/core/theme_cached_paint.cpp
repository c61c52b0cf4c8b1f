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

// Copies `face` to `at` a band of rows at a time. Under a clip of several rectangles the
// raster engine blends a copy span by span, and from about a hundred spans on it shares them
// out to helper threads, which costs far more than the copy; a band of 32 rows stays below
// that even where the clip cuts each row in three.
void copyInBands(QPainter* p, const QPoint& at, const QPixmap& face, int ratio)
{
    constexpr int bandRows = 32; // device rows
    const int rows = face.height();
    for (int top = 0; top < rows; top += bandRows) {
        const int height = std::min(bandRows, rows - top);
        p->drawPixmap(QPointF(at) + QPointF(0, qreal(top) / ratio), face, QRectF(0, top, face.width(), height));
    }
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
        face = QPixmap(rect.size() * ratio);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter facePainter(&face);
        paint(&facePainter, rect.size());
        facePainter.end();
        QPixmapCache::insert(key, face);
    }
    copyInBands(p, rect.topLeft(), face, ratio);
}

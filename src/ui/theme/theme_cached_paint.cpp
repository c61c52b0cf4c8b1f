#include "ui/theme/theme_cached_paint.h"

#include <QHash>
#include <QImage>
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

// Calls `paint` for `target` (logical) a band of rows at a time, with the band and where it
// starts among the target's device rows. Under a clip of several rectangles the raster engine
// blends a copy or a fill span by span, and from about a hundred spans on it shares them out
// to helper threads, which costs far more than the work itself; a band of 32 rows stays below
// that even where the clip cuts each row in three.
void inBands(const QRect& target, int ratio, const std::function<void(const QRectF& band, int top, int rows)>& paint)
{
    constexpr int bandRows = 32; // device rows
    const int rows = target.height() * ratio;
    for (int top = 0; top < rows; top += bandRows) {
        const int height = std::min(bandRows, rows - top);
        paint(QRectF(target.left(), target.top() + qreal(top) / ratio, target.width(), qreal(height) / ratio), top,
              height);
    }
}

// Copies `source` (device pixels of `face`, of `target`'s size) to `target`.
void copyInBands(QPainter* p, const QRect& target, const QPixmap& face, const QRect& source, int ratio)
{
    inBands(target, ratio, [&](const QRectF& band, int top, int rows) {
        p->drawPixmap(band.topLeft(), face, QRectF(source.left(), source.top() + top, source.width(), rows));
    });
}

void fillInBands(QPainter* p, const QRect& target, const QColor& colour, int ratio)
{
    inBands(target, ratio, [&](const QRectF& band, int, int) { p->fillRect(band, colour); });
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
    // The face's middle, as long as the pieces copied from it: the edges are copied in
    // pieces of that length, never stretched (a stretched copy costs many times a plain one).
    constexpr int middle = 128;
    const QSize least(margins.left() + 1 + margins.right(), margins.top() + 1 + margins.bottom());
    if (!copiesExactly(rect, p) || rect.width() < least.width() || rect.height() < least.height()) {
        paintCached(p, rect, look, paint);
        return;
    }
    const int ratio = qRound(p->device()->devicePixelRatio());
    const QString key = QStringLiteral("%1:sliced@%2").arg(look).arg(ratio);
    // The middle's one colour, when it is opaque: the middle is then filled, cheaper still
    // than a copy. Kept apart from the face, which the pixmap cache may drop.
    static QHash<QString, QColor> middleColours;
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = paintedFace(QSize(margins.left() + middle + margins.right(), margins.top() + middle + margins.bottom()),
                           ratio, paint);
        QPixmapCache::insert(key, face);
        middleColours.insert(key, face.toImage().pixelColor(margins.left() * ratio, margins.top() * ratio));
    }
    const QColor middleColour = middleColours.value(key);
    // The three columns and rows of pieces: the margins and the middle between them, on the
    // target and on the face.
    const int targetX[] = {rect.left(), rect.left() + margins.left(), rect.right() + 1 - margins.right(),
                           rect.right() + 1};
    const int targetY[] = {rect.top(), rect.top() + margins.top(), rect.bottom() + 1 - margins.bottom(),
                           rect.bottom() + 1};
    const int faceX[] = {0, margins.left(), margins.left() + middle};
    const int faceY[] = {0, margins.top(), margins.top() + middle};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && middleColour.alpha() == 255) {
                fillInBands(p, QRect(QPoint(targetX[1], targetY[1]), QPoint(targetX[2] - 1, targetY[2] - 1)),
                            middleColour, ratio);
                continue;
            }
            // A margin is one piece; the middle, as many as its length takes.
            const int pieceWidth = column == 1 ? middle : targetX[column + 1] - targetX[column];
            const int pieceHeight = row == 1 ? middle : targetY[row + 1] - targetY[row];
            for (int y = targetY[row]; y < targetY[row + 1]; y += pieceHeight) {
                for (int x = targetX[column]; x < targetX[column + 1]; x += pieceWidth) {
                    const QRect target(x, y, std::min(pieceWidth, targetX[column + 1] - x),
                                       std::min(pieceHeight, targetY[row + 1] - y));
                    const QRect source(QPoint(faceX[column], faceY[row]) * ratio, target.size() * ratio);
                    copyInBands(p, target, face, source, ratio);
                }
            }
        }
    }
}

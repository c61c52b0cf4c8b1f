#pragma once
// Shapes painted once into a pixmap and copied from then on. Antialiased shapes with many
// edge pixels (a card's rounded face, a long scroll-bar thumb, a round button) are costly to
// fill: the raster engine even hands large fills to helper threads, which costs more than
// the fill itself for a shape this small. A copy of a kept pixmap is a plain blend.

#include <QMargins>
#include <QString>

#include <functional>

class QPainter;
class QRect;
class QSize;

// Paints what `paint` draws into a box of `rect`'s size (its origin at the box's top left)
// into `rect`: from the pixmap kept under `look` and the size when the copy gives the pixels
// a painting in place gives (whole device pixels, no scaling, nothing blended into layers),
// else in place. `look` names everything the drawing depends on besides the size.
void paintCached(QPainter* p, const QRect& rect, const QString& look,
                 const std::function<void(QPainter* painter, const QSize& size)>& paint);

// The same for a shape whose rows and columns are all alike but within `margins` of its
// edges (a rounded face with a shadow below): painted once at a small size, whatever the size
// asked for, and copied piece by piece, the corners as painted and the edges repeated from
// the face's middle; an opaque middle is filled with its colour. The first paint of many
// sizes is one small drawing, and each copy blends only the edges.
void paintSliced(QPainter* p, const QRect& rect, const QMargins& margins, const QString& look,
                 const std::function<void(QPainter* painter, const QSize& size)>& paint);

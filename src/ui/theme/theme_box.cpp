#include "ui/theme/theme_box.h"

#include "ui/theme/theme_cached_paint.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Radii = std::array<QSizeF, 4>; // top left, top right, bottom right, bottom left

// A corner whose radii do not fit along an edge loses its rounding, with its neighbour on
// that edge.
std::array<int, 4> fitted(std::array<int, 4> r, const QSize& size)
{
    if (r[0] + r[1] > size.width())
        r[0] = r[1] = 0;
    if (r[3] + r[2] > size.width())
        r[3] = r[2] = 0;
    if (r[0] + r[3] > size.height())
        r[0] = r[3] = 0;
    if (r[1] + r[2] > size.height())
        r[1] = r[2] = 0;
    return r;
}

// The outline of `r` with elliptic corners, clockwise from the top left; a corner with no
// radius is square.
QPainterPath roundedPath(const QRectF& r, const Radii& radii)
{
    const auto round = [](const QSizeF& s) { return s.width() > 0 && s.height() > 0; };
    const QSizeF tl = round(radii[0]) ? radii[0] : QSizeF();
    const QSizeF tr = round(radii[1]) ? radii[1] : QSizeF();
    const QSizeF br = round(radii[2]) ? radii[2] : QSizeF();
    const QSizeF bl = round(radii[3]) ? radii[3] : QSizeF();
    QPainterPath path;
    path.moveTo(r.left() + tl.width(), r.top());
    path.lineTo(r.right() - tr.width(), r.top());
    if (!tr.isNull())
        path.arcTo(r.right() - 2 * tr.width(), r.top(), 2 * tr.width(), 2 * tr.height(), 90, -90);
    path.lineTo(r.right(), r.bottom() - br.height());
    if (!br.isNull())
        path.arcTo(r.right() - 2 * br.width(), r.bottom() - 2 * br.height(), 2 * br.width(), 2 * br.height(), 0, -90);
    path.lineTo(r.left() + bl.width(), r.bottom());
    if (!bl.isNull())
        path.arcTo(r.left(), r.bottom() - 2 * bl.height(), 2 * bl.width(), 2 * bl.height(), 270, -90);
    path.lineTo(r.left(), r.top() + tl.height());
    if (!tl.isNull())
        path.arcTo(r.left(), r.top(), 2 * tl.width(), 2 * tl.height(), 180, -90);
    path.closeSubpath();
    return path;
}

// The radii of `radii` on a box inset by `inset` on each edge (left, top, right, bottom).
Radii shrunk(const std::array<int, 4>& radii, const QMarginsF& inset)
{
    return {QSizeF(radii[0] - inset.left(), radii[0] - inset.top()),
            QSizeF(radii[1] - inset.right(), radii[1] - inset.top()),
            QSizeF(radii[2] - inset.right(), radii[2] - inset.bottom()),
            QSizeF(radii[3] - inset.left(), radii[3] - inset.bottom())};
}

// The border: each edge's straight part as a band of its width, each rounded corner as a
// quarter of a circle stroked as wide as the border, drawn in two halves, one with each edge
// that meets there. Bottom, right, left, then top.
void paintBorder(QPainter* p, const QRectF& r, const QMarginsF& w, const std::array<int, 4>& radii, const QColor& c)
{
    const qreal tl = radii[0], tr = radii[1], br = radii[2], bl = radii[3];
    const auto band = [p, &c](qreal x1, qreal y1, qreal x2, qreal y2) {
        p->fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), c);
    };
    // Half of a corner's arc: the corner's circle inset by half the pen, from `start` turning by
    // `span` degrees.
    const auto arc = [p, &c](qreal width, const QPointF& topLeft, qreal radius, int start, int span) {
        QPen pen(c, width, Qt::SolidLine, Qt::SquareCap);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(topLeft + QPointF(width / 2, width / 2), QSizeF(2 * radius - width, 2 * radius - width)),
                   start * 16, span * 16);
        p->setPen(Qt::NoPen);
    };
    const qreal left = r.left(), top = r.top(), right = r.left() + r.width(), bottom = r.top() + r.height();
    if (w.bottom() > 0) {
        band(left + bl, bottom - w.bottom(), right - br, bottom);
        if (bl > 0)
            arc(w.bottom(), QPointF(left, bottom - 2 * bl), bl, -90, -45);
        if (br > 0)
            arc(w.bottom(), QPointF(right - 2 * br, bottom - 2 * br), br, -90, 45);
    }
    if (w.right() > 0) {
        band(right - w.right(), top + tr, right, bottom - br);
        if (tr > 0)
            arc(w.right(), QPointF(right - 2 * tr, top), tr, 45, -45);
        if (br > 0)
            arc(w.right(), QPointF(right - 2 * br, bottom - 2 * br), br, 315, 45);
    }
    if (w.left() > 0) {
        band(left, top + tl, left + w.left(), bottom - bl);
        if (tl > 0)
            arc(w.left(), QPointF(left, top), tl, 135, 45);
        if (bl > 0)
            arc(w.left(), QPointF(left, bottom - 2 * bl), bl, 180, 45);
    }
    if (w.top() > 0) {
        band(left + tl, top, right - tr, top + w.top());
        if (tl > 0)
            arc(w.top(), QPointF(left, top), tl, 135, -45);
        if (tr > 0)
            arc(w.top(), QPointF(right - 2 * tr, top), tr, 45, 45);
    }
}

void paint(QPainter* p, const QSize& size, const TdBox& box, const std::array<int, 4>& radii)
{
    const QRectF whole(QPointF(0, 0), size);
    const QMarginsF widths(box.borderWidths);
    const bool rounded = radii != std::array<int, 4>{0, 0, 0, 0};
    p->setPen(Qt::NoPen);
    p->setRenderHint(QPainter::Antialiasing, rounded);
    if (box.fill.alpha()) {
        if (rounded) {
            const QMarginsF half = widths / 2;
            p->fillPath(roundedPath(whole - half, shrunk(radii, half)), box.fill);
        } else {
            p->fillRect(whole, box.fill);
        }
    }
    if (box.border.alpha() && !box.borderWidths.isNull())
        paintBorder(p, whole, widths, radii, box.border);
}

} // namespace

void paintBox(QPainter* painter, const QRect& rect, const TdBox& box)
{
    if (!box.fill.alpha() && (!box.border.alpha() || box.borderWidths.isNull()))
        return;
    const std::array<int, 4> radii = fitted(box.radii, rect.size());
    // Square boxes are plain fills, quicker painted than copied. A translucent colour blended
    // from a copy can come out one step off the colour blended in place; such boxes (state
    // layers, disabled controls) are painted in place too.
    const auto translucent = [](const QColor& c) { return c.alpha() && c.alpha() < 255; };
    const bool square = radii == std::array<int, 4>{0, 0, 0, 0};
    if (square || translucent(box.fill) || translucent(box.border)) {
        painter->save();
        painter->translate(rect.topLeft());
        paint(painter, rect.size(), box, radii);
        painter->restore();
        return;
    }
    // Everything the box's pixels depend on besides its size, one character a value.
    const QMargins& w = box.borderWidths;
    QString look(QStringLiteral("tdBox:"));
    for (const QRgb colour : {box.fill.rgba(), box.border.rgba()}) {
        look += QChar(char16_t(colour >> 16));
        look += QChar(char16_t(colour & 0xffff));
    }
    for (const int value : {w.left(), w.top(), w.right(), w.bottom(), radii[0], radii[1], radii[2], radii[3]})
        look += QChar(char16_t(value));
    paintCached(painter, rect, look, [&box, &radii](QPainter* p, const QSize& size) { paint(p, size, box, radii); });
}

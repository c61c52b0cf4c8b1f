/*
 * Builds food pieces and their shading from vector paths, on a painter that the caller owns. A
 * piece is outlined around the origin, after the painter has been moved and turned to its place,
 * and its main surfaces are then filled with a gradient sized to each path. Shadows are a separate
 * step: drawing a piece casts none, so a caller who wants one must paint it first. Random
 * placement draws on the caller's generator, so the order of calls affects where later things
 * land.
 */
#include "painting.h"

#include <QHash>
#include <QSvgRenderer>

#include <cmath>

namespace pictures {

// Names are matched exactly, case included, and any unknown name falls back to round. The table is
// built once, on the first call.
PieceShape pieceShapeNamed(const QString& name)
{
    static const QHash<QString, PieceShape> shapes{
        {"round", PieceShape::round},   {"cube", PieceShape::cube},   {"strip", PieceShape::strip},
        {"leaf", PieceShape::leaf},     {"crumb", PieceShape::crumb}, {"floret", PieceShape::floret},
        {"shrimp", PieceShape::shrimp}, {"berry", PieceShape::berry}, {"shell", PieceShape::shell},
    };
    return shapes.value(name, PieceShape::round);
}

double uniform(std::mt19937& rng, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(rng);
}

// The shape is painted into a reduced image, softened there and stretched back over its widened
// bounds. With a blur of 20, a 400 × 200 shape gets bounds of 480 × 280 and a scale of 0.1, so
// only a 50 × 30 image is worked on.
void castShadow(QPainter& painter, const QPainterPath& shape, double blur, double opacity, QPointF offset)
{
    // Drawn small and scaled up smoothly: a cheap blur that is soft enough at these sizes.
    const double scale = 1.0 / std::max(2.0, blur / 2);
    // The margin of twice the blur gives the soft edge room to fade out; without it the shadow
    // would be cut off straight.
    const QRectF bounds = shape.boundingRect().adjusted(-2 * blur, -2 * blur, 2 * blur, 2 * blur);
    // The two extra pixels keep even a tiny shape's image large enough to be halved below without
    // vanishing.
    QImage small((bounds.size() * scale).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, QColor(40, 34, 20, int(255 * opacity)));
    }
    // Halving averages neighbouring pixels and enlarging blends between them, which together
    // soften the edge.
    const QImage blurred = small.scaled(small.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(bounds.topLeft() + offset, bounds.size()), blurred);
    painter.restore();
}

// A higher relief widens the contrast between the two corners: 0.25 gives lighter(125) at the
// upper left and darker(120) at the lower right, with the plain colour at 45% of the way.
void fillLit(QPainter& painter, const QPainterPath& shape, const QColor& colour, double relief)
{
    const QRectF r = shape.boundingRect();
    QLinearGradient light(r.topLeft(), r.bottomRight());
    light.setColorAt(0, colour.lighter(int(100 + 100 * relief)));
    light.setColorAt(0.45, colour);
    light.setColorAt(1, colour.darker(int(100 + 80 * relief)));
    painter.fillPath(shape, light);
}

namespace {

// Two mirrored curves meet in a point at each end. The width is the control points' distance from
// the axis, and a curve reaches three quarters of it: 70 gives a leaf 52.5 deep on each side.
QPainterPath leafPath(double length, double width)
{
    QPainterPath leaf(QPointF(-length / 2, 0));
    leaf.cubicTo(-length / 4, -width, length / 4, -width, length / 2, 0);
    leaf.cubicTo(length / 4, width, -length / 4, width, -length / 2, 0);
    return leaf;
}

// A circle whose radius swings by the wobble share, so radius 22 with wobble 0.2 runs from 17.6 to
// 26.4. The lobe count is whole so that the outline meets itself after a full turn; the phase
// turns the bumps.
QPainterPath blob(double radius, int lobes, double wobble, double phase)
{
    QPainterPath path;
    const int steps = 36;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        const double r = radius * (1 + wobble * std::sin(lobes * a + phase));
        const QPointF p(r * std::cos(a), r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

void drawPiece(QPainter& painter, PieceShape shape, const QColor& colour, QPointF at, double size, double angle)
{
    painter.save();
    // Moving before turning makes the piece spin about its own centre; the other order would swing
    // its position around the painter's origin.
    painter.translate(at);
    painter.rotate(angle);
    const QColor edge = colour.darker(135);
    switch (shape) {
    case PieceShape::round: {
        QPainterPath disc;
        disc.addEllipse(QPointF(), size / 2, size / 2);
        fillLit(painter, disc, colour);
        painter.setPen(QPen(edge, size * 0.06));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(), size * 0.36, size * 0.36);
        break;
    }
    case PieceShape::cube: {
        QPainterPath cube;
        cube.addRoundedRect(QRectF(-size / 2, -size / 2, size, size), size * 0.18, size * 0.18);
        fillLit(painter, cube, colour, 0.25);
        break;
    }
    case PieceShape::strip: {
        QPainterPath strip;
        // The corner radius is half the height, which makes the ends fully round. A size of 100
        // gives a strip of 160 × 40.
        strip.addRoundedRect(QRectF(-size * 0.8, -size * 0.2, size * 1.6, size * 0.4), size * 0.2, size * 0.2);
        fillLit(painter, strip, colour, 0.22);
        break;
    }
    case PieceShape::leaf: {
        const QPainterPath leaf = leafPath(size * 1.5, size * 0.7);
        fillLit(painter, leaf, colour, 0.25);
        painter.setPen(QPen(colour.lighter(140), size * 0.05));
        painter.drawLine(QPointF(-size * 0.6, 0), QPointF(size * 0.6, 0));
        break;
    }
    case PieceShape::crumb: {
        for (const QPointF& p : {QPointF(0, 0), QPointF(size * 0.3, size * 0.15), QPointF(-size * 0.2, size * 0.28)}) {
            // The bit's x offset doubles as its phase, so the three outlines differ without using
            // random numbers.
            QPainterPath bit = blob(size * 0.22, 3, 0.2, p.x());
            bit.translate(p);
            fillLit(painter, bit, colour, 0.2);
        }
        break;
    }
    case PieceShape::floret: {
        QPainterPath stem;
        stem.addRoundedRect(QRectF(-size * 0.1, 0, size * 0.2, size * 0.5), size * 0.08, size * 0.08);
        // The stem goes first so that the buds cover its top.
        fillLit(painter, stem, colour.lighter(130));
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * M_PI * i / 5;
            QPainterPath bud;
            bud.addEllipse(QPointF(size * 0.22 * std::cos(a), size * 0.22 * std::sin(a) - size * 0.1), size * 0.22,
                           size * 0.22);
            fillLit(painter, bud, colour, 0.25);
        }
        break;
    }
    case PieceShape::shrimp: {
        QPainterPath body;
        // Without this move the arc would be joined to the origin by a straight line.
        body.arcMoveTo(QRectF(-size / 2, -size / 2, size, size), 200);
        body.arcTo(QRectF(-size / 2, -size / 2, size, size), 200, 250);
        QPainterPathStroker stroker;
        stroker.setWidth(size * 0.32);
        stroker.setCapStyle(Qt::RoundCap);
        const QPainterPath curl = stroker.createStroke(body);
        fillLit(painter, curl, colour, 0.2);
        painter.setPen(QPen(colour.lighter(135), size * 0.05));
        for (int i = 0; i < 4; ++i) {
            // Qt counts arc angles counterclockwise while y grows downwards, hence the negated
            // sine below. The stripes sit at 240, 290, 340 and 390 degrees, within the body's
            // sweep from 200 to 450.
            const double a = (200 + 40 + i * 50) * M_PI / 180;
            painter.drawLine(QPointF(std::cos(a) * size * 0.36, -std::sin(a) * size * 0.36),
                             QPointF(std::cos(a) * size * 0.62, -std::sin(a) * size * 0.62));
        }
        break;
    }
    case PieceShape::berry: {
        QPainterPath berry = blob(size * 0.45, 2, 0.08, 0);
        fillLit(painter, berry, colour, 0.3);
        painter.setBrush(colour.lighter(170));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(-size * 0.15, -size * 0.15), size * 0.08, size * 0.08);
        break;
    }
    case PieceShape::shell: {
        QPainterPath shell;
        shell.addEllipse(QPointF(), size * 0.7, size * 0.38);
        fillLit(painter, shell, colour, 0.3);
        QPainterPath meat;
        meat.addEllipse(QPointF(size * 0.05, 0), size * 0.45, size * 0.22);
        // The meat keeps its own fixed colour; the piece's colour applies to the shell alone.
        fillLit(painter, meat, QColor("#F2B27A"), 0.2);
        break;
    }
    }
    painter.restore();
}

// Tries random points of the bounding box until one falls inside; an ellipse accepts about 79% of
// them. After 200 misses it settles for the box's centre, which can lie outside a hollow or curved
// area. Each miss also uses up random numbers, so changing the area shifts later draws.
QPointF pointInside(const QPainterPath& area, std::mt19937& rng)
{
    const QRectF r = area.boundingRect();
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QPointF p(uniform(rng, r.left(), r.right()), uniform(rng, r.top(), r.bottom()));
        if (area.contains(p))
            return p;
    }
    return r.center();
}

QImage drawingNamed(const QString& folder, const QString& name, int size)
{
    QSvgRenderer svg(folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!svg.isValid())
        return {};
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be cleared before the drawing goes
    // on top.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, size, size));
    return out;
}

} // namespace pictures

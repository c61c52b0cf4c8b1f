#pragma once
// The drawing vocabulary every recipe picture is made of: one light from the upper left, soft
// shadows falling to the lower right, flat fills with a lit edge, and the cut pieces of food.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <random>

namespace pictures {

// The offset of every shadow: the light stands above and to the left of the table.
inline constexpr QPointF kShadowOffset{14, 20};

// Shapes of cut pieces, as the picture plan names them.
enum class PieceShape { round, cube, strip, leaf, crumb, floret, shrimp, berry, shell };
PieceShape pieceShapeNamed(const QString& name);

// A uniformly random number in [low, high).
double uniform(std::mt19937& rng, double low, double high);

// A blurred shadow of `shape` under what is drawn next, cast by the one light.
void castShadow(QPainter& painter, const QPainterPath& shape, double blur, double opacity,
                QPointF offset = kShadowOffset);

// Fills `shape` flat in `colour`, lit on its upper left and shaded on its lower right.
void fillLit(QPainter& painter, const QPainterPath& shape, const QColor& colour, double relief = 0.18);

// One cut piece of food about `size` across, centred at `at`, turned by `angle` degrees.
void drawPiece(QPainter& painter, PieceShape shape, const QColor& colour, QPointF at, double size, double angle);

// A random point inside `area`, which must not be empty.
QPointF pointInside(const QPainterPath& area, std::mt19937& rng);

// The emoji set's drawing `name` rendered `size` pixels square; null when it is missing.
QImage drawingNamed(const QString& folder, const QString& name, int size);

} // namespace pictures

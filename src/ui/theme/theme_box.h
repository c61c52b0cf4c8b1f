#pragma once
// The box most components are drawn as: a fill and a border of whole pixels on each edge,
// with rounded corners. The fill reaches the middle of the border and the border is laid
// over it, as a style sheet would draw them. Corners whose radii do not fit the box's width
// or height are drawn square. A rounded box of opaque colours is painted once per size and
// look and copied from then on; square and translucent ones are painted in place.

#include <QColor>
#include <QMargins>
#include <QRect>

#include <array>

class QPainter;

struct TdBox {
    QColor fill;
    QColor border;
    QMargins borderWidths;                // left, top, right, bottom
    std::array<int, 4> radii{0, 0, 0, 0}; // top left, top right, bottom right, bottom left

    static std::array<int, 4> round(int radius) { return {radius, radius, radius, radius}; }
};

void paintBox(QPainter* painter, const QRect& rect, const TdBox& box);

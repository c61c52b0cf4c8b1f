#pragma once
// Where the entries of a chart legend go: entries in a row that wraps, and each entry's mark.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace LegendGeometry {

inline constexpr qreal entrySpacing = 16; // between entries on a line
inline constexpr qreal lineSpacing = 4;   // between lines
inline constexpr qreal markHeight = 3;
inline constexpr qreal markToText = 6;

// The bars of an entry's mark, from its left edge, centred on the line at `midY`: one bar 18
// wide, or for a dashed line two bars 8 wide, 3 apart.
std::vector<QRectF> markBars(bool dashed, qreal left, qreal midY);
// The mark's width with the space after it, where the label starts.
qreal textOffset(bool dashed);

struct Flow {
    std::vector<QPointF> positions; // top-left of each item
    qreal height = 0;
};
// Items placed left to right, starting a new line when the next would pass `width`; an item
// wider than `width` gets a line of its own.
Flow flow(const std::vector<QSizeF>& items, qreal width);

} // namespace LegendGeometry

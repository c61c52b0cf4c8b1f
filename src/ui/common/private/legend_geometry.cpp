/*
 * Legend layout as plain arithmetic: markBars() and textOffset() take the mark's width from the
 * same constants, so label and mark stay in step, while flow() wraps entries of given sizes into
 * lines.
 */
#include "ui/common/private/legend_geometry.h"

#include <algorithm>

namespace LegendGeometry {

namespace {
constexpr qreal kSolidBar = 18;
constexpr qreal kDashBar = 8;
constexpr qreal kDashGap = 3;
} // namespace

std::vector<QRectF> markBars(bool dashed, qreal left, qreal midY)
{
    const qreal top = midY - markHeight / 2;
    if (!dashed)
        return {QRectF(left, top, kSolidBar, markHeight)};
    return {QRectF(left, top, kDashBar, markHeight), QRectF(left + kDashBar + kDashGap, top, kDashBar, markHeight)};
}

qreal textOffset(bool dashed)
{
    // Solid gives 18 + 6 = 24, dashed 8 + 3 + 8 + 6 = 25.
    return (dashed ? kDashBar + kDashGap + kDashBar : kSolidBar) + markToText;
}

Flow flow(const std::vector<QSizeF>& items, qreal width)
{
    Flow f;
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    for (const QSizeF& item : items) {
        // The x > 0 test stops an over-wide item from leaving an empty line before it. Three items
        // 50 wide in 120: the second ends at 116 and stays, the third would start at 132 and
        // wraps.
        if (x > 0 && x + item.width() > width) {
            y += lineHeight + lineSpacing;
            x = 0;
            lineHeight = 0;
        }
        f.positions.emplace_back(x, y);
        x += item.width() + entrySpacing;
        lineHeight = std::max(lineHeight, item.height());
    }
    f.height = items.empty() ? 0 : y + lineHeight;
    return f;
}

} // namespace LegendGeometry

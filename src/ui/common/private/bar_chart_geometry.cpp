/*
 * Turns chart values into rectangles by pure calculation, with no state kept between calls. One
 * scale is found for the whole chart, and each column then gets its bar height, opacity and label
 * box from it. The label's text is fitted in a second step, once its width is known.
 */
#include "ui/common/private/bar_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace BarChartGeometry {

double scale(const QList<double>& values, double target)
{
    double s = 1;
    if (target > s)
        s = target;
    for (double v : values) {
        // NaN fails the comparison and infinity the finite test, so neither can flatten the other
        // bars.
        if (v > s && std::isfinite(v))
            s = v;
    }
    return s;
}

double fraction(double value, double scale)
{
    const double f = value / scale;
    return f > 0 ? std::min(f, 1.0) : 0.0; // NaN fills nothing
}

double opacity(double value)
{
    return value != 0 ? 0.85 : 0.15;
}

bool labelShown(int index, int count)
{
    return count <= maxLabelledBars || index % 5 == 0;
}

std::vector<Column> columns(const QList<double>& values, double target, const QSizeF& box, qreal labelHeight)
{
    std::vector<Column> result;
    const int count = int(values.size());
    if (count == 0)
        return result;
    const double s = scale(values, target);
    const qreal width = box.width() / count;
    const qreal labelTop = box.height() - labelHeight;
    const qreal barRoom = std::max<qreal>(labelTop - barToLabel, minBarHeight);
    // At 20 values in a box 100 wide, a column is 5 wide, the inset 1.25 and the bar 2.5.
    const qreal inset = std::min(columnInset, width / 4); // columns under 8 wide keep half as bar
    for (int i = 0; i < count; ++i) {
        const qreal left = i * width + inset;
        const qreal inner = width - 2 * inset;
        const qreal barHeight = std::max(barRoom * fraction(values[i], s), minBarHeight);
        const qreal barBottom = labelTop - barToLabel;
        Column c;
        c.bar = QRectF(left, barBottom - barHeight, inner, barHeight);
        c.opacity = opacity(values[i]);
        c.labelShown = labelShown(i, count);
        c.label = QRectF(left, labelTop, inner, labelHeight);
        if (count > maxLabelledBars) {
            // At 30 columns in a box 300 wide, column 5 has its bar from 52 to 58 and its label
            // box from 32 to 78. The box's edges cut this short for the outer columns.
            const qreal from = std::max<qreal>(0, left - 2 * width);
            const qreal to = std::min<qreal>(box.width(), left + inner + 2 * width);
            c.label = QRectF(from, labelTop, to - from, labelHeight);
        }
        result.push_back(c);
    }
    return result;
}

LabelPlace placeLabel(const Column& column, qreal textWidth)
{
    const QRectF& box = column.label;
    const qreal scale = textWidth > box.width() && textWidth > 0 ? box.width() / textWidth : 1.0;
    const qreal width = textWidth * scale;
    const qreal centred = column.bar.center().x() - width / 2;
    // The inner maximum keeps the upper bound from falling below the lower one through rounding,
    // which std::clamp does not allow.
    return {std::clamp(centred, box.left(), std::max(box.left(), box.right() - width)), scale};
}

} // namespace BarChartGeometry

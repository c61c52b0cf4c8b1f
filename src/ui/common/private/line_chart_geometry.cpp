/*
 * Turns chart data into plot coordinates and draws nothing. ranges() takes the finite points and
 * sets the window of values shown; map() places points of that window in the rectangle from
 * plotArea(), and gridY() and gridValue() divide the same rectangle and window evenly, so line and
 * label match. columnExtremes() and dashSegments() work on points already placed.
 */
#include "ui/common/private/line_chart_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace LineChartGeometry {

QRectF plotArea(const QSizeF& box, qreal widestValueLabel, qreal labelInkBottom)
{
    const qreal labelRoom = plotLeft - valueLabelEnd;
    // Keeps the gap of 6 between labels and plot: a widest label of 52.3 gives 53 + 6 = 59, one of
    // up to 40 leaves 46.
    const qreal left = std::max(plotLeft, std::ceil(widestValueLabel) + labelRoom);
    const qreal bottomInset = std::max(plotBottomInset, std::ceil(xLabelDrop + labelInkBottom));
    // A box smaller than its insets still gets an area at least 1 wide and high, even if that
    // passes the box's edge.
    const qreal right = std::max(box.width() - plotRightInset, left + 1);
    const qreal bottom = std::max(box.height() - bottomInset, plotTop + 1);
    return QRectF(QPointF(left, plotTop), QPointF(right, bottom));
}

QList<QPointF> drawablePoints(const ChartSeries& series)
{
    QList<QPointF> points;
    points.reserve(series.points.size());
    for (const QPointF& p : series.points) {
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points.append(p);
    }
    return points;
}

QList<QPointF> columnExtremes(const QList<QPointF>& points, qreal pixelRatio)
{
    // At ratio 2, x of 10.1 and 10.4 share column 20, while 10.5 falls in column 21.
    const auto columnOf = [pixelRatio](const QPointF& p) { return std::floor(p.x() * pixelRatio); };
    QList<QPointF> kept;
    const qsizetype n = points.size();
    for (qsizetype start = 0; start < n;) {
        const qreal column = columnOf(points[start]);
        qsizetype end = start + 1, low = start, high = start;
        for (; end < n && columnOf(points[end]) == column; ++end) {
            if (points[end].y() < points[low].y())
                low = end;
            if (points[end].y() > points[high].y())
                high = end;
        }
        // One point can fill several of the four roles. Sorting the indices restores drawing order
        // and puts repeats side by side for unique(), so a lone point is kept once.
        std::array<qsizetype, 4> shaping{start, low, high, end - 1};
        std::sort(shaping.begin(), shaping.end());
        const auto last = std::unique(shaping.begin(), shaping.end());
        for (auto it = shaping.begin(); it != last; ++it)
            kept.append(points[*it]);
        start = end;
    }
    return kept;
}

std::optional<Ranges> ranges(const std::vector<ChartSeries>& series, std::optional<double> goal)
{
    std::optional<Ranges> r;
    for (const ChartSeries& s : series) {
        for (const QPointF& p : drawablePoints(s)) {
            if (!r) {
                r = Ranges{p.x(), p.x(), p.y(), p.y()};
                continue;
            }
            r->xMin = std::min(r->xMin, p.x());
            r->xMax = std::max(r->xMax, p.x());
            r->yMin = std::min(r->yMin, p.y());
            r->yMax = std::max(r->yMax, p.y());
        }
    }
    if (!r)
        return r;
    if (goal && std::isfinite(*goal)) {
        r->yMin = std::min(r->yMin, *goal);
        r->yMax = std::max(r->yMax, *goal);
    }
    // Values from 70 to 80 get 1.2 on each side; a flat series at 70 gets 69.5 to 70.5, which
    // gives map() a height to divide by.
    const double pad = std::max((r->yMax - r->yMin) * 0.12, 0.5);
    r->yMin -= pad;
    r->yMax += pad;
    // A single x of 3 becomes 2.5 to 3.5, which puts its point in the middle of the plot.
    if (r->xMax - r->xMin < 1) {
        r->xMin -= 0.5;
        r->xMax += 0.5;
    }
    return r;
}

QPointF map(const QPointF& point, const Ranges& r, const QRectF& area)
{
    const qreal x = area.left() + (point.x() - r.xMin) / (r.xMax - r.xMin) * area.width();
    // Measured up from the bottom because y grows downwards in the plot: yMax lands on the top
    // edge.
    const qreal y = area.bottom() - (point.y() - r.yMin) / (r.yMax - r.yMin) * area.height();
    return QPointF(x, y);
}

qreal gridY(const QRectF& area, int j)
{
    return area.top() + area.height() * j / (gridLines - 1);
}

double gridValue(const Ranges& r, int j)
{
    return r.yMax - (r.yMax - r.yMin) * j / (gridLines - 1);
}

QStringList gridLabels(const Ranges& r, const std::function<QString(double)>& format)
{
    QStringList labels;
    for (int j = 0; j < gridLines; ++j)
        labels.append(format(gridValue(r, j)));
    return labels;
}

std::vector<QLineF> dashSegments(const QPointF& a, const QPointF& b)
{
    std::vector<QLineF> dashes;
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    // Written as a negation so that NaN is caught too; with an infinite length the loop below
    // would not end.
    if (!(length > 0) || !std::isfinite(length))
        return dashes;
    const QPointF u = d / length;
    // A length of 25 gives dashes at 0 to 6, 11 to 17 and a cut one at 22 to 25.
    for (qreal s = 0; s < length; s += dashPeriod)
        dashes.emplace_back(a + u * s, a + u * std::min(s + dashLength, length));
    return dashes;
}

} // namespace LineChartGeometry

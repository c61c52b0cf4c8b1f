#pragma once
// The geometry of a line chart's plot, apart from any painting: the plot area inside the
// box, the value and x ranges, where a point lands, the grid and its labels, and dashes.

#include "ui/common/private/chart_series.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace LineChartGeometry {

inline constexpr qreal plotLeft = 46; // room for the value labels
inline constexpr qreal plotTop = 8;
inline constexpr qreal plotRightInset = 8;
inline constexpr qreal plotBottomInset = 22; // room for the x labels
inline constexpr qreal valueLabelEnd = 40;   // value labels end here
inline constexpr qreal valueLabelRaise = 7;  // a value label's top sits this far above its line
inline constexpr qreal xLabelDrop = 5;       // x labels' top sits this far below the plot
inline constexpr int gridLines = 5;
inline constexpr qreal dashLength = 6;
inline constexpr qreal dashPeriod = 11; // a dash and its gap of 5

struct Ranges {
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
};

// The plot inside `box`: 46 at the left for the value labels and 22 at the bottom for the x
// labels, each widened when the widest value label or the x labels' glyphs (large text) need
// more. `labelInkBottom` is how far below a label's top its glyphs end.
QRectF plotArea(const QSizeF& box, qreal widestValueLabel, qreal labelInkBottom);

// The ranges covering every finite point and the goal, padded vertically by 12 % (at least
// 0.5) and widened horizontally to at least 1; none when there is no finite point.
std::optional<Ranges> ranges(const std::vector<ChartSeries>& series, std::optional<double> goal);

QPointF map(const QPointF& point, const Ranges& ranges, const QRectF& area);

// Grid line j (0 at the top) and the value it carries.
qreal gridY(const QRectF& area, int j);
double gridValue(const Ranges& ranges, int j);
// The labels from the top line (yMax) to the bottom one (yMin).
QStringList gridLabels(const Ranges& ranges, const std::function<QString(double)>& format);

// Dashes 6 long with gaps of 5 from a to b, the pattern starting at a and the last dash cut at b.
std::vector<QLineF> dashSegments(const QPointF& a, const QPointF& b);

// A series' points that can be drawn (a non-finite coordinate cannot be placed).
QList<QPointF> drawablePoints(const ChartSeries& series);

// The points of a polyline (in drawing order) that shape it at `pixelRatio` device pixels a
// unit: a run of consecutive points within one device pixel column keeps only its first,
// lowest, highest and last, in their order. Stroked, it looks the same as the whole line, with
// at most four points a column however long the series.
QList<QPointF> columnExtremes(const QList<QPointF>& points, qreal pixelRatio);

} // namespace LineChartGeometry

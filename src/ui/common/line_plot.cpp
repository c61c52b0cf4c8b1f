/*
 * Draws a line chart of one or more series with a grid, value labels, two labels below and an
 * optional goal line. The data lives in `fields_`, which setFields() replaces as a whole.
 * paintEvent() first finds the ranges, then the area left beside the labels, and maps values into
 * that area; the series come last and so lie over the grid and the goal. Positions come from
 * LineChartGeometry, so a change of scale or spacing belongs there.
 */
#include "ui/common/line_plot.h"

#include "core/units.h"
#include "ui/common/accessible_leaf.h"
#include "ui/common/line_chart_geometry.h"
#include "ui/common/painted_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace G = LineChartGeometry;

namespace {

constexpr qreal kDotRadius = 3.2;
constexpr qreal kGoalWidth = 2;
constexpr int kMinimumWidth = 160;

const TdTextStyle& labelStyle()
{
    return TdTheme::text()[TdTextRole::labelSmall];
}

// The points are mapped to the widget's coordinates once, and the line and the dots share them.
void drawSeries(QPainter& painter, const ChartSeries& series, const G::Ranges& ranges, const QRectF& area)
{
    QList<QPointF> points;
    for (const QPointF& p : G::drawablePoints(series))
        points.append(G::map(p, ranges, area));
    if (points.isEmpty())
        return;
    const QColor color = series.color.resolve();
    // Qt draws a 0-wide pen as a hairline; a width of 0 means no line here.
    if (series.width > 0) {
        painter.setPen(QPen(color, series.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        if (series.dashed) {
            // The pattern starts afresh at every point.
            for (qsizetype i = 1; i < points.size(); ++i) {
                for (const QLineF& dash : G::dashSegments(points[i - 1], points[i]))
                    painter.drawLine(dash);
            }
        } else if (points.size() >= 2) {
            // One path rather than separate lines, so that the round joins apply where segments
            // meet.
            QPainterPath path(points.first());
            for (qsizetype i = 1; i < points.size(); ++i)
                path.lineTo(points[i]);
            painter.drawPath(path);
        }
    }
    // A single point has no line to show it, so it gets a dot even when the series asks for none.
    if (series.dots || points.size() == 1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const QPointF& p : points)
            painter.drawEllipse(p, kDotRadius, kDotRadius);
    }
}

} // namespace

LinePlot::LinePlot(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields))
{
    // The grid labels need a format, so an unset one is filled in here and again in setFields(),
    // which replaces the whole struct.
    if (!fields_.yFormat)
        fields_.yFormat = &Fmt::d1;
    makeAccessibleLeaf(this, QAccessible::Chart);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Rounded up, so that a height of 120.5 gets 121 and nothing is cut off.
    setFixedHeight(int(std::ceil(fields_.height)));
}

void LinePlot::setFields(Fields fields)
{
    // The ranges are not kept: the next paint works them out from the new fields.
    fields_ = std::move(fields);
    if (!fields_.yFormat)
        fields_.yFormat = &Fmt::d1;
    setFixedHeight(int(std::ceil(fields_.height)));
    update();
}

QSize LinePlot::sizeHint() const
{
    return QSize(360, int(std::ceil(fields_.height)));
}

QSize LinePlot::minimumSizeHint() const
{
    return QSize(kMinimumWidth, int(std::ceil(fields_.height)));
}

void LinePlot::paintEvent(QPaintEvent*)
{
    const std::optional<G::Ranges> ranges = G::ranges(fields_.series, fields_.goal);
    if (!ranges)
        return; // nothing to plot: no grid, no labels

    const TdTextStyle& style = labelStyle();
    const QColor muted = TdTheme::td().muted;
    // The labels are formatted and measured before the area is known, because plotArea() takes the
    // widest one's width.
    const QStringList valueLabels = G::gridLabels(*ranges, fields_.yFormat);
    qreal widest = 0;
    for (const QString& label : valueLabels)
        widest = std::max(widest, paintedTextWidth(style, label));
    const QRectF area = G::plotArea(size(), widest, paintedInkBottom(style));
    // Keeps the gap between labels and plot constant wherever the area starts. Were plotLeft 40
    // and valueLabelEnd 34, an area starting at 52 would have its labels end at 46.
    const qreal labelEnd = area.left() - (G::plotLeft - G::valueLabelEnd);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(TdTheme::colors().outlineVariant, 1));
    for (int j = 0; j < G::gridLines; ++j) {
        const qreal gy = G::gridY(area, j);
        painter.drawLine(QPointF(area.left(), gy), QPointF(area.right(), gy));
        // Needs gridLabels() to give at least gridLines labels, in the order of gridY().
        const QString& label = valueLabels[j];
        // Subtracting each label's own width aligns them on the right.
        drawTextLine(painter, QPointF(labelEnd - paintedTextWidth(style, label), gy - G::valueLabelRaise), label, style,
                     muted);
    }

    const qreal labelTop = area.bottom() + G::xLabelDrop;
    drawTextLine(painter, QPointF(area.left(), labelTop), fields_.xLabels.first, style, muted);
    const QString& last = fields_.xLabels.second;
    // The last label ends at the plot's right edge, as the first starts at its left, so neither
    // sticks out past the area at that side.
    drawTextLine(painter, QPointF(area.right() - paintedTextWidth(style, last), labelTop), last, style, muted);

    if (fields_.goal && std::isfinite(*fields_.goal)) {
        // Only y is used; xMin merely completes the point. A goal that is NaN or infinite has no
        // place on the scale and is skipped above.
        const qreal gy = G::map(QPointF(ranges->xMin, *fields_.goal), *ranges, area).y();
        painter.setPen(QPen(TdTheme::td().fat, kGoalWidth));
        for (const QLineF& dash : G::dashSegments(QPointF(area.left(), gy), QPointF(area.right(), gy)))
            painter.drawLine(dash);
    }

    // In list order, so a later series covers an earlier one where they cross.
    for (const ChartSeries& series : fields_.series)
        drawSeries(painter, series, *ranges, area);
}

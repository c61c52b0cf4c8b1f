#include "ui/common/private/line_plot.h"

#include "core/units.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/dot_stamps.h"
#include "ui/common/private/line_chart_geometry.h"
#include "ui/common/text_icon/painted_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <deque>

namespace LG = LineChartGeometry;

namespace {

constexpr qreal kDotRadius = 3.2;
constexpr qreal kGoalWidth = 2;
constexpr int kMinimumWidth = 160;

const TdTextStyle& axisLabelStyle()
{
    return TdTheme::text()[TdTextRole::labelSmall];
}

// The dots of the looks painted lately: a plot made again (at each range switch, say) reuses
// them instead of painting every offset's dot afresh.
const DotStamps& dotStampsFor(const QColor& color, qreal pixelRatio)
{
    constexpr size_t kKeptLooks = 4;
    static std::deque<DotStamps> kept;
    for (const DotStamps& stamps : kept) {
        if (stamps.matches(kDotRadius, color, pixelRatio))
            return stamps;
    }
    if (kept.size() == kKeptLooks)
        kept.pop_front();
    return kept.emplace_back(kDotRadius, color, pixelRatio);
}

// Whether an image at the pixel ratio drawn at the widget's origin lands on whole device
// pixels, so that drawing it copies its pixels rather than resampling them.
bool copiesPixels(const QTransform& toDevice)
{
    const auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-9; };
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && whole(toDevice.dx()) &&
           whole(toDevice.dy());
}

void drawSeries(QPainter& painter, const ChartSeries& series, const QColor& color, const LinePlot::SeriesShapes& shapes,
                qreal pixelRatio)
{
    // Qt draws a 0-wide pen as a hairline; a width of 0 means no line here.
    if (series.width > 0) {
        painter.setPen(QPen(color, series.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        for (const QLineF& dash : shapes.dashes)
            painter.drawLine(dash);
        if (!shapes.line.isEmpty())
            painter.drawPath(shapes.line);
    }
    if (shapes.dots.isEmpty())
        return;
    const DotStamps& stamps = dotStampsFor(color, pixelRatio);
    for (const QPointF& p : shapes.dots)
        stamps.draw(painter, p);
}

LinePlot::SeriesShapes shapesOf(const ChartSeries& series, const LG::Ranges& ranges, const QRectF& area,
                                qreal pixelRatio)
{
    LinePlot::SeriesShapes shapes;
    QList<QPointF> points;
    for (const QPointF& p : LG::drawablePoints(series))
        points.append(LG::map(p, ranges, area));
    if (points.isEmpty())
        return shapes;
    if (series.width > 0) {
        if (series.dashed) {
            // The pattern starts afresh at every point.
            for (qsizetype i = 1; i < points.size(); ++i) {
                const std::vector<QLineF> dashes = LG::dashSegments(points[i - 1], points[i]);
                shapes.dashes.insert(shapes.dashes.end(), dashes.begin(), dashes.end());
            }
        } else if (points.size() >= 2) {
            // With round caps and joins the line is the union of its segments, so a segment short
            // enough to lie wholly under the dots at its ends can be left out unseen.
            const qreal halfWidth = series.width / 2;
            const qreal hiddenLength = series.dots && halfWidth < kDotRadius
                                           ? 2 * std::sqrt(kDotRadius * kDotRadius - halfWidth * halfWidth) - 1
                                           : -1;
            const QList<QPointF> shaping = LG::columnExtremes(points, pixelRatio);
            bool joined = false;
            for (qsizetype i = 1; i < shaping.size(); ++i) {
                if (QLineF(shaping[i - 1], shaping[i]).length() <= hiddenLength) {
                    joined = false;
                    continue;
                }
                if (!joined)
                    shapes.line.moveTo(shaping[i - 1]);
                shapes.line.lineTo(shaping[i]);
                joined = true;
            }
        }
    }
    if (series.dots || points.size() == 1)
        shapes.dots = points;
    return shapes;
}

} // namespace

LinePlot::LinePlot(Fields fields, QWidget* parent) : QWidget(parent)
{
    makeAccessibleLeaf(this, QAccessible::Chart);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    takeFields(std::move(fields));
}

void LinePlot::setFields(Fields fields)
{
    takeFields(std::move(fields));
    update();
}

void LinePlot::takeFields(Fields fields)
{
    fields_ = std::move(fields);
    if (!fields_.yFormat)
        fields_.yFormat = &Fmt::d1;
    ranges_ = LG::ranges(fields_.series, fields_.goal);
    shapes_.reset();
    setFixedHeight(int(std::ceil(fields_.height)));
}

std::vector<LinePlot::SeriesShapes>& LinePlot::seriesShapes(const QRectF& area, qreal pixelRatio)
{
    if (!shapes_ || shapes_->area != area || shapes_->pixelRatio != pixelRatio) {
        shapes_ = Shapes{area, pixelRatio, {}};
        for (const ChartSeries& series : fields_.series)
            shapes_->series.push_back(shapesOf(series, *ranges_, area, pixelRatio));
    }
    return shapes_->series;
}

const QImage& LinePlot::seriesLayer(const QRectF& area, qreal pixelRatio)
{
    std::vector<SeriesShapes>& shapes = seriesShapes(area, pixelRatio);
    std::vector<QColor> colors;
    for (const ChartSeries& series : fields_.series)
        colors.push_back(series.color.resolve());
    const QSize pixels(int(std::ceil(width() * pixelRatio)), int(std::ceil(height() * pixelRatio)));
    QImage& layer = shapes_->layer;
    if (layer.size() == pixels && shapes_->layerColors == colors)
        return layer;
    layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < shapes.size(); ++i)
        drawSeries(painter, fields_.series[i], colors[i], shapes[i], pixelRatio);
    painter.end();
    shapes_->layerColors = std::move(colors);
    return layer;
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
    if (!ranges_)
        return; // nothing to plot: no grid, no labels
    const LG::Ranges& ranges = *ranges_;

    const TdTextStyle& style = axisLabelStyle();
    const QColor muted = TdTheme::td().muted;
    const QStringList valueLabels = LG::gridLabels(ranges, fields_.yFormat);
    qreal widest = 0;
    for (const QString& label : valueLabels)
        widest = std::max(widest, paintedTextWidth(style, label));
    const QRectF area = LG::plotArea(size(), widest, paintedInkBottom(style));
    const qreal labelEnd = area.left() - (LG::plotLeft - LG::valueLabelEnd);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(TdTheme::colors().outlineVariant, 1));
    for (int j = 0; j < LG::gridLines; ++j) {
        const qreal gy = LG::gridY(area, j);
        painter.drawLine(QPointF(area.left(), gy), QPointF(area.right(), gy));
        const QString& label = valueLabels[j];
        drawTextLine(painter, QPointF(labelEnd - paintedTextWidth(style, label), gy - LG::valueLabelRaise), label,
                     style, muted);
    }

    const qreal labelTop = area.bottom() + LG::xLabelDrop;
    drawTextLine(painter, QPointF(area.left(), labelTop), fields_.xLabels.first, style, muted);
    const QString& last = fields_.xLabels.second;
    drawTextLine(painter, QPointF(area.right() - paintedTextWidth(style, last), labelTop), last, style, muted);

    if (fields_.goal && std::isfinite(*fields_.goal)) {
        const qreal gy = LG::map(QPointF(ranges.xMin, *fields_.goal), ranges, area).y();
        painter.setPen(QPen(TdTheme::td().fat, kGoalWidth));
        for (const QLineF& dash : LG::dashSegments(QPointF(area.left(), gy), QPointF(area.right(), gy)))
            painter.drawLine(dash);
    }

    // Device pixels a unit of the target actually painted on (an image rendered at 2x, say).
    const QTransform toDevice = painter.deviceTransform();
    const qreal pixelRatio = toDevice.m11();
    if (copiesPixels(toDevice)) {
        // A plot is painted again unchanged (the window's grab, a repaint beside it): stroking
        // a long line costs far more than copying the pixels it gave.
        painter.drawImage(QPointF(0, 0), seriesLayer(area, pixelRatio));
        return;
    }
    std::vector<SeriesShapes>& shapes = seriesShapes(area, pixelRatio);
    for (size_t i = 0; i < shapes.size(); ++i)
        drawSeries(painter, fields_.series[i], fields_.series[i].color.resolve(), shapes[i], pixelRatio);
}

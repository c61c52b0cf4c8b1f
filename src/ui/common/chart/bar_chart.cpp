#include "ui/common/chart/bar_chart.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/bar_chart_geometry.h"
#include "ui/common/text_icon/painted_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace G = BarChartGeometry;

namespace {

const TdTextStyle& labelStyle()
{
    return TdTheme::text()[TdTextRole::labelSmall];
}

// Rounded at the top, square at the bottom.
QPainterPath barPath(const QRectF& bar)
{
    const qreal r = std::min({G::cornerRadius, bar.width() / 2, bar.height()});
    QPainterPath path;
    path.moveTo(bar.bottomLeft());
    path.lineTo(bar.left(), bar.top() + r);
    path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
    path.lineTo(bar.right() - r, bar.top());
    path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
    path.lineTo(bar.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

BarChart::BarChart(Fields fields, QWidget* parent) : QWidget(parent)
{
    makeAccessibleLeaf(this, QAccessible::Chart);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fields_ = std::move(fields);
    applyFields();
}

void BarChart::setFields(Fields fields)
{
    if (fields == fields_)
        return;
    fields_ = std::move(fields);
    applyFields();
}

void BarChart::applyFields()
{
    setAccessibleName(fields_.semanticsLabel.value_or(tr("Bar chart")));
    setFixedHeight(int(std::ceil(fields_.height)));
    update();
}

QSize BarChart::sizeHint() const
{
    return QSize(320, int(std::ceil(fields_.height)));
}

QSize BarChart::minimumSizeHint() const
{
    // Not wider with more bars: narrow columns keep half their width as bar, so a long
    // series never pushes its page wider than the window.
    return QSize(0, int(std::ceil(fields_.height)));
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TdTextStyle& style = labelStyle();
    const QColor color = fields_.color.resolve();
    const QColor muted = TdTheme::td().muted;
    const std::vector<G::Column> columns = G::columns(fields_.values, fields_.target, size(), paintedLineHeight(style));
    // Each bar is its rounded cap, antialiased, over a body on whole device pixels, filled
    // as a plain rectangle: an antialiased edge across a pixel costs the raster engine a
    // blend of each row of the bar, the bulk of the chart's cost. So the bars' sides and feet
    // are put on whole pixels, all bars one width, and the caps of one opacity are one path.
    const qreal dpr = devicePixelRatioF();
    const auto snapped = [dpr](qreal x) { return std::round(x * dpr) / dpr; };
    std::vector<std::pair<double, QPainterPath>> caps;
    for (const G::Column& c : columns) {
        const qreal left = snapped(c.bar.left());
        const qreal width = std::max(snapped(c.bar.width()), 1 / dpr);
        const qreal top = c.bar.top();
        const qreal bottom = snapped(c.bar.bottom()); // bars are at least 2 high: still below the top
        const qreal radius = std::min({G::cornerRadius, width / 2, bottom - top});
        const qreal capBottom = std::min(bottom, std::ceil((top + radius) * dpr) / dpr);
        QColor fill = color;
        fill.setAlphaF(float(c.opacity));
        if (capBottom < bottom)
            painter.fillRect(QRectF(left, capBottom, width, bottom - capBottom), fill);
        auto same = std::find_if(caps.begin(), caps.end(), [&c](const auto& f) { return f.first == c.opacity; });
        if (same == caps.end())
            same = caps.insert(caps.end(), {c.opacity, QPainterPath()});
        same->second.addPath(barPath(QRectF(left, top, width, capBottom - top)));
    }
    for (const auto& [opacity, path] : caps) {
        QColor fill = color;
        fill.setAlphaF(float(opacity));
        painter.fillPath(path, fill);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const G::Column& c = columns[i];
        if (!c.labelShown || qsizetype(i) >= fields_.labels.size())
            continue;
        const QString& label = fields_.labels[qsizetype(i)];
        const G::LabelPlace place = G::placeLabel(c, paintedTextWidth(style, label));
        painter.save();
        painter.setClipRect(c.label);
        drawTextLine(painter, QPointF(place.left, c.label.top()), label, style, muted, place.scale);
        painter.restore();
    }
}

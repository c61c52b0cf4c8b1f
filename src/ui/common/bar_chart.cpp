/*
 * Paints a row of bars with optional labels as one accessible chart node. setFields is the single
 * way in: it stores the data, then updates the accessible name, the fixed height and the picture
 * together. The columns are worked out again at each paint by BarChartGeometry from the values,
 * the target and the present size, so a resize needs no stored layout.
 */
#include "ui/common/bar_chart.h"

#include "ui/common/accessible_leaf.h"
#include "ui/common/bar_chart_geometry.h"
#include "ui/common/painted_text.h"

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
    // The radius is held to half the width and the full height, so the corners never overlap or
    // reach below the base: a bar 6 wide and 2 high gets at most 2.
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
    setFields(std::move(fields));
}

void BarChart::setFields(Fields fields)
{
    fields_ = std::move(fields);
    setAccessibleName(fields_.semanticsLabel.value_or(QStringLiteral("Bar chart")));
    // Rounded up so that a fractional height isn't cut off: 120.5 becomes 121.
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
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const G::Column& c = columns[i];
        QColor fill = color;
        fill.setAlphaF(float(c.opacity));
        painter.fillPath(barPath(c.bar), fill);
        // There may be fewer labels than values; the bars beyond the last label are drawn without
        // one.
        if (!c.labelShown || qsizetype(i) >= fields_.labels.size())
            continue;
        const QString& label = fields_.labels[qsizetype(i)];
        const G::LabelPlace place = G::placeLabel(c, paintedTextWidth(style, label));
        painter.save();
        // Keeps the text inside its own label area, and the save and restore stop the clip from
        // cutting the next bar.
        painter.setClipRect(c.label);
        drawTextLine(painter, QPointF(place.left, c.label.top()), label, style, muted, place.scale);
        painter.restore();
    }
}

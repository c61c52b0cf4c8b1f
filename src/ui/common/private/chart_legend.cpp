/*
 * Lays out a wrapping row of marks and labels and paints it. The size hints, the height for a
 * width and the painting all send the result of entrySizes through the same flow calculation, so
 * the space asked for matches what is drawn. Text widths are measured once and kept until the
 * entries or the text style change.
 */
#include "ui/common/private/chart_legend.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/legend_geometry.h"
#include "ui/common/text_icon/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace L = LegendGeometry;

namespace {
const TdTextStyle& textStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}
} // namespace

ChartLegend::ChartLegend(std::vector<Entry> entries, QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    setEntries(std::move(entries));
    // The kept measurements need no reset here: entrySizes compares their style with the current
    // one and measures again if it differs.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] { updateGeometry(); });
}

void ChartLegend::setEntries(std::vector<Entry> entries)
{
    if (entries == entries_)
        return;
    entries_ = std::move(entries);
    // The old widths belong to the old labels, so they must go before the next layout asks for a
    // size.
    measures_.reset();
    QStringList labels;
    for (const Entry& e : entries_)
        labels.append(e.label);
    setAccessibleName(labels.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

// Each entry at its natural width, but never wider than the legend (its label is elided).
std::vector<QSizeF> ChartLegend::entrySizes(qreal width) const
{
    const TdTextStyle& style = textStyle();
    if (!measures_ || !(measures_->measuredIn == style)) {
        measures_ = Measures{style, {}, paintedLineHeight(style)};
        for (const Entry& e : entries_)
            measures_->naturalWidths.push_back(L::textOffset(e.dashed) + paintedTextWidth(style, e.label));
    }
    std::vector<QSizeF> sizes;
    // The cap is applied per call and not stored, so one measurement serves every width: an entry
    // 130 wide counts as 80 in a legend of 80, and as 130 in one of 200.
    for (const qreal natural : measures_->naturalWidths)
        sizes.emplace_back(std::min(natural, std::max(width, 1.0)), measures_->lineHeight);
    return sizes;
}

QSize ChartLegend::sizeHint() const
{
    qreal width = 0;
    // A width this large leaves ordinary labels uncapped, which gives the length of a single row.
    // The spacing added after the last entry is taken off again below, and an empty legend ends at
    // 0 rather than below it.
    for (const QSizeF& s : entrySizes(1e6))
        width += s.width() + L::entrySpacing;
    const int w = int(std::ceil(std::max<qreal>(width - L::entrySpacing, 0)));
    return QSize(w, heightForWidth(w));
}

QSize ChartLegend::minimumSizeHint() const
{
    return QSize(80, heightForWidth(80));
}

int ChartLegend::heightForWidth(int width) const
{
    return int(std::ceil(L::flow(entrySizes(width), width).height));
}

void ChartLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Sizes and positions follow the order of the entries, so one index serves all three lists.
    const std::vector<QSizeF> sizes = entrySizes(width());
    const L::Flow flow = L::flow(sizes, width());
    const TdTextStyle& style = textStyle();
    const QFontMetricsF metrics(style.font());
    const QColor textColor = TdTheme::colors().onSurface;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const QPointF at = flow.positions[i];
        const QColor color = e.color.resolve();
        for (const QRectF& bar : L::markBars(e.dashed, at.x(), at.y() + sizes[i].height() / 2))
            painter.fillRect(bar, color);
        const qreal textLeft = at.x() + L::textOffset(e.dashed);
        // The room is what the mark leaves of the entry's width, so a label is shortened only
        // where that width was capped. It can fall below 0 in a very narrow legend, hence the
        // lower bound.
        const qreal room = sizes[i].width() - L::textOffset(e.dashed);
        const QString text = metrics.elidedText(e.label, Qt::ElideRight, std::max<qreal>(room, 0));
        drawTextLine(painter, QPointF(textLeft, at.y()), text, style, textColor);
    }
}

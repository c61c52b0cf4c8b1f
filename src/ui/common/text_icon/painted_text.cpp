#include "ui/common/text_icon/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Where the baseline falls in a line of the style's height: the glyphs' box centred in it.
qreal baselineOffset(const TdTextStyle& style, const QFontMetricsF& metrics)
{
    const qreal glyphs = metrics.ascent() + metrics.descent();
    return (paintedLineHeight(style) - glyphs) / 2 + metrics.ascent();
}

// Lays `text` out in lines no wider than `width`, one line after another at the style's height.
qreal layoutLines(QTextLayout& layout, const TdTextStyle& style, qreal width)
{
    const qreal lineHeight = paintedLineHeight(style);
    const QFontMetricsF metrics(style.font());
    const qreal top = baselineOffset(style, metrics) - metrics.ascent();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y + top));
        y += lineHeight;
    }
    layout.endLayout();
    return y;
}

} // namespace

qreal paintedTextWidth(const TdTextStyle& style, const QString& text)
{
    return QFontMetricsF(style.font()).horizontalAdvance(text);
}

qreal paintedLineHeight(const TdTextStyle& style)
{
    // Roboto's glyph box exceeds the tight line heights of the small styles only by a little;
    // the larger of the two keeps descenders inside the line.
    const QFontMetricsF metrics(style.font());
    return std::max(style.lineHeightPixels(), metrics.ascent() + metrics.descent());
}

qreal paintedInkBottom(const TdTextStyle& style)
{
    const QFontMetricsF metrics(style.font());
    return baselineOffset(style, metrics) + metrics.descent();
}

qreal shrinkToFit(qreal contentWidth, qreal available)
{
    if (!(contentWidth > available))
        return 1.0;
    return available > 0 ? available / contentWidth : 0.0;
}

void drawTextLine(QPainter& painter, const QPointF& topLeft, const QString& text, const TdTextStyle& style,
                  const QColor& color, qreal scale)
{
    const QFont font = style.font();
    const QFontMetricsF metrics(font);
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(0, baselineOffset(style, metrics)), text);
    painter.restore();
}

qreal drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, const TdTextStyle& style,
                     const QColor& color)
{
    const qreal width = paintedTextWidth(style, text);
    const qreal scale = shrinkToFit(width, box.width());
    // A shrunk line keeps the baseline of a whole one, in line with its unshrunk neighbours.
    const qreal baseline = baselineOffset(style, QFontMetricsF(style.font()));
    const QPointF topLeft(box.center().x() - width * scale / 2, box.top() + baseline * (1 - scale));
    drawTextLine(painter, topLeft, text, style, color, scale);
    return paintedLineHeight(style);
}

qreal wrappedTextHeight(const TdTextStyle& style, const QString& text, qreal width)
{
    QTextLayout layout(text, style.font());
    return layoutLines(layout, style, width);
}

void drawWrappedText(QPainter& painter, const QRectF& rect, const QString& text, const TdTextStyle& style,
                     const QColor& color)
{
    QTextLayout layout(text, style.font());
    layoutLines(layout, style, rect.width());
    painter.save();
    painter.setPen(color);
    layout.draw(&painter, rect.topLeft());
    painter.restore();
}

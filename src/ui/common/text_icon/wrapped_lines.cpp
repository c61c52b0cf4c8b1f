/*
 * Measures and paints word-wrapped plain text from one QTextLayout whose shaped glyphs outlive a
 * change of width. Both size() and draw() go through breakLines(), which refills the layout, so
 * drawing uses the lines that call left there. A pass through the whole text is remembered and can
 * answer the next call, while a pass cut short at the bottom of the painted area is not.
 */
#include "ui/common/text_icon/wrapped_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

WrappedLines::WrappedLines(const QString& text, const QFont& font) : font_(font), layout_(text, font)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // Left open: lines made anew after clearLayout() break the glyphs shaped already.
    layout_.beginLayout();
}

QSizeF WrappedLines::breakLines(int lineWidth, qreal stopAt)
{
    // All the lines end above `stopAt`, or the last one reaches it: no break would stop sooner.
    if (lineWidth == brokenAt_ && whole_.height() <= stopAt)
        return whole_;
    // Reset first, so that the early return below doesn't leave a partial set of lines marked as
    // whole.
    brokenAt_ = -1;
    const qreal leading = QFontMetricsF(font_).leading();
    qreal width = 0;
    qreal height = -leading;
    layout_.clearLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(std::max(0, lineWidth));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= stopAt)
            return {width, height};
    }
    brokenAt_ = lineWidth;
    whole_ = {width, height};
    return whole_;
}

QSize WrappedLines::size(int lineWidth)
{
    return QRectF(QPointF(0, 0), breakLines(lineWidth)).toAlignedRect().size();
}

void WrappedLines::draw(QPainter& painter, const QRectF& area, Qt::Alignment visualAlignment)
{
    const QSizeF text = breakLines(int(area.width()), area.height());
    // Negative when the text is too tall: 33.5 of text in a height of 30 gives -3.5, so centred
    // text starts 1.75 above the area and is clipped.
    const qreal room = area.height() - text.height();
    const qreal yOffset = (visualAlignment & Qt::AlignVCenter)  ? room / 2
                          : (visualAlignment & Qt::AlignBottom) ? room
                                                                : 0;
    // Places the widest line for the overflow test only; the loop below centres each line by its
    // own width.
    const qreal xOffset = (visualAlignment & Qt::AlignHCenter) ? (area.width() - text.width()) / 2 : 0;
    const QRectF bounds(area.x() + xOffset, area.y() + yOffset, text.width(), text.height());
    const bool clip = !area.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const qreal lineOffset =
            (visualAlignment & Qt::AlignHCenter) ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(area.x() + lineOffset, area.y() + yOffset));
    }
    if (clip)
        painter.restore();
}

/*
 * Breaks a text into a limited number of lines, prepares them as static text and paints them from
 * the top down. Wrapping and eliding are done in fittedLines, and drawLines just places the
 * results, so both must be given the same font.
 */
#include "ui/foods/food_row_lines.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

QStringList fittedLines(const QString& text, const QFont& font, int width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word that is wider than the line, so a long name without spaces does not run
    // out of the row.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last allowed line takes the whole rest of the text, not just what fits, so that
        // elidedText sees there is more and adds the ellipsis.
        if (lines.size() == maxLines - 1) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

namespace {

QList<QStaticText> staticLines(const QString& text, const QFont& font, int width, int maxLines)
{
    QList<QStaticText> out;
    for (const QString& line : fittedLines(text, font, width, maxLines)) {
        QStaticText prepared(line);
        // Keeps a name with markup characters from being taken for rich text.
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(QTransform(), font);
        out.append(prepared);
    }
    return out;
}

} // namespace

FoodRowLines layOutFoodRow(const QString& name, const QString& subtitle, const FoodRowLayout& layout)
{
    return {staticLines(name, layout.title, layout.width, layout.maxLines),
            staticLines(subtitle, layout.subtitle, layout.width, layout.maxLines)};
}

qreal drawLines(QPainter* p, const QList<QStaticText>& lines, const QFont& font, QPointF topLeft)
{
    // Whole-pixel steps, as the row's height counts them; each line centred in its step.
    const int step = QFontMetrics(font).lineSpacing();
    // With a step of 20 and a font height of 18, the text starts 1 below the top of its step.
    const qreal inset = (step - QFontMetricsF(font).height()) / 2;
    p->setFont(font);
    qreal y = topLeft.y();
    for (const QStaticText& line : lines) {
        p->drawStaticText(QPointF(topLeft.x(), y + inset), line);
        y += step;
    }
    return y;
}

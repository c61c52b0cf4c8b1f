#pragma once
// Plain text shaped once in a font, its lines broken again for each width as a plain label
// breaks word-wrapped text: each line on a whole pixel, the font's leading between. Breaking
// lines again reuses the shaping, where a new layout would shape the text afresh; a label
// asks for its height at a few widths over and over, and paints the same lines.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <limits>

class QPainter;
class QRectF;

class WrappedLines {
public:
    WrappedLines(const QString& text, const QFont& font);

    // Breaks the lines at `lineWidth` until a line reaches `stopAt`; their bounding size. The
    // lines broken last serve again where they are the same.
    QSizeF breakLines(int lineWidth, qreal stopAt = std::numeric_limits<qreal>::infinity());
    // The bounding size of all the lines broken at `lineWidth`, on whole pixels.
    QSize size(int lineWidth);
    // Draws the text as a plain label paints it into `area` with the painter's pen: no lines
    // past the one that reaches the bottom, centred or at the bottom as `visualAlignment`
    // says, clipped only when it overflows.
    void draw(QPainter& painter, const QRectF& area, Qt::Alignment visualAlignment);

private:
    QFont font_;
    QTextLayout layout_;
    int brokenAt_ = -1; // the width of the lines the layout holds, all of them; -1: none such
    QSizeF whole_;      // their bounding size
};

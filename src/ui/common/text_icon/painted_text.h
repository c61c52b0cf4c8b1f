#pragma once
// Text for custom-painted views, laid out the way the theme's text styles describe it:
// a line is lineHeightPixels() high with the glyphs centred in it, so painted texts line
// up with those of the styled widgets around them.

#include "ui/theme/theme_text.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Width and height of `text` on one line in `style`.
qreal paintedTextWidth(const TdTextStyle& style, const QString& text);
qreal paintedLineHeight(const TdTextStyle& style);
// How far below the top of a painted line its glyphs end (descenders included).
qreal paintedInkBottom(const TdTextStyle& style);

// The factor (at most 1) that makes content `contentWidth` wide fit into `available`:
// content is shrunk to fit, never enlarged.
qreal shrinkToFit(qreal contentWidth, qreal available);

// Draws one line with its top-left corner at `topLeft`, scaled by `scale` about that corner.
void drawTextLine(QPainter& painter, const QPointF& topLeft, const QString& text, const TdTextStyle& style,
                  const QColor& color, qreal scale = 1);

// Draws one line centred horizontally in `box` and vertically at its top, shrunk to the
// box's width when longer, on the baseline the whole line would have. Returns the height
// it took (the style's line height).
qreal drawFittedLine(QPainter& painter, const QRectF& box, const QString& text, const TdTextStyle& style,
                     const QColor& color);

// Height of `text` wrapped at word boundaries into `width`.
qreal wrappedTextHeight(const TdTextStyle& style, const QString& text, qreal width);
// Draws `text` wrapped into `rect` (left-aligned, from its top).
void drawWrappedText(QPainter& painter, const QRectF& rect, const QString& text, const TdTextStyle& style,
                     const QColor& color);

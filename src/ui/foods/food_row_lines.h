#pragma once
// The text lines of one food search row, fitted to the row's text width and laid out once:
// a row painted again (a scroll, a keystroke that keeps the food listed, a hover) draws its
// glyphs without wrapping, eliding or shaping them anew.

#include <QFont>
#include <QList>
#include <QStaticText>
#include <QString>

class QPainter;

// `text` in at most `maxLines` lines of `width`, wrapped at word boundaries; the last one
// ends in an ellipsis when more would follow.
QStringList fittedLines(const QString& text, const QFont& font, int width, int maxLines);

struct FoodRowLines {
    QList<QStaticText> title;
    QList<QStaticText> subtitle;
    bool isEmpty() const { return title.isEmpty() && subtitle.isEmpty(); }
};

// What the cached lines were laid out for; other fonts or another width lay them out again.
struct FoodRowLayout {
    int width = -1;
    QFont title;
    QFont subtitle;
    int maxLines = 2;
    bool operator==(const FoodRowLayout&) const = default;
};

FoodRowLines layOutFoodRow(const QString& name, const QString& subtitle, const FoodRowLayout& layout);

// Draws the lines down from `topLeft`, one a line spacing of `font`; returns the y under them.
qreal drawLines(QPainter* p, const QList<QStaticText>& lines, const QFont& font, QPointF topLeft);

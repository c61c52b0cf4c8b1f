#pragma once
// The geometry of a bar chart apart from painting: the scale, each column's bar and label
// box, the bars' opacity and which labels are shown.

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace BarChartGeometry {

inline constexpr qreal columnInset = 2; // free on each side of a column, at most a quarter of it
inline constexpr qreal barToLabel = 4;
inline constexpr qreal minBarHeight = 2;
inline constexpr qreal cornerRadius = 4;   // top corners only
inline constexpr int maxLabelledBars = 16; // more bars than this: every fifth label

// The largest of the values, the target and 1.
double scale(const QList<double>& values, double target);

// value ÷ scale clamped to 0..1; a non-finite value fills nothing.
double fraction(double value, double scale);

// 85 % for a bar with a value, 15 % for a bar of 0.
double opacity(double value);

bool labelShown(int index, int count);

struct Column {
    QRectF bar;
    // The label's box: the column, or, when only every fifth label shows, the column with
    // the two label-free columns on each side, so that "11" is not cut to "1".
    QRectF label;
    double opacity = 1;
    bool labelShown = true;
};

// The columns of equal width across `box`, bars standing on the label row at the bottom.
std::vector<Column> columns(const QList<double>& values, double target, const QSizeF& box, qreal labelHeight);

// Where a label `textWidth` wide goes: centred under its bar, kept inside its box, and
// shrunk to the box's width when wider (never enlarged).
struct LabelPlace {
    qreal left = 0;
    qreal scale = 1;
};
LabelPlace placeLabel(const Column& column, qreal textWidth);

} // namespace BarChartGeometry

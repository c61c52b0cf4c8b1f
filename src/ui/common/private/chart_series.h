#pragma once
// One line of a LineChart.

#include "ui/common/chart/theme_color.h"

#include <QList>
#include <QPointF>
#include <QString>

struct ChartSeries {
    QString label;         // in the legend
    QList<QPointF> points; // (x, y) in drawing order
    ThemeColor color;      // line, dashes, dots and legend mark
    bool dots = false;     // a dot at every point
    double width = 2;      // stroke width; an undashed series of width 0 draws no line
    bool dashed = false;
};

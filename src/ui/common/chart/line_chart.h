#pragma once
// A line chart over a numeric x axis: the painted plot, then the legend. The weight chart
// of the progress screen is its one user.

#include "ui/common/private/chart_series.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ChartLegend;
class LinePlot;

class LineChart : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        std::vector<ChartSeries> series;        // drawn in order, later ones on top
        std::pair<QString, QString> xLabels;    // under the left and the right end of the plot
        std::function<QString(double)> yFormat; // value labels; Fmt::d1 when not set
        std::optional<double> goal;             // a dashed goal line and its legend entry
        QString goalLabel;
        double height = 220;    // of the plot
        QString semanticsLabel; // read for the plot
    };

    explicit LineChart(Fields fields, QWidget* parent = nullptr);

    void setFields(Fields fields);

    LinePlot* plot() const { return plot_; }
    ChartLegend* legend() const { return legend_; }

private:
    LinePlot* plot_;
    ChartLegend* legend_;
};

/*
 * Splits one set of fields between two child views, the plot and the legend below it, both when
 * built and at each setFields, so that the two show the same series and goal.
 */
#include "ui/common/chart/line_chart.h"

#include "ui/common/private/chart_legend.h"
#include "ui/common/private/line_plot.h"

#include <QVBoxLayout>

namespace {

constexpr int kPlotToLegend = 8;

LinePlot::Fields plotFields(const LineChart::Fields& f)
{
    // Filled by position: the order has to match the members of LinePlot::Fields.
    return {f.series, f.xLabels, f.yFormat, f.goal, f.height};
}

std::vector<ChartLegend::Entry> legendEntries(const LineChart::Fields& f)
{
    std::vector<ChartLegend::Entry> entries;
    for (const ChartSeries& s : f.series)
        entries.push_back({s.label, s.color, s.dashed});
    // The goal comes after the series, so two series and a goal give three entries. Without a goal
    // its label is not used.
    if (f.goal)
        entries.push_back({f.goalLabel, &TdColors::fat, true});
    return entries;
}

} // namespace

LineChart::LineChart(Fields fields, QWidget* parent)
    : QWidget(parent), plot_(new LinePlot(plotFields(fields))), legend_(new ChartLegend(legendEntries(fields)))
{
    plot_->setObjectName(QStringLiteral("linePlot"));
    legend_->setObjectName(QStringLiteral("chartLegend"));
    plot_->setAccessibleName(fields.semanticsLabel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPlotToLegend);
    column->addWidget(plot_);
    column->addWidget(legend_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LineChart::setFields(Fields fields)
{
    plot_->setAccessibleName(fields.semanticsLabel);
    legend_->setEntries(legendEntries(fields));
    plot_->setFields(plotFields(fields));
}

/*
 * Draws the weights of the chosen range as a line chart, or invites the user to log when too few
 * days are weighed. The series holds the points and must be updated before the range's start is
 * worked out or tested, as both read it. On a change of state the chart is left alone, given new
 * fields, or, when chart and invitation must change places, built anew.
 */
#include "ui/progress/weight_chart.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/chart/line_chart.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/trackers/weight_form.h"

namespace {

// The goal goes through this same conversion, so that its line and the points share one scale.
double shown(UnitSystem units, double kg)
{
    return units == UnitSystem::imperial ? kg * UnitConstants::lbPerKg : kg;
}

// The two lists go together by index, so there must be a day number for each point. A number
// counts from the range's start, which lies at 0.
QList<QPointF> plotted(const QList<TrendPoint>& points, const QList<double>& days, UnitSystem units)
{
    QList<QPointF> xy;
    xy.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i)
        xy.append(QPointF(days[i], shown(units, points[i].kg)));
    return xy;
}

QString description(const QList<TrendPoint>& points, UnitSystem units)
{
    const TrendPoint& first = points.first();
    const TrendPoint& last = points.last();
    return WeightChart::tr("Weight chart from %1 on %2 to %3 on %4")
        .arg(Fmt::weight(units, first.kg), Day::shortText(first.day), Fmt::weight(units, last.kg),
             Day::shortText(last.day));
}

// Needs a range with points, since first and last ones are taken; both callers come here only when
// the range is drawable.
LineChart::Fields chartFields(const WeightSeries::Range& range, const Profile& profile)
{
    const QList<TrendPoint>& points = range.daily;
    const UnitSystem units = profile.units;
    const QList<QPointF> averageXy = plotted(range.average, range.days, units);
    LineChart::Fields f;
    f.series.push_back(
        {WeightChart::tr("Daily weight"), plotted(points, range.days, units), &TdColors::muted, true, 1});
    f.series.push_back({WeightChart::tr("7-day average"), averageXy, &TdColorScheme::primary, false, 3});
    // The trend joins the ends of the moving average rather than of the daily weights, so one odd
    // weighing at either end pulls it less.
    f.series.push_back(
        {WeightChart::tr("Overall trend"), {averageXy.first(), averageXy.last()}, &TdColors::protein, false, 2, true});
    f.xLabels = {Day::shortText(points.first().day), Day::shortText(points.last().day)};
    f.yFormat = [](double v) { return Fmt::d1(v); };
    if (profile.goal != Goal::maintain) {
        f.goal = shown(units, profile.goalWeightKg);
        f.goalLabel = WeightChart::tr("Goal weight");
    }
    f.height = WeightChart::chartHeight;
    f.semanticsLabel = description(points, units);
    return f;
}

} // namespace

WeightChart::WeightChart(std::optional<int> rangeDays, QWidget* parent) : StateView({}, parent), rangeDays_(rangeDays)
{
    setObjectName(QStringLiteral("weightChart"));
    rebuild();
}

void WeightChart::setRangeDays(std::optional<int> rangeDays)
{
    if (rangeDays == rangeDays_)
        return;
    rangeDays_ = rangeDays;
    refresh();
}

QString WeightChart::rangeStart(const AppState& state) const
{
    const QList<TrendPoint>& daily = series_.daily();
    const QString today = state.today();
    if (daily.isEmpty())
        return today;
    // Today is one of the days: a range of 7 on the 10th starts on the 4th.
    return rangeDays_ ? Day::addDays(today, 1 - *rangeDays_) : daily.first().day;
}

bool WeightChart::drawable(const QString& start) const
{
    // Counts days rather than weighings, as the series keeps one point a day: with 10 points and
    // the first in range at index 8, the 2 left are just enough.
    return series_.daily().size() - series_.firstFrom(start) >= 2;
}

WeightChart::Drawn WeightChart::drawnNow(const AppState& state, const QString& start) const
{
    return {rangeDays_, start, state.profile.units, state.profile.goal, state.profile.goalWeightKg};
}

QWidget* WeightChart::build(AppState& state)
{
    series_.update(state);
    const QString start = rangeStart(state);
    // Cleared before the choice, so that a null chart means the invitation is on show, as
    // showState takes it to.
    chart_ = nullptr;
    drawn_.reset();
    if (!drawable(start)) {
        auto* empty =
            new EmptyState(MaterialIcon::monitorWeight, tr("Not enough data for a chart yet"),
                           tr("Log your weight on a few different days to see your trend."), tr("Log Weight"), this);
        empty->setObjectName(QStringLiteral("weightChartEmpty"));
        // Apart from the card's own Log Weight below the chart.
        empty->actionButton()->setAccessibleName(tr("Log Weight to see your trend"));
        connect(empty, &EmptyState::actionTriggered, this, [this] { showWeightForm(this); });
        return empty;
    }
    chart_ = new LineChart(chartFields(series_.from(start), state.profile), this);
    chart_->setObjectName(QStringLiteral("weightLineChart"));
    drawn_ = drawnNow(state, start);
    return chart_;
}

bool WeightChart::showState(AppState& state)
{
    const bool remade = series_.update(state);
    const QString start = rangeStart(state);
    if (drawable(start) != bool(chart_))
        return false;
    const Drawn now = drawnNow(state, start);
    // The start moves with today, so a new day alone makes the two differ and redraws a range
    // counted in days.
    if (!chart_ || (!remade && drawn_ == now))
        return true;
    chart_->setFields(chartFields(series_.from(start), state.profile));
    drawn_ = now;
    return true;
}

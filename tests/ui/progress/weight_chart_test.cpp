// The weight chart: which days each range shows, where they sit on the x axis, the moving
// average reaching back before the range, units, the goal line and the empty state.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/chart/line_chart.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/private/line_plot.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/progress/weight_chart.h"
#include "ui/progress_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

// Shows the chart alone in a small window, without the card and its chips, and reads the plotted
// series directly.
class WeightChartTest : public ProgressTest {
protected:
    WeightChart* chart = nullptr;

    // An empty range means all time. Each call replaces the window and the chart, so series and
    // points from an earlier call must not be used afterwards.
    void show(std::optional<int> rangeDays, int width = 600)
    {
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        chart = new WeightChart(rangeDays);
        column->addWidget(chart);
        // The stretch takes up the spare height, so the chart keeps its own.
        column->addStretch(1);
        window = std::make_unique<NavigatorWindow>(QSize(width, 420), root);
        settle();
    }
    // Null while the empty state is shown, so the tests check it before they ask for series or
    // points.
    LineChart* lineChart() const { return chart->findChild<LineChart*>(QStringLiteral("weightLineChart")); }
    // A reference into the plot on screen, so it should be read anew after a change of the state
    // or the range.
    const std::vector<ChartSeries>& series() const { return lineChart()->plot()->fields().series; }
    // Series 0 holds the daily weights, 1 the moving average and 2 the overall trend. The points
    // are returned as a copy.
    QList<QPointF> points(size_t i) const { return series().at(i).points; }
    // The x values are whole days counted from the first day of the axis.
    static QList<double> xs(const QList<QPointF>& points)
    {
        QList<double> x;
        for (const QPointF& p : points)
            x.append(p.x());
        return x;
    }
};

TEST_F(WeightChartTest, EachRangeStartsItsAxisOnItsFirstDayAndTheAverageReachesBackBeforeIt)
{
    // Today is 5 March; a 7-day range starts on 27 February.
    weigh(QStringLiteral("2025-02-22"), 80); // outside the 7-day range, inside its average's window
    weigh(QStringLiteral("2025-02-27"), 79);
    weigh(QStringLiteral("2025-03-01"), 78);
    weigh(QStringLiteral("2025-03-03"), 77);
    struct Case {
        std::optional<int> range;
        QList<double> dailyX;
        QString firstLabel;
    };
    // A bounded range counts x from its own first day, so with 30 days 22 February lies at 18, and
    // with 7 days 27 February lies at 0. All time counts from the first weighing. The label names
    // the first weighed day shown, which is why the 30-day case says Feb 22 and not Feb 4.
    const Case cases[] = {
        {7, {0, 2, 4}, QStringLiteral("Feb 27")},
        {30, {18, 23, 25, 27}, QStringLiteral("Feb 22")}, // from 4 February
        {std::nullopt, {0, 5, 7, 9}, QStringLiteral("Feb 22")},
    };
    for (const Case& c : cases) {
        // The trace needs a number, so all time appears as -1.
        SCOPED_TRACE(c.range ? *c.range : -1);
        show(c.range);
        ASSERT_TRUE(lineChart());
        // Fatal, because the points of the first two series are read next.
        ASSERT_EQ(series().size(), 3u);
        EXPECT_EQ(xs(points(0)), c.dailyX);
        EXPECT_EQ(xs(points(1)), c.dailyX); // one average point per weighed day in the range
        EXPECT_EQ(lineChart()->plot()->fields().xLabels, std::make_pair(c.firstLabel, QStringLiteral("Mar 3")));
        saveScreen(window->window.get(), QStringLiteral("weight_chart_range_") +
                                             (c.range ? QString::number(*c.range) : QStringLiteral("all")));
    }
    show(7);
    // 27 February averages itself with 22 February, which lies before the range.
    EXPECT_DOUBLE_EQ(points(1).first().y(), 79.5);
    EXPECT_DOUBLE_EQ(points(0).first().y(), 79);
    // The overall trend joins the first and the last average point.
    EXPECT_EQ(points(2), (QList<QPointF>{points(1).first(), points(1).last()}));
}

// Builds both ranges first, then changes the log or the units while one is shown, and checks the
// shown one and then the other. A series left over from before the change would fail in one of the
// two places.
TEST_F(WeightChartTest, AChangeOfTheLogOrTheUnitsAfterARangeSwitchShowsOnEveryRange)
{
    // The series are kept across range switches; each change must still reach both ranges.
    struct Case {
        const char* change;
        // Makes the one change under test; the expected values below describe the chart after it.
        std::function<void(AppState&)> make;
        QList<QPointF> allTime; // daily points, in kg
        double allTimeAverageFirst, allTimeAverageLast;
        QList<QPointF> week;
        double weekAverageFirst;
        double factor = 1; // shown per kg
    };
    // Finds the entry of a day, or an empty pointer if there is none. The cases dereference the
    // result, so they must name a day that is in the log.
    const auto weighingOn = [](AppState& s, const char* day) {
        for (const Shared<WeightEntry>& w : s.weights) {
            if (w->date == QLatin1String(day))
                return w;
        }
        return Shared<WeightEntry>();
    };
    // The average covers seven days including its own. On 5 March it takes in 27 February to 5
    // March, (79 + 78 + 77 + 76.5) / 4 = 77.625, and no longer the 80 kg of 22 February. Deleting
    // that first weight moves the start of the all-time axis, so both ranges then show the same
    // points.
    const Case cases[] = {
        {"a weight on a new day",
         [this](AppState&) { weigh(QStringLiteral("2025-03-05"), 76.5); },
         {{0, 80}, {5, 79}, {7, 78}, {9, 77}, {11, 76.5}},
         80,
         77.625,
         {{0, 79}, {2, 78}, {4, 77}, {6, 76.5}},
         79.5},
        {"a weight edited, the same number of weighings",
         [&](AppState& s) {
             // Works on a copy and saves it, so the stored entry changes only through
             // saveWeight(). The log still holds four weighings, so their number alone would not
             // reveal the edit.
             auto edited = std::make_shared<WeightEntry>(*weighingOn(s, "2025-03-01"));
             edited->kg = 78.6;
             s.saveWeight(edited);
         },
         {{0, 80}, {5, 79}, {7, 78.6}, {9, 77}},
         80,
         (79 + 78.6 + 77) / 3,
         {{0, 79}, {2, 78.6}, {4, 77}},
         79.5},
        {"the first weight deleted",
         [&](AppState& s) { s.deleteWeight(*weighingOn(s, "2025-02-22")); },
         {{0, 79}, {2, 78}, {4, 77}},
         79,
         78,
         {{0, 79}, {2, 78}, {4, 77}},
         79},
        {"imperial units",
         [](AppState& s) { s.updateProfile([](Profile& p) { p.units = UnitSystem::imperial; }); },
         {{0, 80}, {5, 79}, {7, 78}, {9, 77}},
         80,
         78,
         {{0, 79}, {2, 78}, {4, 77}},
         79.5,
         UnitConstants::lbPerKg},
    };
    // The expected values are in kilograms and multiplied by the factor here. Days must match
    // exactly, while weights get a small tolerance for the conversion.
    const auto expectPoints = [](const QList<QPointF>& shown, const QList<QPointF>& kg, double factor) {
        ASSERT_EQ(shown.size(), kg.size());
        for (qsizetype i = 0; i < kg.size(); ++i) {
            EXPECT_EQ(shown[i].x(), kg[i].x());
            EXPECT_NEAR(shown[i].y(), kg[i].y() * factor, 1e-9);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The state is shared by all cases, so each starts from the same four weighings in metric
        // units, whatever the case before it left behind.
        state->weights.clear();
        state->updateProfile([](Profile& p) { p.units = UnitSystem::metric; });
        weigh(QStringLiteral("2025-02-22"), 80);
        weigh(QStringLiteral("2025-02-27"), 79);
        weigh(QStringLiteral("2025-03-01"), 78);
        weigh(QStringLiteral("2025-03-03"), 77);
        show(7);
        // Opening on seven days and then switching means both ranges have been drawn before the
        // change.
        chart->setRangeDays(std::nullopt);
        settle();
        ASSERT_TRUE(lineChart());
        expectPoints(points(0), {{0, 80}, {5, 79}, {7, 78}, {9, 77}}, 1);

        c.make(*state);
        settle();
        ASSERT_TRUE(lineChart());
        expectPoints(points(0), c.allTime, c.factor);
        EXPECT_NEAR(points(1).first().y(), c.allTimeAverageFirst * c.factor, 1e-9);
        EXPECT_NEAR(points(1).last().y(), c.allTimeAverageLast * c.factor, 1e-9);

        // Goes back to the range that was not on screen when the change happened.
        chart->setRangeDays(7);
        settle();
        ASSERT_TRUE(lineChart());
        expectPoints(points(0), c.week, c.factor);
        EXPECT_NEAR(points(1).first().y(), c.weekAverageFirst * c.factor, 1e-9);
    }
}

// Two weighed days are enough for all three series. The goal line is checked once with a goal to
// reach and once without.
TEST_F(WeightChartTest, TheSeriesCarryTheirLooksAndTheGoalLineFollowsTheGoal)
{
    weigh(QStringLiteral("2025-03-01"), 78);
    weigh(QStringLiteral("2025-03-04"), 77);
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.goalWeightKg = 70;
    });
    show(30);
    ASSERT_TRUE(lineChart());
    // This reference is used only up to the profile change further down.
    const std::vector<ChartSeries>& s = series();
    EXPECT_EQ(s[0].label, QStringLiteral("Daily weight"));
    EXPECT_EQ(s[0].color, ThemeColor(&TdColors::muted));
    EXPECT_TRUE(s[0].dots);
    EXPECT_EQ(s[0].width, 1);
    EXPECT_EQ(s[1].label, QStringLiteral("7-day average"));
    EXPECT_EQ(s[1].color, ThemeColor(&TdColorScheme::primary));
    EXPECT_FALSE(s[1].dots);
    EXPECT_EQ(s[1].width, 3);
    EXPECT_EQ(s[2].label, QStringLiteral("Overall trend"));
    EXPECT_EQ(s[2].color, ThemeColor(&TdColors::protein));
    EXPECT_TRUE(s[2].dashed);
    EXPECT_EQ(s[2].width, 2);
    EXPECT_EQ(lineChart()->plot()->fields().goal, std::optional<double>(70));
    EXPECT_EQ(lineChart()->plot()->fields().height, 220);
    EXPECT_EQ(lineChart()->plot()->accessibleName(),
              QStringLiteral("Weight chart from 78 kg on Mar 1 to 77 kg on Mar 4"));
    saveScreen(window->window.get(), QStringLiteral("weight_chart_600"));
    window->window->resize(1200, 420);
    saveScreen(window->window.get(), QStringLiteral("weight_chart_1200"));

    // The goal weight of 70 kg is still stored; the maintain goal alone removes the line.
    state->updateProfile([](Profile& p) { p.goal = Goal::maintain; });
    settle();
    EXPECT_FALSE(lineChart()->plot()->fields().goal);
}

// Points, goal line and accessible text must all be converted, although the entries and the goal
// are stored in kilograms.
TEST_F(WeightChartTest, AnImperialProfileShowsPoundsEverywhere)
{
    weigh(QStringLiteral("2025-03-01"), 80);
    weigh(QStringLiteral("2025-03-04"), 79);
    state->updateProfile([](Profile& p) {
        p.units = UnitSystem::imperial;
        p.goal = Goal::gain;
        p.goalWeightKg = 90;
    });
    show(30);
    ASSERT_TRUE(lineChart());
    // The factor is written out here, so the check does not depend on the constant the program
    // uses. 80 kg is about 176.37 lb, which the accessible text rounds to 176.4.
    EXPECT_NEAR(points(0).first().y(), 80 * 2.2046226218, 1e-9);
    EXPECT_NEAR(*lineChart()->plot()->fields().goal, 90 * 2.2046226218, 1e-9);
    EXPECT_EQ(lineChart()->plot()->accessibleName(),
              QStringLiteral("Weight chart from 176.4 lb on Mar 1 to 174.2 lb on Mar 4"));
}

TEST_F(WeightChartTest, TwoWeightsOnOneDayAreOnePointTheLaterOne)
{
    weigh(QStringLiteral("2025-03-01"), 78);
    weigh(QStringLiteral("2025-03-04"), 77);
    weigh(QStringLiteral("2025-03-04"), 76.5);
    show(7);
    ASSERT_TRUE(lineChart());
    // The axis starts on 27 February, so 1 March lies at 2 and 4 March at 5. The 77 kg logged
    // first for 4 March is replaced by the 76.5 kg, not averaged with it.
    EXPECT_EQ(points(0), (QList<QPointF>{{2, 78}, {5, 76.5}}));
}

// Weighings count by range, not in total: the log holds two days here, but the seven-day range
// only one.
TEST_F(WeightChartTest, BelowTwoWeighedDaysInTheRangeItInvitesAWeighInAndFollowsTheLog)
{
    weigh(QStringLiteral("2025-01-10"), 81); // only before the range
    weigh(QStringLiteral("2025-03-04"), 77);
    show(7);
    EXPECT_FALSE(lineChart());
    auto* empty = chart->findChild<EmptyState*>(QStringLiteral("weightChartEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->findChild<QLabel*>() != nullptr);
    ASSERT_TRUE(empty->actionButton());
    EXPECT_EQ(empty->actionButton()->text(), QStringLiteral("Log Weight"));
    saveScreen(window->window.get(), QStringLiteral("weight_chart_empty_600"));

    chart->setRangeDays(std::nullopt); // all time holds two days
    settle();
    EXPECT_TRUE(lineChart());
    // Back to the short range: the empty state must return even though a line was shown in
    // between.
    chart->setRangeDays(7);
    settle();
    ASSERT_FALSE(lineChart());

    QTest::mouseClick(chart->findChild<EmptyState*>()->actionButton(), Qt::LeftButton);
    // The button opens a bottom sheet for logging. The weight below is added directly to the log
    // and not through that sheet.
    EXPECT_TRUE(window->window->findChild<BottomSheet*>());

    weigh(QStringLiteral("2025-03-05"), 76.8); // a second day in the range
    settle();
    EXPECT_TRUE(lineChart());
    // The invitation is removed, not left beside the line.
    EXPECT_FALSE(chart->findChild<EmptyState*>());
}

// All time has no first day to count from when the log is empty, so this case must end in the
// empty state as well.
TEST_F(WeightChartTest, WithoutAnyWeightItShowsTheEmptyState)
{
    show(std::nullopt);
    EXPECT_FALSE(lineChart());
    EXPECT_TRUE(chart->findChild<EmptyState*>(QStringLiteral("weightChartEmpty")));
}

} // namespace

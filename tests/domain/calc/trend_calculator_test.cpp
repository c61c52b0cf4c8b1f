/*
 * Checks the figures drawn from a weight log: one point per day, seven-day moving averages, slope
 * per week, the combined trend and the plateau test, followed by plain and nutrient averages.
 * Entries are built relative to one fixed day and reduced by TrendCalculator::daily before they
 * reach the functions that take points, while analyse and isPlateau take the raw entries. Windows
 * are counted in calendar days and include today, so many cases sit exactly on either side of a
 * window's edge. Figures that lack enough data are expected to be absent, not zero.
 */
#include "domain/calc/averages.h"
#include "domain/calc/trend_calculator.h"

#include "core/units.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A fixed day keeps the results independent of the clock. The month before it contains 29
// February, so long windows also cross a leap day.
const QString today = QStringLiteral("2024-03-31");

// The id is the day itself, so two weights on one day share an id and differ just in kg and in
// their place in the list.
WeightEntry weight(const QString& day, double kg)
{
    WeightEntry e;
    e.id = day;
    e.date = day;
    e.kg = kg;
    return e;
}

// One weight on each of the given days before today (0 = today): kg = base + perDay × days ago,
// so a positive perDay is a steady loss.
QList<WeightEntry> weightsOnDaysAgo(const QList<int>& daysAgo, double base = 80, double perDay = 0)
{
    // Entries come out in the order of daysAgo. The tables mostly list 0 first, which makes the
    // log run from newest to oldest, so the code under test has to put the days in order itself.
    QList<WeightEntry> entries;
    for (int ago : daysAgo)
        entries.append(weight(Day::addDays(today, -ago), base + perDay * ago));
    return entries;
}

// slopePerWeek works on one point per day in day order, so raw entries pass through daily first.
QList<TrendPoint> points(const QList<WeightEntry>& entries)
{
    return TrendCalculator::daily(entries);
}

} // namespace

TEST(TrendCalculator, DailyKeepsTheLastWeightOfADayInDayOrder)
{
    // In day order (as the state keeps the log), and out of it: of two weights on 5 March the
    // later in the list wins either way.
    const struct {
        const char* name;
        QList<WeightEntry> entries;
        double fifth;
    } cases[] = {
        {"out of order",
         {weight("2024-03-05", 81), weight("2024-03-01", 82), weight("2024-03-05", 80.4), weight("2024-02-28", 83)},
         80.4},
        {"in day order",
         {weight("2024-02-28", 83), weight("2024-03-01", 82), weight("2024-03-05", 81), weight("2024-03-05", 80.4)},
         80.4},
        {"latest first",
         {weight("2024-03-05", 80.4), weight("2024-03-05", 81), weight("2024-03-01", 82), weight("2024-02-28", 83)},
         81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TrendPoint> expected{{"2024-02-28", 83}, {"2024-03-01", 82}, {"2024-03-05", c.fifth}};
        EXPECT_EQ(TrendCalculator::daily(c.entries), expected);
    }
    EXPECT_TRUE(TrendCalculator::daily({}).isEmpty());
}

TEST(TrendCalculator, TheTrendOfALongLogIsThatOfItsLastThirtyDays)
{
    // Three years of daily weights with a wobble, a weighing planned ahead, and the list
    // turned so that it is not in day order: every figure must still come from today and the
    // 29 days before it, exactly.
    QList<WeightEntry> entries;
    // A loss of 0.01 kg a day with a bump every fourth day. The bump makes neighbouring windows
    // differ, so a window that is off by one day gives a different mean.
    const auto kgDaysAgo = [](int ago) { return 70 + 0.01 * ago + (ago % 4 == 0 ? 0.6 : -0.2); };
    for (int ago = 3 * 365; ago >= 0; --ago)
        entries.append(weight(Day::addDays(today, -ago), kgDaysAgo(ago)));
    // At 50 kg this entry would pull any figure that wrongly included a day after today far down.
    entries.append(weight(Day::addDays(today, 2), 50));
    // Moves the 400 oldest entries behind the newest ones, so reading the last entries of the list
    // instead of the latest days would give wrong figures.
    std::rotate(entries.begin(), entries.begin() + 400, entries.end());

    // Both ends are included: 6 to 0 covers seven days, hence the + 1 in the divisor.
    const auto meanOf = [&](int fromAgo, int toAgo) {
        double sum = 0;
        for (int ago = fromAgo; ago >= toAgo; --ago)
            sum += kgDaysAgo(ago);
        return sum / (fromAgo - toAgo + 1);
    };
    const WeightTrend t = TrendCalculator::analyse(entries, today);
    // Stops the test before any of the optionals is dereferenced below.
    ASSERT_TRUE(t.avg7 && t.avgPrev7 && t.slope14 && t.slope30);
    EXPECT_NEAR(*t.avg7, meanOf(6, 0), 1e-9);
    EXPECT_NEAR(*t.avgPrev7, meanOf(13, 7), 1e-9);
    EXPECT_EQ(t.points30, 30);
    const QList<TrendPoint> all = points(entries);
    // Compared for exact equality: limiting the work to recent entries must not alter a single bit
    // compared with fitting the whole log.
    EXPECT_EQ(*t.slope14, *TrendCalculator::slopePerWeek(all, today, 14));
    EXPECT_EQ(*t.slope30, *TrendCalculator::slopePerWeek(all, today, 30));

    // Level over the last three weeks after a steep loss: a plateau, whatever came before.
    QList<WeightEntry> levelled;
    // Days 20 to 0 are level, which is 21 days counting today. Day 21, the last of the steep part,
    // still weighs 71.05 kg.
    for (int ago = 3 * 365; ago >= 0; --ago)
        levelled.append(weight(Day::addDays(today, -ago), ago > 20 ? 70 + 0.05 * ago : 70));
    EXPECT_TRUE(TrendCalculator::isPlateau(levelled, today, Goal::lose));
    // One more level day before the window changes nothing; a drop on its first day does.
    levelled[levelled.size() - 22].kg = 70;
    EXPECT_TRUE(TrendCalculator::isPlateau(levelled, today, Goal::lose));
    // The last index is today, so size − 21 is 20 days ago, the first day inside the window, and
    // size − 22 above is the day before it. Raising this one point by 4 kg tilts the fitted line
    // to about −0.36 kg a week, too steep for a plateau.
    levelled[levelled.size() - 21].kg = 74;
    EXPECT_FALSE(TrendCalculator::isPlateau(levelled, today, Goal::lose));
}

TEST(TrendCalculator, MovingAverageOverSevenCalendarDays)
{
    // The window is seven days, not seven points, and the sum is divided by the weights actually
    // present: 7 March gives (80 + 82 + 84) ÷ 3 = 82, and 10 March gives (84 + 79) ÷ 2 = 81.5.
    const QList<TrendPoint> in{{"2024-03-01", 80}, {"2024-03-03", 82}, {"2024-03-07", 84}, {"2024-03-10", 79}};
    const QList<TrendPoint> out = TrendCalculator::movingAverage(in);
    ASSERT_EQ(out.size(), in.size());
    const double expected[] = {80, 81, 82, 81.5}; // 7 March reaches back to 1 March; 10 March only to 7 March
    for (qsizetype i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(in[i].day.toStdString());
        EXPECT_EQ(out[i].day, in[i].day);
        EXPECT_NEAR(out[i].kg, expected[i], 1e-9);
    }
    // 10 March stands alone when 3 March is the point before it.
    const QList<TrendPoint> sparse =
        TrendCalculator::movingAverage({{"2024-03-01", 80}, {"2024-03-03", 82}, {"2024-03-10", 79}});
    EXPECT_NEAR(sparse[1].kg, 81, 1e-9);
    EXPECT_NEAR(sparse[2].kg, 79, 1e-9);
}

TEST(TrendCalculator, MovingAverageFromAStartEqualsTheWholeAverageCutThere)
{
    // A weight every day for 60 days but for gaps, with a wobble so that every window differs.
    struct Case {
        const char* name;
        QList<int> gapDaysAgo;
        int startDaysAgo;
    };
    // The average on the start day reaches back six days before it, to 35 days ago for a start at
    // 29, so the gaps are placed to thin out or empty that lead-in. In the last row the latest
    // weight is 2 days ago and the start 1 day ago, so nothing is left to return.
    const Case cases[] = {
        {"no gap", {}, 29},
        {"gap just before the start", {30, 31, 32}, 29},
        {"gap across the start", {28, 29, 30}, 29},
        {"gap filling the window before the start", {30, 31, 32, 33, 34, 35, 36}, 29},
        {"start before the first weight", {}, 80},
        {"start on the first weight", {}, 59},
        {"start after the last weight", {0, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<TrendPoint> daily;
        for (int ago = 59; ago >= 0; --ago) {
            if (!c.gapDaysAgo.contains(ago))
                daily.append({Day::addDays(today, -ago), 80 + 0.37 * ago + (ago % 3 == 0 ? 0.9 : -0.4)});
        }
        const QString start = Day::addDays(today, -c.startDaysAgo);
        // Averages first and cuts afterwards, so the first points kept still include weights from
        // before the start. Cutting first would give them shorter windows.
        QList<TrendPoint> expected = TrendCalculator::movingAverage(daily);
        // Days are ISO text, so comparing the strings orders them by date.
        expected.removeIf([&start](const TrendPoint& p) { return p.day < start; });
        // Exactly equal: the same weights summed in the same order.
        EXPECT_EQ(TrendCalculator::movingAverageFrom(daily, start), expected);
    }
    EXPECT_TRUE(TrendCalculator::movingAverageFrom({}, today).isEmpty());
}

TEST(TrendCalculator, SlopePerWeek)
{
    struct Case {
        const char* name;
        QList<int> daysAgo;
        double perDay;
        int window;
        std::optional<double> expected;
    };
    // A slope needs at least three points in the window and a span of at least half of it in whole
    // days: 7 of 14, 15 of 30, 10 of 21. The two-point row spans 10 days, so it fails on the count
    // alone. A window of 14 reaches back to 13 days ago, which leaves two points in the row with
    // 0, 13, 14 and 20. The sign is that of the change in weight: losing 0.1 kg a day gives −0.7.
    const Case cases[] = {
        {"two points", {0, 10}, -0.1, 14, std::nullopt},
        {"span 6 of 14", {0, 3, 6}, 0.1, 14, std::nullopt},
        {"span 7 of 14", {0, 3, 7}, 0.1, 14, -0.7},
        {"steady loss", {0, 2, 5, 9, 13}, 0.1, 14, -0.7},
        {"steady gain", {1, 4, 8, 12, 20, 29}, -0.05, 30, 0.35},
        {"equal weights", {0, 5, 10}, 0, 14, 0.0},
        {"span 14 of 30", {0, 7, 14}, 0.1, 30, std::nullopt},
        {"span 15 of 30", {0, 7, 15}, 0.1, 30, -0.7},
        {"points outside the window ignored", {0, 13, 14, 20}, 0.1, 14, std::nullopt},
        {"span 10 of 21", {0, 5, 10}, 0.1, 21, -0.7},
        {"span 9 of 21", {0, 5, 9}, 0.1, 21, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slope =
            TrendCalculator::slopePerWeek(points(weightsOnDaysAgo(c.daysAgo, 80, c.perDay)), today, c.window);
        // Once both agree on having a value, testing slope alone is enough to read either one.
        ASSERT_EQ(slope.has_value(), c.expected.has_value());
        if (slope) {
            EXPECT_NEAR(*slope, *c.expected, 1e-9);
        }
    }
}

// The points do not lie on a line, so the method matters: the fit gives about 0.496 kg a week,
// whereas joining the first and last point would give 0.538.
TEST(TrendCalculator, SlopeIsTheLeastSquaresFit)
{
    // x = 0, 7, 13 from the window start (today − 13); y = 80, 79, 81.
    const QList<TrendPoint> p{{Day::addDays(today, -13), 80}, {Day::addDays(today, -6), 79}, {today, 81}};
    // x̄ = 20/3, ȳ = 80; Sxy = (−20/3)(0) + (1/3)(−1) + (19/3)(1) = 6; Sxx = (400 + 1 + 361) ÷ 9.
    EXPECT_NEAR(*TrendCalculator::slopePerWeek(p, today, 14), 6.0 / (762.0 / 9) * 7, 1e-12);
}

TEST(TrendCalculator, AnalyseWindows)
{
    // Today − 3 and today: 79, 78; today − 10: 81; today − 20: 82; today − 29: 83; today − 30: 90 (outside).
    const QList<WeightEntry> entries{weight(Day::addDays(today, -30), 90), weight(Day::addDays(today, -29), 83),
                                     weight(Day::addDays(today, -20), 82), weight(Day::addDays(today, -10), 81),
                                     weight(Day::addDays(today, -3), 79),  weight(today, 78),
                                     weight(Day::addDays(today, 1), 60)};
    const WeightTrend t = TrendCalculator::analyse(entries, today);
    ASSERT_TRUE(t.avg7 && t.avgPrev7);
    // The last seven days hold 79 and 78. The seven before them, 13 to 7 days ago, hold just the
    // 81.
    EXPECT_NEAR(*t.avg7, 78.5, 1e-9);
    EXPECT_NEAR(*t.avgPrev7, 81, 1e-9);
    // Counts the days 29, 20, 10, 3 and 0 days ago; the weight 30 days ago and tomorrow's fall
    // outside.
    EXPECT_EQ(t.points30, 5);
    ASSERT_TRUE(t.slope14 && t.slope30);
    EXPECT_NEAR(*t.slope14, *TrendCalculator::slopePerWeek(points(entries), today, 14), 1e-12);
    EXPECT_NEAR(*t.slope30, *TrendCalculator::slopePerWeek(points(entries), today, 30), 1e-12);
    EXPECT_LT(*t.slope30, 0);

    const WeightTrend none = TrendCalculator::analyse({}, today);
    // An empty log gives a default trend, with no averages or slopes set.
    EXPECT_EQ(none, WeightTrend{});

    // Only the previous week has weights.
    const WeightTrend prevOnly = TrendCalculator::analyse({weight(Day::addDays(today, -7), 80)}, today);
    // Seven days ago is already in the previous week, as the current one runs from 6 days ago to
    // today. Its average is therefore unset.
    EXPECT_FALSE(prevOnly.avg7);
    ASSERT_TRUE(prevOnly.avgPrev7);
    EXPECT_DOUBLE_EQ(*prevOnly.avgPrev7, 80);
    EXPECT_EQ(prevOnly.points30, 1);
}

TEST(TrendCalculator, Plateau)
{
    struct Case {
        const char* name;
        QList<int> daysAgo;
        double perDay;
        Goal goal;
        bool plateau;
    };
    // A plateau needs a goal other than maintain, six points, a span of 17 days within the last
    // 21, and a slope close to zero in either direction: 0.09 kg a week passes and 0.11 does not.
    // In the last row the points from 21 days ago and earlier drop out, which leaves four points
    // over 6 days.
    const Case cases[] = {
        {"flat over 17 days", {0, 3, 7, 10, 14, 17}, 0, Goal::lose, true},
        {"flat over 20 days", {0, 4, 8, 12, 16, 20}, 0.01, Goal::gain, true},
        {"maintain never", {0, 3, 7, 10, 14, 17}, 0, Goal::maintain, false},
        {"span 16 days", {0, 3, 6, 9, 12, 16}, 0, Goal::lose, false},
        {"five points", {0, 4, 9, 14, 20}, 0, Goal::lose, false},
        {"moving 0.09 kg a week", {0, 4, 8, 12, 16, 20}, 0.09 / 7, Goal::lose, true},
        {"gaining 0.09 kg a week", {0, 4, 8, 12, 16, 20}, -0.09 / 7, Goal::lose, true},
        {"moving 0.11 kg a week", {0, 4, 8, 12, 16, 20}, 0.11 / 7, Goal::lose, false},
        {"moving 0.7 kg a week", {0, 4, 8, 12, 16, 20}, 0.1, Goal::lose, false},
        {"old points do not count", {0, 2, 4, 6, 21, 25, 28}, 0, Goal::lose, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrendCalculator::isPlateau(weightsOnDaysAgo(c.daysAgo, 80, c.perDay), today, c.goal), c.plateau);
    }
}

TEST(Averages, Mean)
{
    // An empty list gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(Averages::mean({}), 0);
    EXPECT_DOUBLE_EQ(Averages::mean({1800}), 1800);
    EXPECT_NEAR(Averages::mean({1800, 2100.5, 1650}), 1850.1666666666667, 1e-9);
}

TEST(Averages, DailyAverageFollowsNutrientAddition)
{
    EXPECT_EQ(Averages::dailyAverage({}), Nutrients::zero());

    // Sodium is set for the first day alone and sugar for neither, which separates a partly
    // reported nutrient from one never reported.
    const Nutrients a({.kcal = 1800, .protein = 100, .fat = 60, .carbs = 150, .fibre = 20, .sodium = 2000});
    const Nutrients b({.kcal = 2200, .protein = 120, .fat = 80, .carbs = 200, .fibre = 30});
    const Nutrients avg = Averages::dailyAverage({a, b});
    EXPECT_NEAR(avg.kcal(), 2000, 1e-9);
    EXPECT_NEAR(avg.protein(), 110, 1e-9);
    EXPECT_NEAR(avg.fat(), 70, 1e-9);
    EXPECT_NEAR(avg.carbs(), 175, 1e-9);
    EXPECT_NEAR(avg.fibre(), 25, 1e-9);
    // Sodium was reported for one day only: its average is a lower bound, marked incomplete.
    ASSERT_TRUE(avg.sodium());
    // The sum is divided by both days, 2000 ÷ 2, not by the one day that reported a value.
    EXPECT_NEAR(*avg.sodium(), 1000, 1e-9);
    EXPECT_TRUE(avg.incomplete().contains("sodium"));
    // Reported on no day, so it stays unset and does not turn into 0.
    EXPECT_FALSE(avg.sugar());
}

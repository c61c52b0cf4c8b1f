// The line chart: ranges, grid labels, point mapping and dashes as pure geometry; the legend's
// wrapping; the painted plot and its pictures.
#include "ui/common/chart/line_chart.h"
#include "ui/common/private/chart_legend.h"
#include "ui/common/private/legend_geometry.h"
#include "ui/common/private/line_chart_geometry.h"
#include "ui/common/private/line_plot.h"
#include "ui/common/text_icon/painted_text.h"

#include "core/units.h"
#include "support/qt_printers.h"
#include "support/ui_fixture.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace LG = LineChartGeometry;

namespace {

ChartSeries seriesOf(QList<QPointF> points, bool dots = false, double width = 2, bool dashed = false)
{
    return {QStringLiteral("Daily weight"), std::move(points), &TdColors::protein, dots, width, dashed};
}

TEST(LineChartGeometryTest, RangesArePaddedAndIncludeTheGoal)
{
    // The expected ranges follow from the padding. A y span of 10 gets 12 percent on each side, so
    // 70 to 80 becomes 68.8 to 81.2; a goal of 65 widens the span to 15 before padding, which
    // gives 65 - 1.8 and 80 + 1.8. The padding is at least 0.5, as for 70 to 72. On x, a span
    // under 1 gets 0.5 on each side and a longer one gets none.
    struct Case {
        const char* name;
        QList<QPointF> points;
        std::optional<double> goal;
        double xMin, xMax, yMin, yMax;
    };
    const QList<QPointF> seventyToEighty = {{0, 70}, {5, 80}, {10, 74}};
    // In the last case a point with one non-finite coordinate is dropped whole: the 90 that stands
    // at x infinity does not raise yMax, which stays at 81.2.
    const Case cases[] = {
        {"one point", {{3, 70}}, std::nullopt, 2.5, 3.5, 69.5, 70.5},
        {"70 to 80", seventyToEighty, std::nullopt, 0, 10, 68.8, 81.2},
        {"70 to 80, goal 65", seventyToEighty, 65, 0, 10, 63.2, 81.8},
        {"goal inside", seventyToEighty, 75, 0, 10, 68.8, 81.2},
        {"one x, several y", {{4, 70}, {4, 72}}, std::nullopt, 3.5, 4.5, 69.5, 72.5},
        {"x span under 1", {{1, 50}, {1.5, 50}}, std::nullopt, 0.5, 2, 49.5, 50.5},
        {"non-finite points left out",
         {{0, 70}, {2, std::nan("")}, {INFINITY, 90}, {4, 80}},
         std::nullopt,
         0,
         4,
         68.8,
         81.2},
    };
    for (const Case& c : cases) {
        const auto r = LG::ranges({seriesOf(c.points)}, c.goal);
        // An empty optional must stop the test here, because the lines below dereference it.
        ASSERT_TRUE(r) << c.name;
        EXPECT_NEAR(r->xMin, c.xMin, 1e-9) << c.name;
        EXPECT_NEAR(r->xMax, c.xMax, 1e-9) << c.name;
        EXPECT_NEAR(r->yMin, c.yMin, 1e-9) << c.name;
        EXPECT_NEAR(r->yMax, c.yMax, 1e-9) << c.name;
    }
}

TEST(LineChartGeometryTest, RangesGatherEverySeriesAndNoneWithoutPoints)
{
    // A goal alone makes no range. Neither does a series whose single point has a NaN value, since
    // nothing finite is left to measure.
    EXPECT_FALSE(LG::ranges({}, 70));
    EXPECT_FALSE(LG::ranges({seriesOf({}), seriesOf({{1, std::nan("")}})}, 70));
    // The x range runs from the first series' 0 to the third's 10, and the empty series between
    // them changes nothing.
    const auto r = LG::ranges({seriesOf({{0, 70}}), seriesOf({}), seriesOf({{10, 80}})}, std::nullopt);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->xMax, 10);
    EXPECT_NEAR(r->yMax, 81.2, 1e-9);
}

TEST(LineChartGeometryTest, GridLabelsOfASinglePoint)
{
    const auto r = LG::ranges({seriesOf({{3, 70}})}, std::nullopt);
    ASSERT_TRUE(r);
    // The range is 69.5 to 70.5, so the five grid values from the top down are 0.25 apart: 70.5,
    // 70.25, 70, 69.75 and 69.5. With one decimal, 70.25 reads 70.3 and 69.75 reads 69.8, and a
    // whole number loses its ".0".
    EXPECT_EQ(LG::gridLabels(*r, &Fmt::d1),
              (QStringList{QStringLiteral("70.5"), QStringLiteral("70.3"), QStringLiteral("70"), QStringLiteral("69.8"),
                           QStringLiteral("69.5")}));
}

TEST(LineChartGeometryTest, PlotAreaAndMapping)
{
    // Small labels leave the left margin at 46 and the bottom margin at 22. Larger ones push the
    // edges in: a label 60 wide puts the left edge at 60 + 6, and an x label 30 high takes 30 + 5
    // from the bottom.
    const QRectF area = LG::plotArea(QSizeF(400, 220), 24, 16);
    EXPECT_EQ(area, QRectF(QPointF(46, 8), QPointF(392, 198)));
    // Large text: the value labels and the x labels get the room they need.
    const QRectF wide = LG::plotArea(QSizeF(400, 220), 60, 30);
    EXPECT_EQ(wide.left(), 66);
    EXPECT_EQ(wide.bottom(), 220 - 35);

    const auto r = LG::ranges({seriesOf({{3, 70}})}, std::nullopt);
    EXPECT_EQ(LG::map(QPointF(3, 70), *r, area), area.center()); // a lone point sits in the middle
    // Points that share one x get the range 3.5 to 4.5, so x = 4 falls on the vertical middle
    // whatever the y.
    const auto all = LG::ranges({seriesOf({{4, 70}, {4, 72}, {4, 71}})}, std::nullopt);
    for (double y : {70.0, 71.0, 72.0})
        EXPECT_DOUBLE_EQ(LG::map(QPointF(4, y), *all, area).x(), area.center().x());
    // Grid lines are counted from the top: 0 is the upper edge of the area and 4 the lower one.
    EXPECT_DOUBLE_EQ(LG::gridY(area, 0), 8);
    EXPECT_DOUBLE_EQ(LG::gridY(area, 4), 198);
    EXPECT_DOUBLE_EQ(LG::map(QPointF(3, LG::gridValue(*r, 1)), *r, area).y(), LG::gridY(area, 1));
}

TEST(LineChartGeometryTest, DashSegments)
{
    // A dash is 6 long and the gap after it 5, so dashes start at 0, 11, 22 and so on. On a
    // segment of 30 the next would start at 33 and is left out; on one of exactly 11 the second
    // would start at the end point and is left out too.
    struct Case {
        QPointF a, b;
        std::vector<std::pair<double, double>> dashes; // start and end along the segment
    };
    const Case cases[] = {
        {{0, 0}, {30, 0}, {{0, 6}, {11, 17}, {22, 28}}},
        {{10, 10}, {10, 35}, {{0, 6}, {11, 17}, {22, 25}}}, // the last dash is cut at b
        {{0, 0}, {3, 4}, {{0, 5}}},                         // shorter than one dash
        {{0, 0}, {0, 11}, {{0, 6}}},                        // a gap ends exactly at b
        {{5, 5}, {5, 5}, {}},                               // no length, no dash
    };
    for (const Case& c : cases) {
        const std::vector<QLineF> dashes = LG::dashSegments(c.a, c.b);
        ASSERT_EQ(dashes.size(), c.dashes.size()) << c.b.x() << "," << c.b.y();
        const QLineF whole(c.a, c.b);
        // Distances from a give where each dash starts and ends but not its direction, so the
        // angle is checked as well.
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            EXPECT_NEAR(QLineF(c.a, dashes[i].p1()).length(), c.dashes[i].first, 1e-9);
            EXPECT_NEAR(QLineF(c.a, dashes[i].p2()).length(), c.dashes[i].second, 1e-9);
            const qreal angle = dashes[i].angleTo(whole);
            // angleTo answers from 0 up to 360, so a tiny rounding error may come out as 359.99
            // degrees. Taking the smaller of the angle and its complement to 360 reads that as
            // nearly 0.
            EXPECT_NEAR(std::min(angle, 360 - angle), 0, 1e-6); // along a to b
        }
    }
}

TEST(LineChartGeometryTest, ColumnExtremesKeepWhatShapesEachPixelColumn)
{
    struct Case {
        const char* name;
        QList<QPointF> points;
        qreal pixelRatio;
        QList<QPointF> kept;
    };
    // At ratio 1 all six points fall in pixel column 0, and the first, highest, lowest and last
    // remain. At ratio 2 the column splits at x = 0.5: the first four points are each an extreme
    // or an end of their run, and the other two are its ends, so nothing is dropped.
    const QList<QPointF> oneColumn = {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {0.5, 7}, {0.6, 6}};
    // One point can fill two roles: the first is also the lowest and the last also the highest, so
    // two points are kept and neither is repeated.
    const QList<QPointF> sharedExtremes = {{3.0, 1}, {3.2, 4}, {3.4, 2}, {3.6, 3}, {3.8, 9}};
    const Case cases[] = {
        {"a short series is untouched", {{0, 70}, {1.5, 72}, {3, 71}}, 1, {{0, 70}, {1.5, 72}, {3, 71}}},
        {"a steady run keeps its ends", {{0.1, 5}, {0.4, 6}, {0.8, 7}}, 1, {{0.1, 5}, {0.8, 7}}},
        {"first, highest, lowest, last in order", oneColumn, 1, {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.6, 6}}},
        {"first lowest and last highest", sharedExtremes, 1, {{3.0, 1}, {3.8, 9}}},
        {"two device pixels a unit split the column", oneColumn, 2, oneColumn},
        {"a column left and come back to is a new run", oneColumn + QList<QPointF>{{1.5, 0}} + oneColumn, 1,
         QList<QPointF>{{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.6, 6}, {1.5, 0}, {0.1, 5}, {0.2, 9}, {0.3, 1}, {0.6, 6}}},
        {"empty", {}, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LG::columnExtremes(c.points, c.pixelRatio), c.kept) << c.name;

    // A long noisy series: at most four points a column, in their order, and each column's
    // first, last, lowest and highest point among them.
    QList<QPointF> noisy;
    // Steps of 0.05 put about 20 points in each of 100 columns. Four a column makes at most 400 of
    // the 2000, well under the half allowed below.
    for (int i = 0; i < 2000; ++i)
        noisy.append(QPointF(i * 0.05, 100 + 20 * std::sin(i * 1.3) + 7 * std::sin(i * 0.05)));
    const QList<QPointF> kept = LG::columnExtremes(noisy, 1);
    EXPECT_LT(kept.size(), noisy.size() / 2);
    QMap<int, QList<QPointF>> byColumn, keptByColumn;
    for (const QPointF& p : noisy)
        byColumn[int(p.x())].append(p);
    // This index moves only forward through the full series. A kept point that is out of order or
    // was never in the series drives it to the end, and the assertion fails.
    qsizetype at = 0;
    for (const QPointF& p : kept) {
        while (at < noisy.size() && noisy[at] != p)
            ++at;
        ASSERT_LT(at, noisy.size()) << "kept points follow the series' order";
        keptByColumn[int(p.x())].append(p);
    }
    for (auto it = byColumn.cbegin(); it != byColumn.cend(); ++it) {
        const QList<QPointF>& all = it.value();
        // A column from which nothing was kept yields an empty list here, and the contains checks
        // below then fail instead of the column being passed over.
        const QList<QPointF>& column = keptByColumn.value(it.key());
        const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
        EXPECT_LE(column.size(), 4);
        EXPECT_TRUE(column.contains(all.first()) && column.contains(all.last()));
        EXPECT_TRUE(column.contains(*std::min_element(all.begin(), all.end(), byY)));
        EXPECT_TRUE(column.contains(*std::max_element(all.begin(), all.end(), byY)));
    }
}

TEST(LegendGeometryTest, MarksAndWrapping)
{
    // The bars are 3 high and centred on y = 20, hence 18.5. A solid mark is 18 wide, while the
    // second dashed bar ends at 29, 19 from the start. The text begins 6 after the mark, which
    // gives the offsets 24 and 25.
    const auto solid = LegendGeometry::markBars(false, 10, 20);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0], QRectF(10, 18.5, 18, 3));
    const auto dashed = LegendGeometry::markBars(true, 10, 20);
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_EQ(dashed[1], QRectF(21, 18.5, 8, 3));
    EXPECT_EQ(LegendGeometry::textOffset(false), 24);
    EXPECT_EQ(LegendGeometry::textOffset(true), 25);

    // 100 + 16 + 100 fits in 220; the third starts a line 4 below.
    const auto flow = LegendGeometry::flow({{100, 16}, {100, 16}, {100, 16}, {300, 16}}, 220);
    // The first line holds 216 of 220, and a third entry would need 332. Each new line starts 16 +
    // 4 lower, at 20 and 40, and the total height is 40 + 16 with no gap after the last line.
    ASSERT_EQ(flow.positions.size(), 4u);
    EXPECT_EQ(flow.positions[1], QPointF(116, 0));
    EXPECT_EQ(flow.positions[2], QPointF(0, 20));
    EXPECT_EQ(flow.positions[3], QPointF(0, 40)); // too wide for any line: a line of its own
    EXPECT_EQ(flow.height, 56);
}

class LineChartTest : public ::testing::Test {
protected:
    // The theme belongs to the application, not to a test. Setting it before each one keeps a test
    // that stopped early in high contrast from colouring the next.
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
};

// Compares the sum of the three channel differences, leaving alpha out: differences of 10, 20 and
// 15 just pass the default of 45.
bool near(const QColor& a, const QColor& b, int tolerance = 45)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts image pixels, so at a pixel ratio of 2 the same shape gives about four times as many.
// Edge pixels blended further than 30 from the colour are not counted.
int countPixels(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), color, 30) ? 1 : 0;
    return n;
}

// Renders a plot 400 wide at its own height. The image has pixelRatio times as many pixels each
// way, and setting its device pixel ratio lets the plot still draw in units of 400. The white fill
// is needed because a new QImage holds undefined pixels and DrawChildren alone leaves out the
// window background.
QImage plotImage(LinePlot::Fields fields, qreal pixelRatio = 1)
{
    LinePlot plot(std::move(fields));
    plot.resize(400, plot.height());
    QImage image(plot.size() * pixelRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    plot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST_F(LineChartTest, WithoutPointsNothingIsPainted)
{
    // Two x labels and a goal of 70 are given on purpose: without a point there is no range to
    // place them on, so they must stay unpainted too.
    const QImage image = plotImage({{seriesOf({})}, {QStringLiteral("Mar 1"), QStringLiteral("Mar 9")}, {}, 70, 220});
    EXPECT_EQ(countPixels(image, Qt::white), image.width() * image.height());
}

TEST_F(LineChartTest, ALonePointIsADotAndAZeroWidthSeriesDrawsOnlyDots)
{
    const QColor color = TdTheme::td().protein;
    // One point, dots off: a dot anyway, in the middle of the plot.
    const QImage lone = plotImage({{seriesOf({{3, 70}})}, {}, {}, std::nullopt, 220});
    // These label sizes give an area from 46 to 392 and from 8 to 198, with its centre at (219,
    // 103). The probe hits the dot as long as the plot's real labels lead to the same area.
    const QPointF centre = LG::plotArea(QSizeF(400, 220), 24, 16).center();
    EXPECT_TRUE(near(lone.pixelColor(centre.toPoint()), color));

    // Width 0 with dots: the dots but no line between them.
    const QImage dotsOnly = plotImage({{seriesOf({{0, 70}, {10, 80}}, true, 0)}, {}, {}, std::nullopt, 220});
    const QImage withLine = plotImage({{seriesOf({{0, 70}, {10, 80}}, true, 2)}, {}, {}, std::nullopt, 220});
    const int dotPixels = countPixels(dotsOnly, color);
    EXPECT_GT(dotPixels, 10);
    EXPECT_LT(dotPixels, 80);
    EXPECT_GT(countPixels(withLine, color), dotPixels + 300);
}

TEST_F(LineChartTest, ALongSeriesLooksAsIfEveryPointWerePainted)
{
    // A noisy dotted line and a smooth wide one, with segments about as long as the dots are
    // wide, and with several points to a pixel column.
    for (const auto& [count, pixelRatio] : {std::pair(150, 1.0), std::pair(1500, 1.0), std::pair(1500, 2.0)}) {
        // In an area 346 wide, 150 points stand about 2.3 units apart, while 1500 come to more
        // than four a unit, or about two per device pixel at 2x.
        SCOPED_TRACE(testing::Message() << count << " points at " << pixelRatio << "x");
        QList<QPointF> noisy, smooth;
        for (int i = 0; i < count; ++i) {
            noisy.append(QPointF(i, 80 + 1.5 * std::sin(i * 1.7) + 3 * std::sin(i * 10.0 / count)));
            smooth.append(QPointF(i, 80 + 3 * std::sin(i * 10.0 / count) + 0.3 * std::sin(i * 0.2)));
        }
        const std::vector<ChartSeries> series = {seriesOf(noisy, true, 1), seriesOf(smooth, false, 3)};
        const QImage painted = plotImage({series, {}, {}, std::nullopt, 220}, pixelRatio);

        // The same grid and labels, then every segment and dot painted as they come.
        std::vector<ChartSeries> bare = series;
        // Clearing dots and width on a copy leaves the points in place, so the ranges, and with
        // them the grid and labels, stay the same as in the painted plot.
        for (ChartSeries& s : bare) {
            s.dots = false;
            s.width = 0;
        }
        QImage reference = plotImage({bare, {}, {}, std::nullopt, 220}, pixelRatio);
        const LG::Ranges ranges = *LG::ranges(series, std::nullopt);
        const TdTextStyle& style = TdTheme::text()[TdTextRole::labelSmall];
        qreal widest = 0;
        for (const QString& label : LG::gridLabels(ranges, &Fmt::d1))
            widest = std::max(widest, paintedTextWidth(style, label));
        // The reference must use the very area the plot uses, so the labels are measured in the
        // same text style. The size is taken in device-independent units; at 2x the image is 800
        // pixels wide but the plot is laid out on 400.
        const QRectF area = LG::plotArea(QSizeF(reference.deviceIndependentSize()), widest, paintedInkBottom(style));
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartSeries& s : series) {
            QPainterPath line;
            for (const QPointF& p : s.points) {
                const QPointF at = LG::map(p, ranges, area);
                // The first point has to move rather than draw, because lineTo on an empty path
                // would start a line from (0, 0).
                line.elementCount() == 0 ? line.moveTo(at) : line.lineTo(at);
            }
            const QColor color = s.color.resolve();
            painter.setPen(QPen(color, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // drawPath fills with the current brush. Without this reset, the brush set for the
            // first series' dots would fill the area under the second series' line.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(line);
            if (s.dots) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(color);
                for (const QPointF& p : s.points)
                    painter.drawEllipse(LG::map(p, ranges, area), 3.2, 3.2);
            }
        }
        painter.end();

        // Differences are counted in device pixels with a looser tolerance of 60, and the limit of
        // 40 is the same at 2x, where the image has four times the pixels.
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                differing += near(painted.pixelColor(x, y), reference.pixelColor(x, y), 60) ? 0 : 1;
        EXPECT_LT(differing, 40) << "only antialiasing noise may differ";
    }
}

TEST_F(LineChartTest, APlotPaintedBeforePaintsTheColoursSizeAndSeriesOfNow)
{
    // A plot keeps what it painted for its next paint; after each change it must paint as a
    // plot made afresh does.
    const LinePlot::Fields rising{{seriesOf({{0, 70}, {5, 76}, {10, 80}}, true, 3)}, {}, {}, std::nullopt, 220};
    // Both series span 0 to 10 and 70 to 80, so they share ranges, grid and labels. Their pictures
    // differ only in the line and dots, which makes a plot that reuses an old series show up.
    const LinePlot::Fields falling{{seriesOf({{0, 80}, {10, 70}}, true, 3)}, {}, {}, std::nullopt, 220};
    const auto paint = [](LinePlot& plot) {
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // The comparison plot is made and painted at the moment of the call, so it takes the theme in
    // force then and has nothing left from an earlier paint.
    const auto fresh = [&paint](const LinePlot::Fields& fields, int width) {
        LinePlot plot(fields);
        plot.resize(width, plot.height());
        return paint(plot);
    };
    LinePlot kept(rising);
    kept.resize(400, kept.height());
    const QImage first = paint(kept);
    EXPECT_GT(countPixels(first, TdTheme::td().protein), 300);
    EXPECT_EQ(paint(kept), first);

    // Held by value, so it still names the normal theme's colour after the theme has changed.
    const QColor before = TdTheme::td().protein;
    applyTheme(*qApp, buildTheme(true));
    ASSERT_FALSE(near(TdTheme::td().protein, before, 30)) << "the test needs another colour";
    EXPECT_EQ(paint(kept), fresh(rising, 400));
    // Dots and line alike in the new colour.
    EXPECT_GT(countPixels(paint(kept), TdTheme::td().protein), 300);
    EXPECT_LT(countPixels(paint(kept), before), 10);
    applyTheme(*qApp, buildTheme(false));
    // Returning to the first theme must bring back the first picture exactly, not the high
    // contrast one painted in between.
    EXPECT_EQ(paint(kept), first);

    kept.resize(700, kept.height());
    EXPECT_EQ(paint(kept), fresh(rising, 700));

    kept.setFields(falling);
    EXPECT_EQ(paint(kept), fresh(falling, 700));
    // Shows that the two series really look different at this width; otherwise the match above
    // would prove nothing.
    EXPECT_NE(paint(kept), fresh(rising, 700));
}

TEST_F(LineChartTest, GoalAddsADashedLegendEntryAndThePlotIsOneLabel)
{
    LineChart chart(
        {{seriesOf({{0, 80}, {30, 78}}), ChartSeries{QStringLiteral("7-day average"), {{0, 80}}, &TdColors::kcal}},
         {QStringLiteral("Mar 1"), QStringLiteral("Mar 31")},
         &Fmt::d1,
         72,
         QStringLiteral("Goal weight"),
         220,
         QStringLiteral("Weight from 80 kg to 78 kg")});
    const auto& entries = chart.legend()->entries();
    // Two series and the goal make three entries, with the goal last.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].label, QStringLiteral("Goal weight"));
    EXPECT_TRUE(entries[2].dashed);
    EXPECT_EQ(entries[2].color.resolve(), TdTheme::td().fat);
    EXPECT_EQ(chart.plot()->height(), 220);

    chart.show();
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(chart.plot());
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->text(QAccessible::Name), QStringLiteral("Weight from 80 kg to 78 kg"));
    EXPECT_EQ(plot->childCount(), 0);

    chart.setFields({{seriesOf({{0, 80}})}, {}, {}, std::nullopt, {}, 220, {}});
    // The legend is asked again rather than read through the reference taken before setFields,
    // which may no longer be valid once the entries are replaced. With no goal, only the series'
    // own entry is left.
    EXPECT_EQ(chart.legend()->entries().size(), 1u);
}

TEST_F(LineChartTest, LegendWrapsOnANarrowChart)
{
    LineChart chart({{seriesOf({{0, 80}}), seriesOf({{0, 80}}), seriesOf({{0, 80}})},
                     {},
                     {},
                     70,
                     QStringLiteral("Goal weight"),
                     220,
                     {}});
    // Three equal series and the goal make four entries, enough to need more lines at 160 than at
    // 900.
    EXPECT_GT(chart.legend()->heightForWidth(160), chart.legend()->heightForWidth(900));
}

TEST_F(LineChartTest, ALegendMeasuredBeforeFollowsTheTextScaleAndItsEntries)
{
    using Entries = std::vector<ChartLegend::Entry>;
    const Entries two = {{QStringLiteral("Daily weight"), &TdColors::muted},
                         {QStringLiteral("Goal weight"), &TdColors::fat, true}};
    const Entries three = {{QStringLiteral("Daily weight"), &TdColors::muted},
                           {QStringLiteral("7-day average"), &TdColors::kcal},
                           {QStringLiteral("Overall trend"), &TdColors::protein, true}};
    // One legend lives through every change below and is compared each time with one made on the
    // spot, so a size remembered from an earlier scale or entry list would be noticed.
    ChartLegend kept(two);
    const QSize normal = kept.sizeHint();
    applyTheme(*qApp, buildTheme(false, 2));
    EXPECT_EQ(kept.sizeHint(), ChartLegend(two).sizeHint());
    // At text scale 2 the width need not double, since the marks and the space beside them are
    // fixed sizes; half as much again is enough to show that the text was measured anew.
    EXPECT_GT(kept.sizeHint().width(), normal.width() * 3 / 2);
    EXPECT_EQ(kept.heightForWidth(120), ChartLegend(two).heightForWidth(120));
    applyTheme(*qApp, buildTheme(false));
    EXPECT_EQ(kept.sizeHint(), normal);
    kept.setEntries(three);
    EXPECT_EQ(kept.sizeHint(), ChartLegend(three).sizeHint());
    EXPECT_NE(kept.sizeHint(), normal);
}

// A realistic weight chart: daily weights, their 7-day average, the overall trend, a goal.
LineChart::Fields weightChart(bool withGoal)
{
    QList<QPointF> daily, average, trend;
    const double weights[] = {82.4, 82.1, 82.6, 81.9, 81.7, 81.9, 81.4, 81.2, 81.5, 80.9, 80.8,
                              81.0, 80.5, 80.3, 80.6, 80.1, 79.9, 80.2, 79.6, 79.8, 79.4};
    // The bound has to match the 21 weights in the array, or the loop would read past its end.
    for (int i = 0; i < 21; ++i) {
        daily.append({double(i), weights[i]});
        // The average starts at index 6, the first day with seven weights behind it: the first
        // seven add up to 574, which gives 82.0. It therefore has 15 points against the 21 daily
        // ones.
        if (i >= 6) {
            double sum = 0;
            for (int k = i - 6; k <= i; ++k)
                sum += weights[k];
            average.append({double(i), sum / 7});
        }
    }
    trend = {{0, 82.5}, {20, 79.5}};
    // The daily weights have width 0 with dots on, so they appear as separate dots, while the
    // trend is a dashed line between just two points.
    return {{{QStringLiteral("Daily weight"), daily, &TdColors::water, true, 0, false},
             {QStringLiteral("7-day average"), average, &TdColors::kcal, false, 2.5, false},
             {QStringLiteral("Overall trend"), trend, &TdColors::protein, false, 2, true}},
            {QStringLiteral("Mar 1"), QStringLiteral("Mar 21")},
            &Fmt::d1,
            withGoal ? std::optional<double>(75) : std::nullopt,
            QStringLiteral("Goal weight"),
            220,
            QStringLiteral("Weight chart")};
}

TEST_F(LineChartTest, PicturesOfAWeightChart)
{
    for (bool highContrast : {false, true}) {
        // The theme is switched before the page and its charts are made, and put back after the
        // loop so that the narrow picture is taken in normal contrast.
        applyTheme(*qApp, buildTheme(highContrast));
        ScreenPage page(420, 24);
        page.add(new LineChart(weightChart(true)));
        page.add(new LineChart(weightChart(false)));
        page.add(new LineChart({{seriesOf({{3, 70}})},
                                {QStringLiteral("Mar 3"), QStringLiteral("Mar 3")},
                                &Fmt::d1,
                                std::nullopt,
                                {},
                                120,
                                {}}));
        page.settle();
        saveScreen(&page, highContrast ? QStringLiteral("line_chart_contrast") : QStringLiteral("line_chart"));
    }
    applyTheme(*qApp, buildTheme(false));
    ScreenPage narrow(240, 24);
    narrow.add(new LineChart(weightChart(true)));
    narrow.settle();
    saveScreen(&narrow, QStringLiteral("line_chart_narrow"));
}

// Five years of nearly daily weights with day-to-day noise, their 7-day average, the trend
// and a goal: many points to a pixel column at 600 and 1200 wide.
LineChart::Fields fiveYearChart()
{
    QList<QPointF> daily, average;
    for (int day = 0; day < 1826; ++day) {
        if (day % 9 == 4)
            continue; // a missed weigh-in
        daily.append(QPointF(day, 92 - 0.008 * day + 0.7 * std::sin(day * 1.7) + 0.5 * std::sin(day * 0.31)));
        double sum = 0;
        int n = 0;
        // Walks back from the weight just added, so n is at least 1 and the division is defined.
        // It goes by date rather than by count: on day 10 it takes days 10 down to 5 and, day 4
        // being missed, divides by 6.
        for (qsizetype i = daily.size() - 1; i >= 0 && daily[i].x() > day - 7; --i, ++n)
            sum += daily[i].y();
        average.append(QPointF(day, sum / n));
    }
    // The trend joins the first and last averages. Both exist because day 0 is not among the days
    // skipped.
    return {{{QStringLiteral("Daily weight"), daily, &TdColors::muted, true, 1, false},
             {QStringLiteral("7-day average"), average, &TdColorScheme::primary, false, 3, false},
             {QStringLiteral("Overall trend"), {average.first(), average.last()}, &TdColors::protein, false, 2, true}},
            {QStringLiteral("Mar 6, 2020"), QStringLiteral("Mar 5")},
            &Fmt::d1,
            std::optional<double>(75),
            QStringLiteral("Goal weight"),
            220,
            QStringLiteral("Weight chart")};
}

TEST_F(LineChartTest, PicturesOfAFiveYearWeightChart)
{
    for (int width : {1200, 600}) {
        ScreenPage page(width, 24);
        page.add(new LineChart(fiveYearChart()));
        page.settle();
        saveScreen(&page, QStringLiteral("line_chart_five_years_%1").arg(width));
    }
}

} // namespace

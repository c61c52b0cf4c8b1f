// The bar chart: scale, bar heights, opacity and label thinning as geometry; the spoken label
// and pictures.
#include "ui/common/chart/bar_chart.h"
#include "ui/common/private/bar_chart_geometry.h"

#include "core/units.h"
#include "support/qt_printers.h"
#include "support/ui_fixture.h"
#include "ui/theme/theme.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace G = BarChartGeometry;

namespace {

constexpr qreal kLabel = 16;
constexpr qreal kHeight = 160;
constexpr qreal kBarRoom = kHeight - kLabel - 4; // the height above the label and its gap

TEST(BarChartGeometryTest, BarHeightsOnAScaleThatIncludesTheTarget)
{
    struct Case {
        const char* name;
        QList<double> values;
        double target;
        double scale;
        std::vector<double> heights;
        std::vector<double> opacities;
    };
    const Case cases[] = {
        {"target below the top", {0, 500, 2500}, 2000, 2500, {2, 0.2 * kBarRoom, kBarRoom}, {0.15, 0.85, 0.85}},
        {"target above the values", {500, 1000}, 2000, 2000, {0.25 * kBarRoom, 0.5 * kBarRoom}, {0.85, 0.85}},
        {"all zero", {0, 0, 0}, 0, 1, {2, 2, 2}, {0.15, 0.15, 0.15}},
        {"negative", {-300, 0.5}, 0, 1, {2, 0.5 * kBarRoom}, {0.85, 0.85}},
        {"not a number", {std::nan(""), 100}, 0, 100, {2, kBarRoom}, {0.85, 0.85}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(G::scale(c.values, c.target), c.scale) << c.name;
        const auto columns = G::columns(c.values, c.target, QSizeF(300, kHeight), kLabel);
        ASSERT_EQ(columns.size(), c.heights.size()) << c.name;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_NEAR(columns[i].bar.height(), c.heights[i], 1e-9) << c.name << " bar " << i;
            EXPECT_DOUBLE_EQ(columns[i].opacity, c.opacities[i]) << c.name << " bar " << i;
            // Every bar stands 4 above its label, which sits at the bottom.
            EXPECT_DOUBLE_EQ(columns[i].bar.bottom(), kHeight - kLabel - 4) << c.name;
            EXPECT_DOUBLE_EQ(columns[i].label.bottom(), kHeight) << c.name;
        }
    }
}

TEST(BarChartGeometryTest, ColumnsShareTheWidthWithTwoFreeOnEachSide)
{
    const auto columns = G::columns({1, 2, 3, 4}, 0, QSizeF(200, kHeight), kLabel);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].bar.left(), 2);
    EXPECT_EQ(columns[0].bar.width(), 46);
    EXPECT_EQ(columns[3].bar.right(), 198);
    EXPECT_EQ(columns[2].label, QRectF(102, kHeight - kLabel, 46, kLabel));
    EXPECT_TRUE(G::columns({}, 100, QSizeF(200, kHeight), kLabel).empty());
}

TEST(BarChartGeometryTest, ColumnsUnderEightWideKeepHalfAsBar)
{
    // 200 bars on 600: columns 3 wide. Two free on each side would leave no bar at all.
    const auto columns = G::columns(QList<double>(200, 1000.0), 2000, QSizeF(600, kHeight), kLabel);
    ASSERT_EQ(columns.size(), 200u);
    EXPECT_DOUBLE_EQ(columns[0].bar.left(), 0.75);
    EXPECT_DOUBLE_EQ(columns[0].bar.width(), 1.5);
    EXPECT_DOUBLE_EQ(columns[199].bar.right(), 600 - 0.75);
    // Eight wide and over: two free on each side, as before.
    EXPECT_DOUBLE_EQ(G::columns({1, 2}, 0, QSizeF(16, kHeight), kLabel)[1].bar.width(), 4);
}

TEST(BarChartGeometryTest, MoreThanSixteenBarsShowEveryFifthLabel)
{
    auto shown = [](int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            if (G::labelShown(i, count))
                indices.push_back(i);
        }
        return indices;
    };
    EXPECT_EQ(shown(30), (std::vector<int>{0, 5, 10, 15, 20, 25}));
    EXPECT_EQ(shown(17), (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(shown(16).size(), 16u);
}

TEST(BarChartGeometryTest, LabelsStayWholeUnderNarrowColumns)
{
    // Thirty bars on 300: columns 10 wide, bars 6. A shown label may spread over the two
    // label-free columns on each side, so a two-digit day keeps both digits.
    const auto month = G::columns(QList<double>(30, 1000.0), 2000, QSizeF(300, kHeight), kLabel);
    EXPECT_EQ(month[10].label, QRectF(82, kHeight - kLabel, 46, kLabel));
    EXPECT_EQ(month[0].label.left(), 0); // clamped to the chart
    const G::LabelPlace eleven = G::placeLabel(month[10], 14);
    EXPECT_DOUBLE_EQ(eleven.scale, 1);
    EXPECT_DOUBLE_EQ(eleven.left + 7, month[10].bar.center().x()); // centred under its bar
    const G::LabelPlace first = G::placeLabel(month[0], 14);
    EXPECT_DOUBLE_EQ(first.left, 0); // kept inside the chart

    // Up to sixteen bars every label shows, each in its own column, shrunk when wider.
    const auto week = G::columns(QList<double>(7, 1000.0), 2000, QSizeF(140, kHeight), kLabel);
    const G::LabelPlace wide = G::placeLabel(week[3], 32);
    EXPECT_DOUBLE_EQ(wide.scale, 16.0 / 32);
    EXPECT_DOUBLE_EQ(wide.left, week[3].label.left());
}

class BarChartTest : public ::testing::Test {
protected:
    void SetUp() override { applyTheme(*qApp, buildTheme(false)); }
};

QStringList weekdays()
{
    QStringList labels;
    for (int d = 1; d <= 7; ++d)
        labels.append(Day::weekdayShort(d));
    return labels;
}

TEST_F(BarChartTest, IsReadAsOneLabel)
{
    BarChart chart({{1800, 2100},
                    {QStringLiteral("Mon"), QStringLiteral("Tue")},
                    &TdColors::kcal,
                    2000,
                    160,
                    QStringLiteral("Calories for the last 7 days: 1,800, 2,100")});
    chart.show();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Calories for the last 7 days: 1,800, 2,100"));
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_EQ(chart.height(), 160);

    chart.setFields({{1800}, {QStringLiteral("1")}, &TdColors::kcal, 2000, 160, std::nullopt});
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Bar chart"));
}

TEST_F(BarChartTest, PicturesOfAWeekAndAMonth)
{
    for (bool highContrast : {false, true}) {
        applyTheme(*qApp, buildTheme(highContrast));
        ScreenPage page(400, 24);
        page.add(new BarChart({{1850, 2310, 0, 1420, 1990, 2600, 980}, weekdays(), &TdColors::kcal, 2000, 160, {}}));
        QList<double> month;
        QStringList days;
        for (int d = 1; d <= 30; ++d) {
            month.append(d % 7 == 3 ? 0 : 1500 + 40 * ((d * 37) % 23));
            days.append(QString::number(d));
        }
        page.add(new BarChart({month, days, &TdColors::kcal, 2000, 160, {}}));
        // A few values far below a large target, and a label wider than its column.
        page.add(
            new BarChart({{100, 250, 80},
                          {QStringLiteral("Breakfast and brunch"), QStringLiteral("Lunch"), QStringLiteral("Dinner")},
                          &TdColors::protein,
                          2000,
                          120,
                          {}}));
        page.settle();
        saveScreen(&page, highContrast ? QStringLiteral("bar_chart_contrast") : QStringLiteral("bar_chart"));
    }
    applyTheme(*qApp, buildTheme(false));
}

} // namespace

// The determinate progress bar.
#include "ui/common/chart/linear_progress.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Checks the determinate bar in three ways: the value a LinearProgress keeps, the pixels
// paintProgressBar puts on a white image, and the single accessible node a screen reader gets. The
// paint tests call the drawing function directly, so they need no widget, and read colours back
// from fixed points. The last test saves pictures for looking at.
class LinearProgressTest : public UiTest {};

// How far along the middle row the bar's colour reaches, as a share of the width.
double filledShare(const QImage& image, const QColor& color)
{
    // Counts matching pixels rather than finding the last one, so a gap in the fill would lower
    // the share too. Each channel may differ by up to 7.
    const int y = image.height() / 2;
    int filled = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - color.red()) < 8 && std::abs(c.green() - color.green()) < 8 &&
            std::abs(c.blue() - color.blue()) < 8)
            ++filled;
    }
    return double(filled) / image.width();
}

TEST_F(LinearProgressTest, ValueIsAShareFromZeroToOne)
{
    LinearProgress bar;
    // Infinity is kept as 0, not clamped to 1 like 1.5: a value that isn't finite counts as no
    // progress.
    const struct {
        double given;
        double kept;
    } cases[] = {{0.25, 0.25},
                 {1.5, 1},
                 {-0.2, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases) {
        bar.setValue(c.given);
        EXPECT_EQ(bar.value(), c.kept) << c.given;
    }
}

TEST_F(LinearProgressTest, PaintsTheShareInItsColour)
{
    const QColor green(0x1B, 0x8A, 0x4B);
    for (const double share : {0.0, 1.0 / 3, 0.75, 1.0}) {
        QImage image(300, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintProgressBar(painter, QRectF(0, 0, 300, 10), share, green);
        painter.end();
        // The tolerance of 0.02 is 6 of the 300 pixels, room for softened ends; a third should
        // fill about 100.
        EXPECT_NEAR(filledShare(image, green), share, 0.02) << share;
        // The rest is the faint track, not the page.
        if (share < 1) {
            EXPECT_NE(image.pixelColor(299 - 5, 5), QColor(Qt::white)) << share;
        }
    }
}

TEST_F(LinearProgressTest, TrackIsTheColourFaint)
{
    const QColor green(0x1B, 0x8A, 0x4B);
    for (const qreal opacity : {kThemeTrackOpacity, 0.15}) {
        QImage image(100, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A share of 0.1 fills only the first 10 of 100 pixels, so x = 80 below is surely track.
        paintProgressBar(painter, QRectF(0, 0, 100, 10), 0.1, green, opacity);
        painter.end();
        // The track over white is the colour laid on it at that opacity.
        const QColor track = image.pixelColor(80, 5);
        // For red 27 at opacity 0.15 this is 255 * 0.85 + 27 * 0.15 = 220.8, rounded to 221.
        auto over = [opacity](int c) { return qRound(255 * (1 - opacity) + c * opacity); };
        EXPECT_NEAR(track.red(), over(green.red()), 1) << opacity;
        EXPECT_NEAR(track.green(), over(green.green()), 1) << opacity;
        EXPECT_NEAR(track.blue(), over(green.blue()), 1) << opacity;
    }
}

TEST_F(LinearProgressTest, OneNamedNodeOfItsThickness)
{
    LinearProgress bar;
    bar.setBarHeight(6);
    bar.setAccessibleName(QStringLiteral("Step 3 of 12"));
    EXPECT_EQ(bar.sizeHint().height(), 6);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&bar);
    // Stops the test here on null, since the lines below dereference the node.
    ASSERT_TRUE(node);
    EXPECT_EQ(node->role(), QAccessible::ProgressBar);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Step 3 of 12"));
    EXPECT_EQ(node->childCount(), 0);
}

TEST_F(LinearProgressTest, Pictures)
{
    saveAtTextScales(QStringLiteral("linear_progress"), 360, [](ScreenPage& page) {
        for (const double share : {0.0, 3.0 / 12, 0.6, 1.0}) {
            auto* bar = page.add(new LinearProgress);
            bar->setBarHeight(6);
            bar->setValue(share);
        }
        auto* goal = page.add(new LinearProgress);
        goal->setBarHeight(10);
        goal->setValue(0.4);
        // Sets no height, so this one shows the default thickness, with the track opacity checked
        // above.
        auto* fibre = page.add(new LinearProgress);
        fibre->setColor(&TdColors::fibre, 0.15);
        fibre->setValue(0.8);
    });
}

} // namespace

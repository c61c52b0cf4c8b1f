// The wrap of chips: rows, spacing and heights.
#include "ui/common/flow_layout.h"

#include "support/ui_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Checks the layout at two levels: the static arrange, which turns sizes, a row width and two gaps
// into rectangles without any widget, and a real FlowLayout on a shown host, where size hints and
// visibility decide the height.
TEST(FlowLayoutTest, WrapsWhenTheNextItemDoesNotFit)
{
    const std::vector<QSize> sizes{{60, 32}, {60, 32}, {60, 32}, {200, 32}};
    const std::vector<QRect> rects = FlowLayout::arrange(sizes, 140, 8, 4);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], QRect(0, 0, 60, 32));
    EXPECT_EQ(rects[1], QRect(68, 0, 60, 32));
    EXPECT_EQ(rects[2], QRect(0, 36, 60, 32));  // 68 + 60 + 8 + 60 > 140
    EXPECT_EQ(rects[3], QRect(0, 72, 140, 32)); // wider than the row: narrowed, on its own row
}

TEST(FlowLayoutTest, ExactFitStaysOnTheRow)
{
    // 66 + 8 + 66 = 140 fills the row to the last pixel, so the second item starts at 66 + 8 = 74
    // and must not wrap.
    const std::vector<QRect> rects = FlowLayout::arrange({{66, 30}, {66, 30}}, 140, 8, 4);
    EXPECT_EQ(rects[1].topLeft(), QPoint(74, 0));
}

TEST(FlowLayoutTest, RowsAreAsHighAsTheirTallestItem)
{
    const std::vector<QRect> rects = FlowLayout::arrange({{50, 20}, {50, 40}, {50, 20}}, 110, 8, 4);
    // 50 + 8 + 50 = 108 leaves no room in 110, so the third item wraps below the 40 high one: 40 +
    // 4 = 44.
    EXPECT_EQ(rects[2].top(), 44);
}

class FlowLayoutWidgetTest : public UiTest {};

TEST_F(FlowLayoutWidgetTest, HeightFollowsTheWidthAndHiddenItemsTakeNoRoom)
{
    QWidget host;
    auto* flow = new FlowLayout(&host, 8, 4);
    std::vector<QPushButton*> chips;
    for (int i = 0; i < 6; ++i) {
        chips.push_back(new QPushButton(QStringLiteral("Chip %1").arg(i), &host));
        flow->addWidget(chips.back());
    }
    host.show(); // children of a window never shown count as hidden
    const int h = chips[0]->sizeHint().height();
    const int w = chips[0]->sizeHint().width();
    // The sums take the first chip's width for all six, whose texts differ only in one digit.
    EXPECT_EQ(flow->heightForWidth(6 * w + 5 * 8), h);
    EXPECT_EQ(flow->heightForWidth(3 * w + 2 * 8), 2 * h + 4);
    chips[5]->hide();
    chips[4]->hide();
    chips[3]->hide();
    flow->invalidate();
    EXPECT_EQ(flow->heightForWidth(3 * w + 2 * 8), h);
}

} // namespace

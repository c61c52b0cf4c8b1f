// The wrap of chips: rows, spacing and heights.
#include "ui/common/list_card/flow_layout.h"

#include "support/ui_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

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
    const std::vector<QRect> rects = FlowLayout::arrange({{66, 30}, {66, 30}}, 140, 8, 4);
    EXPECT_EQ(rects[1].topLeft(), QPoint(74, 0));
}

TEST(FlowLayoutTest, RowsAreAsHighAsTheirTallestItem)
{
    const std::vector<QRect> rects = FlowLayout::arrange({{50, 20}, {50, 40}, {50, 20}}, 110, 8, 4);
    EXPECT_EQ(rects[2].top(), 44);
}

// Filling rows, the items of a row share its spare width: buttons side by side, or each the
// whole width once they no longer fit beside each other.
TEST(FlowLayoutTest, FilledRowsShareTheirSpareWidth)
{
    const struct {
        std::vector<QSize> sizes;
        int width;
        std::vector<QRect> expected;
    } cases[] = {
        {{{60, 32}, {100, 32}}, 200, {QRect(0, 0, 76, 32), QRect(84, 0, 116, 32)}},
        {{{60, 32}, {100, 32}}, 168, {QRect(0, 0, 60, 32), QRect(68, 0, 100, 32)}},
        {{{120, 32}, {100, 32}}, 200, {QRect(0, 0, 200, 32), QRect(0, 36, 200, 32)}},
        {{{50, 20}, {50, 20}, {50, 20}}, 125, {QRect(0, 0, 58, 20), QRect(66, 0, 59, 20), QRect(0, 24, 125, 20)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlowLayout::arrange(c.sizes, c.width, 8, 4, true), c.expected) << c.width;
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
    EXPECT_EQ(flow->heightForWidth(6 * w + 5 * 8), h);
    EXPECT_EQ(flow->heightForWidth(3 * w + 2 * 8), 2 * h + 4);
    chips[5]->hide();
    chips[4]->hide();
    chips[3]->hide();
    flow->invalidate();
    EXPECT_EQ(flow->heightForWidth(3 * w + 2 * 8), h);
}

} // namespace

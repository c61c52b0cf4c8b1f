// The compact segmented choice ("7 d" | "30 d").
#include "ui/common/control/segmented_choice.h"

#include "support/ui_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class SegmentedChoiceTest : public UiTest {
protected:
    SegmentedChoice view{{QStringLiteral("7 d"), QStringLiteral("30 d")}, 0};
};

TEST_F(SegmentedChoiceTest, ClickChoosesAndReportsOnlyAChange)
{
    view.show();
    QSignalSpy chosen(&view, &SegmentedChoice::chosen);
    QTest::mouseClick(view.segment(1), Qt::LeftButton);
    QTest::mouseClick(view.segment(1), Qt::LeftButton); // the selected one again
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    EXPECT_EQ(view.value(), 1);
    EXPECT_TRUE(view.segment(1)->isChecked()); // a second click does not clear it
    EXPECT_FALSE(view.segment(0)->isChecked());
}

// A radio group: the arrows wrap round from one end to the other (radio_group_test.cpp).
TEST_F(SegmentedChoiceTest, LeftAndRightMoveTheChoiceAndTheFocus)
{
    view.show();
    QApplication::setActiveWindow(&view);
    view.segment(0)->setFocus(Qt::TabFocusReason);
    QSignalSpy chosen(&view, &SegmentedChoice::chosen);
    QTest::keyClick(view.segment(0), Qt::Key_Right);
    EXPECT_EQ(view.value(), 1);
    EXPECT_TRUE(view.segment(1)->hasFocus());
    QTest::keyClick(view.segment(1), Qt::Key_Right); // past the end: the first
    EXPECT_EQ(view.value(), 0);
    QTest::keyClick(view.segment(0), Qt::Key_Left); // before the start: the last
    EXPECT_EQ(view.value(), 1);
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 0);
}

TEST_F(SegmentedChoiceTest, SetValueIsQuietAndStaysInRange)
{
    QSignalSpy chosen(&view, &SegmentedChoice::chosen);
    view.setValue(1);
    EXPECT_TRUE(view.segment(1)->isChecked());
    view.setValue(5);
    EXPECT_EQ(view.value(), 1);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(view.segment(0)->text(), QStringLiteral("7 d")); // each segment is named by its label
    EXPECT_EQ(view.segment(1)->property("segmentEdge").toString(), QStringLiteral("last"));
}

TEST_F(SegmentedChoiceTest, Pictures)
{
    saveAtTextScales(
        QStringLiteral("segmented_choice"), 300,
        [](ScreenPage& page) {
            page.add(new SegmentedChoice({QStringLiteral("7 d"), QStringLiteral("30 d")}, 0), Qt::AlignLeft);
            page.add(new SegmentedChoice({QStringLiteral("kg"), QStringLiteral("lb"), QStringLiteral("st")}, 1),
                     Qt::AlignLeft);
        },
        [](ScreenPage& page, double scale) {
            for (auto* segment : page.findChildren<QPushButton*>())
                EXPECT_GE(segment->width(), segment->sizeHint().width()) << scale;
        });
}

} // namespace

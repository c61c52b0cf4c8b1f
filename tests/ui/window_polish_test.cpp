// The window's finish: thin scroll bars over the content, focus rings only after keyboard
// focus, and the remaining amounts' labels on one line where they fit. The whole window is
// in home/home_pictures_test.cpp.
#include "support/ui_fixture.h"
#include "ui/common/page/page_body.h"
#include "ui/home/remaining_card.h"
#include "ui/shell/nav_destination.h"
#include "ui/theme/theme_scroll_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Content far taller than the area that shows it.
QWidget* tall()
{
    auto* content = new QWidget;
    content->setFixedHeight(3000);
    return content;
}

class ScrollBarTest : public UiTest {
protected:
    // A scroll area shows its bar a turn after its range changes.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

// Every kind of scrolling area keeps its whole width for the content when its bar shows:
// the bar lies over the right edge of the view.
TEST_F(ScrollBarTest, BarsLieOverTheContentOfEveryScrollingArea)
{
    struct Kind {
        const char* name;
        std::function<QAbstractScrollArea*()> make;
        std::function<void(QAbstractScrollArea*)> fill;
    };
    const Kind kinds[] = {
        {"page body", [] { return new PageBody; },
         [](QAbstractScrollArea* a) { static_cast<PageBody*>(a)->addWidget(tall()); }},
        {"text", [] { return new QPlainTextEdit; },
         [](QAbstractScrollArea* a) {
             static_cast<QPlainTextEdit*>(a)->setPlainText(QString(QStringLiteral("line\n")).repeated(300));
         }},
        {"list", [] { return new QListWidget; },
         [](QAbstractScrollArea* a) {
             for (int i = 0; i < 300; ++i)
                 static_cast<QListWidget*>(a)->addItem(QString::number(i));
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QAbstractScrollArea> area(kind.make());
        area->resize(400, 300);
        area->show();
        settle();
        const QRect before = area->viewport()->geometry();
        kind.fill(area.get());
        settle();
        QScrollBar* bar = area->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->width(), TdScrollBar::extent);
        EXPECT_EQ(area->viewport()->geometry(), before);
        const int barRight = bar->mapTo(area.get(), QPoint(bar->width(), 0)).x();
        EXPECT_LE(barRight, before.right() + 1);
        EXPECT_GT(barRight, before.right() + 1 - TdScrollBar::extent);
    }
}

TEST_F(ScrollBarTest, ThumbFollowsTheValueWithoutArrowButtons)
{
    QStyleOptionSlider option;
    option.orientation = Qt::Vertical;
    option.rect = QRect(0, 0, TdScrollBar::extent, 400);
    option.minimum = 0;
    option.maximum = 300;
    option.pageStep = 100;
    for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        EXPECT_TRUE(TdScrollBar::subControlRect(option, arrow).isEmpty());

    // A page of 100 in a range of 300 shows a quarter of the content: the thumb is a quarter long.
    option.sliderPosition = 0;
    EXPECT_EQ(TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarSlider), QRect(0, 0, TdScrollBar::extent, 100));
    EXPECT_TRUE(TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarSubPage).isEmpty());
    EXPECT_EQ(TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarAddPage),
              QRect(0, 100, TdScrollBar::extent, 300));
    option.sliderPosition = 300;
    EXPECT_EQ(TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarSlider), QRect(0, 300, TdScrollBar::extent, 100));

    // A long document still gets a thumb that can be grabbed.
    option.maximum = 1000000;
    option.sliderPosition = 500000;
    const QRect thumb = TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(thumb.height(), TdScrollBar::minThumbLength);
    EXPECT_NEAR(thumb.center().y(), 200, 2);
}

TEST_F(ScrollBarTest, DraggingTheThumbScrolls)
{
    PageBody body;
    body.addWidget(tall());
    body.resize(400, 300);
    body.show();
    settle();
    QScrollBar* bar = body.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.sliderPosition = bar->value();
    const QPoint grip = TdScrollBar::subControlRect(option, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(0, 100));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, 100));
    EXPECT_GT(bar->value(), 0);
}

class FocusRingTest : public UiTest {};

TEST_F(FocusRingTest, NavigationItemShowsItsRingOnlyAfterKeyboardFocus)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* first = new NavDestination(MaterialIcon::home, MaterialIcon::homeFilled, QStringLiteral("Home"));
    auto* second = new NavDestination(MaterialIcon::restaurant, MaterialIcon::restaurant, QStringLiteral("Meals"));
    row->addWidget(first);
    row->addWidget(second);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_FALSE(first->showsFocusRing()) << "focus at start-up";
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->showsFocusRing()) << "focus by a click";
    // The destinations are one radio group: the arrows move between them.
    QTest::keyClick(second, Qt::Key_Left);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(first->showsFocusRing());
}

TEST_F(FocusRingTest, SelectedDestinationShowsItsFilledIcon)
{
    NavDestination home(MaterialIcon::home, MaterialIcon::homeFilled, QStringLiteral("Home"));
    EXPECT_EQ(home.shownIcon(), MaterialIcon::home);
    home.setChecked(true);
    EXPECT_EQ(home.shownIcon(), MaterialIcon::homeFilled);
}

// Qt marks a window on Tab and styles draw their focus frames while it is marked; a click
// clears the mark, so a button pressed with the mouse shows no frame.
TEST_F(FocusRingTest, AMousePressEndsTheKeyboardFocusMark)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* one = new QPushButton(QStringLiteral("One"));
    auto* two = new QPushButton(QStringLiteral("Two"));
    row->addWidget(one);
    row->addWidget(two);
    window.show();
    QApplication::setActiveWindow(&window);
    one->setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(two->hasFocus());
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    QStyleOptionButton option;
    option.initFrom(one);
    EXPECT_FALSE(option.state & QStyle::State_KeyboardFocusChange);
}

class RemainingCellTest : public UiTest {};

TEST_F(RemainingCellTest, NetCarbsTakesOneLineWhereItFitsAndTwoWhereItDoesNot)
{
    RemainingCellView netCarbs(HomeTexts::remainingCell(QStringLiteral("Net Carbs"), 27, QStringLiteral("g")));
    RemainingCellView calories(HomeTexts::remainingCell(QStringLiteral("Calories"), 790, QStringLiteral("kcal")));
    EXPECT_EQ(netCarbs.labelLines(120), QStringList{QStringLiteral("Net Carbs")});
    EXPECT_EQ(netCarbs.heightForWidth(120), calories.heightForWidth(120));
    EXPECT_EQ(netCarbs.labelLines(40), (QStringList{QStringLiteral("Net"), QStringLiteral("Carbs")}));
    EXPECT_GT(netCarbs.heightForWidth(40), calories.heightForWidth(40));
}

} // namespace

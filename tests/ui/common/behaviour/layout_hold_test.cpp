// Holding the layouts while a view shows or hides many children: nothing is laid out until
// the release, which lays the view and the views above it out once, at their final geometry,
// before the event loop runs.
#include "ui/common/behaviour/layout_hold.h"

#include "support/ui_fixture.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// Counts the resize events of the view it watches.
class Resizes : public QObject {
public:
    explicit Resizes(QWidget* view) { view->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

// What the event loop has waiting, layouts and paints, done.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A window holding a column (`outer`) that holds a card (`inner`) of hidden rows.
class LayoutHoldTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* page = new QVBoxLayout(window.get());
        outer = new QWidget;
        auto* column = new QVBoxLayout(outer);
        column->setContentsMargins(0, 0, 0, 0);
        inner = new QWidget;
        auto* rowsLayout = new QVBoxLayout(inner);
        for (int i = 0; i < 4; ++i) {
            rows.push_back(new QLabel(QStringLiteral("Row %1").arg(i)));
            rows.back()->setMinimumHeight(30);
            rows.back()->hide();
            rowsLayout->addWidget(rows.back());
        }
        column->addWidget(inner);
        column->addStretch(1);
        page->addWidget(outer);
        window->resize(300, 400);
        window->show();
        settle();
    }

    std::unique_ptr<QWidget> window;
    QWidget* outer = nullptr;
    QWidget* inner = nullptr;
    std::vector<QLabel*> rows;
};

TEST_F(LayoutHoldTest, RowsShownWhileHeldAreLaidOutOnceAtTheRelease)
{
    const Resizes innerResizes(inner);
    {
        const LayoutHold hold(inner);
        for (QLabel* row : rows)
            row->show();
        EXPECT_LT(inner->height(), 4 * 30); // nothing laid out while held
    }
    // At its final place and size before the event loop runs, after one pass.
    EXPECT_EQ(innerResizes.count, 1);
    EXPECT_GE(inner->height(), inner->sizeHint().height());
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i]->y(), rows[i - 1]->geometry().bottom()) << i;
    settle();
    EXPECT_EQ(innerResizes.count, 1); // nothing left to do
}

TEST_F(LayoutHoldTest, AHoldWithinAHoldLeavesTheLayoutsToTheOuterOne)
{
    {
        const LayoutHold outerHold(inner);
        {
            const LayoutHold innerHold(rows.front()); // from a view without a layout of its own
            rows[0]->show();
        }
        EXPECT_FALSE(inner->layout()->isEnabled());
        EXPECT_FALSE(window->layout()->isEnabled());
        rows[1]->show();
    }
    for (QWidget* view : {inner, outer, window.get()})
        EXPECT_TRUE(view->layout()->isEnabled());
    EXPECT_GE(rows[1]->y(), rows[0]->geometry().bottom());
    EXPECT_GE(inner->height(), inner->sizeHint().height());
}

TEST_F(LayoutHoldTest, LeavesWhatItDidNotHoldAndStopsAtAViewWithoutALayout)
{
    // A layout someone else disabled stays so.
    outer->layout()->setEnabled(false);
    {
        const LayoutHold hold(inner);
        rows[0]->show();
    }
    EXPECT_FALSE(outer->layout()->isEnabled());
    EXPECT_TRUE(inner->layout()->isEnabled());
    outer->layout()->setEnabled(true);

    // A scroll area places its content itself: nothing above its viewport is held.
    auto* area = new QScrollArea;
    auto* content = new QWidget;
    auto* row = new QLabel(QStringLiteral("Row"), content);
    auto* column = new QVBoxLayout(content);
    column->addWidget(row);
    area->setWidget(content);
    area->setWidgetResizable(true);
    inner->layout()->addWidget(area);
    settle();
    {
        const LayoutHold hold(row);
        EXPECT_FALSE(content->layout()->isEnabled());
        EXPECT_TRUE(inner->layout()->isEnabled());
        EXPECT_TRUE(window->layout()->isEnabled());
    }
    EXPECT_TRUE(content->layout()->isEnabled());
}

} // namespace

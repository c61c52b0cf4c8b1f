// A page's title bar over a centred column: in line with the column at every width, also for a
// body that shows one of several columns, and never holding a window at a width it had.
#include "ui/common/page/page.h"
#include "ui/common/page/page_body.h"

#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

namespace {

class PageBarTest : public UiTest {
protected:
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static QWidget* title(Page* page) { return page->findChild<QLabel*>(QStringLiteral("pageTitle")); }
    static PageBody* column()
    {
        auto* body = new PageBody;
        body->addWidget(new QLabel(QStringLiteral("Content")));
        return body;
    }
};

TEST_F(PageBarTest, AWindowNarrowsBelowTheWidthItsPageBarHadWhenWide)
{
    NavigatorWindow window(QSize(1200, 800));
    auto* page = new Page(QStringLiteral("Measurement Units"));
    page->setBody(column());
    window.navigator->push(page);
    settle();
    // The room beside the wide column is in the bar's margins: not room the bar needs.
    for (const int width : {600, 400}) {
        window.window->resize(width, 800);
        settle();
        EXPECT_EQ(window.window->width(), width);
        EXPECT_EQ(page->width(), width);
    }
}

TEST_F(PageBarTest, TheTitleLinesUpWithTheColumnOfAStackedBody)
{
    NavigatorWindow plainWindow(QSize(1200, 800));
    auto* plain = new Page(QStringLiteral("Favourites & Recent"));
    plain->setBody(column());
    plainWindow.navigator->push(plain);
    NavigatorWindow stackedWindow(QSize(1200, 800));
    auto* stacked = new Page(QStringLiteral("Favourites & Recent"));
    auto* pages = new QStackedWidget;
    pages->addWidget(column());
    pages->addWidget(column());
    stacked->setBody(pages);
    stackedWindow.navigator->push(stacked);
    const auto left = [](Page* page) { return title(page)->mapTo(page, QPoint()).x(); };
    for (const int width : {1200, 600}) {
        SCOPED_TRACE(width);
        plainWindow.window->resize(width, 800);
        stackedWindow.window->resize(width, 800);
        settle();
        if (width == 1200) {
            EXPECT_GT(left(plain), 200); // the column is centred, the title over its edge
            EXPECT_EQ(left(stacked), left(plain));
        }
        pages->setCurrentIndex(1); // the other column keeps it there through a resize
        stackedWindow.window->resize(width - 100, 800);
        settle();
        stackedWindow.window->resize(width, 800);
        settle();
        EXPECT_EQ(left(stacked), left(plain));
        pages->setCurrentIndex(0);
    }
}

} // namespace

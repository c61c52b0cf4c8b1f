// Pages to read (no field, no list): the body is no Tab stop, which would hold the focus
// with no ring to show it; the page opens on its Back button, and the arrows and Page keys
// that the focused control leaves scroll the body.
#include "data/content/articles.h"
#include "ui/about/legal_pages.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/text_page.h"
#include "ui/learn/article_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/recipes/substitutions_screen.h"

#include "ui/progress_fixture.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

struct TextOnlyPage {
    const char* name;
    std::function<Page*()> make;
};

const TextOnlyPage kPages[] = {
    {"achievements", [] { return new AchievementsScreen; }},
    {"substitutions", [] { return new SubstitutionsScreen; }},
    {"article", [] { return new ArticleScreen(articles().constFirst()); }},
    {"terms of use", [] { return makeTermsOfUsePage(); }},
    {"privacy", [] { return makePrivacyPage(); }},
};

using PageBodyKeysTest = ProgressTest;

TEST_F(PageBodyKeysTest, TheBodyIsNoTabStopAndTheKeysTheFocusLeavesScrollIt)
{
    for (const TextOnlyPage& made : kPages) {
        SCOPED_TRACE(made.name);
        window = std::make_unique<NavigatorWindow>(QSize(600, 400));
        Page* page = made.make();
        window->navigator->push(page);
        settle();
        auto* body = qobject_cast<QAbstractScrollArea*>(page->body());
        ASSERT_TRUE(body);
        ASSERT_GT(body->verticalScrollBar()->maximum(), 0) << "too short to scroll";

        // Nothing in the body that shows no ring takes the focus from Tab.
        EXPECT_FALSE(body->focusPolicy() & Qt::TabFocus);
        for (const QWidget* w : body->findChildren<QWidget*>()) {
            if (w->isVisibleTo(page) && (w->focusPolicy() & Qt::TabFocus))
                EXPECT_TRUE(qobject_cast<const QAbstractButton*>(w)) << w->metaObject()->className();
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && page->isAncestorOf(focused));
        EXPECT_FALSE(focused == body || (body->isAncestorOf(focused) && qobject_cast<QLabel*>(focused)));

        // Down scrolls a line, Page Down a page, Up back.
        QScrollBar* bar = body->verticalScrollBar();
        QTest::keyClick(focused, Qt::Key_Down);
        const int line = bar->value();
        EXPECT_GT(line, 0);
        QTest::keyClick(focused, Qt::Key_PageDown);
        EXPECT_GT(bar->value(), line);
        QTest::keyClick(focused, Qt::Key_Up);
        QTest::keyClick(focused, Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}

} // namespace

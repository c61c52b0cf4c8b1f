// The Learn list: every article, and the way into each.
#include "data/content/articles.h"
#include "ui/common/list_card/list_row.h"
#include "ui/learn/article_screen.h"
#include "ui/learn/education_screen.h"

#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QTest>

namespace {

// Opens the list in a navigator window, compares its rows with articles() by position, takes
// pictures at two widths and then opens one article from the keyboard.
class EducationScreenTest : public UiTest {};

TEST_F(EducationScreenTest, ListShowsEveryArticleAndOpensIt)
{
    NavigatorWindow window({1200, 900});
    auto* list = new EducationScreen;
    window.navigator->push(list);
    const auto rows = list->findChildren<ListRow*>(QStringLiteral("articleRow"));
    // The loop below uses one index for both lists, so the sizes must agree before it starts.
    ASSERT_EQ(rows.size(), articles().size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->title(), articles()[i].title);
        EXPECT_EQ(rows[i]->subtitle(), articles()[i].summary);
        const auto* icon = qobject_cast<IconView*>(rows[i]->leading());
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->icon(),
                  articles()[i].id == QLatin1String("fats") ? MaterialIcon::waterDrop : MaterialIcon::article);
    }
    saveScreen(window.window.get(), QStringLiteral("learn_1200"));
    window.window->resize(600, 900);
    saveScreen(window.window.get(), QStringLiteral("learn_600"));

    // The second row is opened, so a list that led to the first article from any row would fail.
    // Return is sent instead of a click to check that the row works without a mouse.
    rows[1]->setFocus();
    QTest::keyClick(rows[1], Qt::Key_Return);
    auto* article = qobject_cast<ArticleScreen*>(window.navigator->top());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->title(), articles()[1].title);
    saveScreen(window.window.get(), QStringLiteral("article_600"));
}

} // namespace

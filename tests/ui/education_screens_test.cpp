// The Learn list and the article page.
#include "data/content/articles.h"
#include "data/content/health_disclaimer.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/page_body.h"
#include "ui/learn/article_screen.h"
#include "ui/learn/education_screen.h"

#include "navigator_window.h"
#include "support/ui_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// Pushes the list of articles into a navigator window and builds article pages straight from
// hand-made articles, then checks both through their child widgets. The list test walks the rows
// side by side with the catalogue of articles, saves pictures at two widths and opens one article
// with the keyboard. The article tests flatten a page into short tagged strings, so that one
// comparison covers both content and order, and measure a long bullet once layout has run.
class EducationScreensTest : public UiTest {};

// The article page's views in column order, each as "kind:text".
QStringList articleOutline(ArticleScreen& screen)
{
    QStringList outline;
    // The body has to be a PageBody: a failed cast gives null here and the call to column() would
    // crash instead of failing a check.
    const QLayout* column = qobject_cast<PageBody*>(screen.body())->column();
    for (int i = 0; i < column->count(); ++i) {
        QWidget* widget = column->itemAt(i)->widget();
        // Layout items that hold no widget, such as spacing, return null and have no place in the
        // outline.
        if (!widget)
            continue;
        // Texts are recognised by object name and the banner by its class. A bullet holds two
        // labels, the sign and then the text, so the last one is read. A widget of any other kind
        // is passed over silently.
        if (widget->objectName() == QLatin1String("articleHeading"))
            outline << QStringLiteral("h:") + qobject_cast<QLabel*>(widget)->text();
        else if (widget->objectName() == QLatin1String("articleParagraph"))
            outline << QStringLiteral("p:") + qobject_cast<QLabel*>(widget)->text();
        else if (widget->objectName() == QLatin1String("articleBullet"))
            outline << QStringLiteral("b:") + widget->findChildren<QLabel*>().last()->text();
        else if (auto* banner = qobject_cast<InfoBanner*>(widget))
            outline << QStringLiteral("banner");
    }
    return outline;
}

TEST_F(EducationScreensTest, ListShowsEveryArticleAndOpensIt)
{
    NavigatorWindow window({1200, 900});
    auto* list = new EducationScreen;
    window.navigator->push(list);
    const auto rows = list->findChildren<ListRow*>(QStringLiteral("articleRow"));
    // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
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

    // Opening the second row rather than the first shows that a row leads to its own article. The
    // window is still 600 wide here, hence the picture's name.
    rows[1]->setFocus();
    QTest::keyClick(rows[1], Qt::Key_Return);
    auto* article = qobject_cast<ArticleScreen*>(window.navigator->top());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->title(), articles()[1].title);
    saveScreen(window.window.get(), QStringLiteral("article_600"));
}

TEST_F(EducationScreensTest, SectionsShowWhatTheyHoldAndTheDisclaimerCloses)
{
    // The first section has a paragraph and no bullets, the second bullets and an empty paragraph.
    // The outline must therefore go from "h:Listed" straight to "b:one", with no empty "p:"
    // between them.
    const Article article{QStringLiteral("t"),
                          QStringLiteral("Test article"),
                          QStringLiteral("A summary"),
                          {{QStringLiteral("Plain"), QStringLiteral("Only a paragraph."), {}},
                           {QStringLiteral("Listed"), QString(), {QStringLiteral("one"), QStringLiteral("two")}}}};
    ArticleScreen screen(article);
    EXPECT_EQ(articleOutline(screen),
              (QStringList{QStringLiteral("h:Plain"), QStringLiteral("p:Only a paragraph."), QStringLiteral("h:Listed"),
                           QStringLiteral("b:one"), QStringLiteral("b:two"), QStringLiteral("banner")}));
    const auto banners = screen.findChildren<InfoBanner*>();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0]->text(), healthDisclaimer());
    EXPECT_EQ(banners[0]->shownIcon(), MaterialIcon::healthAndSafety);

    screen.resize(600, 800);
    screen.show();
    QApplication::processEvents();
    for (QLabel* heading : screen.findChildren<QLabel*>(QStringLiteral("articleHeading")))
        EXPECT_EQ(QAccessible::queryAccessibleInterface(heading)->role(), QAccessible::Heading);
}

TEST_F(EducationScreensTest, LongBulletsWrapBesideTheSign)
{
    // Four repeats make 228 characters, far more than one line of a page 400 pixels wide can hold.
    const QString longText = QStringLiteral("a bullet long enough to need several lines at this width ").repeated(4);
    const Article article{QStringLiteral("t"),
                          QStringLiteral("T"),
                          QStringLiteral("S"),
                          {{QStringLiteral("H"), QStringLiteral("B"), {longText}}}};
    ArticleScreen screen(article);
    screen.resize(400, 800);
    screen.show();
    // Heights and positions mean something only after the shown page has been laid out, so the
    // pending events run first.
    QApplication::processEvents();
    const QWidget* bullet = screen.findChild<QWidget*>(QStringLiteral("articleBullet"));
    const auto labels = bullet->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_GT(labels[1]->height(), 2 * labels[0]->height());  // wrapped onto lines of its own
    EXPECT_GT(labels[1]->x(), labels[0]->geometry().right()); // every line beside the sign
}

} // namespace

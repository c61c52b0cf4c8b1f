// The article page: its sections, bullets and the health disclaimer.
#include "data/content/articles.h"
#include "data/content/health_disclaimer.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/page_body.h"
#include "ui/learn/article_screen.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

// Builds article pages from small articles made in the tests and checks the resulting widgets. One
// test flattens the page's column into a list of strings, so that order and content are compared
// in one step, and then looks at the closing banner and the accessible role of the headings. The
// other lays the page out at a narrow width and compares the geometry of a bullet's two labels.
class ArticleScreenTest : public UiTest {};

// The article page's views in column order, each as "kind:text".
QStringList articleOutline(ArticleScreen& screen)
{
    QStringList outline;
    const QLayout* column = qobject_cast<PageBody*>(screen.body())->column();
    for (int i = 0; i < column->count(); ++i) {
        QWidget* widget = column->itemAt(i)->widget();
        // Layout items such as spacers have no widget and are passed over. A widget that matches
        // none of the names below is also left out of the outline, so it would not fail a
        // comparison.
        if (!widget)
            continue;
        if (widget->objectName() == QLatin1String("articleHeading"))
            outline << QStringLiteral("h:") + qobject_cast<QLabel*>(widget)->text();
        else if (widget->objectName() == QLatin1String("articleParagraph"))
            outline << QStringLiteral("p:") + qobject_cast<QLabel*>(widget)->text();
        else if (widget->objectName() == QLatin1String("articleBullet"))
            outline << QStringLiteral("b:") + widget->findChildren<QLabel*>().last()->text();
        else if (qobject_cast<InfoBanner*>(widget))
            outline << QStringLiteral("banner");
    }
    return outline;
}

TEST_F(ArticleScreenTest, SectionsShowWhatTheyHoldAndTheDisclaimerCloses)
{
    // The first section has a paragraph and no bullets, the second bullets and a null paragraph.
    // The expected outline has no "p:" after "h:Listed", so a missing paragraph must not leave an
    // empty label behind.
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
    // Stops the test here if there is no banner, as the next lines index into the list.
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0]->text(), healthDisclaimer());
    EXPECT_EQ(banners[0]->shownIcon(), MaterialIcon::healthAndSafety);

    screen.resize(600, 800);
    screen.show();
    QApplication::processEvents();
    // The accessible role tells assistive technology that the label is a heading, which its look
    // alone does not.
    for (QLabel* heading : screen.findChildren<QLabel*>(QStringLiteral("articleHeading")))
        EXPECT_EQ(QAccessible::queryAccessibleInterface(heading)->role(), QAccessible::Heading);
}

TEST_F(ArticleScreenTest, LongBulletsWrapBesideTheSign)
{
    // The phrase has 57 characters, so four of them make 228, far more than one line of a 400
    // pixel page holds.
    const QString longText = QStringLiteral("a bullet long enough to need several lines at this width ").repeated(4);
    const Article article{QStringLiteral("t"),
                          QStringLiteral("T"),
                          QStringLiteral("S"),
                          {{QStringLiteral("H"), QStringLiteral("B"), {longText}}}};
    ArticleScreen screen(article);
    screen.resize(400, 800);
    screen.show();
    QApplication::processEvents();
    const QWidget* bullet = screen.findChild<QWidget*>(QStringLiteral("articleBullet"));
    const auto labels = bullet->findChildren<QLabel*>();
    // The labels come in child order, the sign first and the text second. articleOutline() relies
    // on the same order when it takes the last label.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_GT(labels[1]->height(), 2 * labels[0]->height());  // wrapped onto lines of its own
    EXPECT_GT(labels[1]->x(), labels[0]->geometry().right()); // every line beside the sign
}

} // namespace

/*
 * Lays an article's texts out in one column while the screen is being constructed. The texts are
 * read from the article at that point and no reference to it is kept, so the screen does not
 * follow later changes. The order of the addWidget calls is the reading order.
 */
#include "ui/learn/article_screen.h"

#include "data/content/health_disclaimer.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/page_body.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// "•" and the text beside it, the text wrapping under itself rather than under the sign.
QWidget* bulletRow(const QString& text)
{
    // Made without a parent; the caller has to add it to the page, which the constructor does at
    // once.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("articleBullet"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setSpacing(8);
    // Aligned to the top, so the sign stays beside the first line when the text wraps.
    layout->addWidget(textLabel(QStringLiteral("•"), TdTextRole::bodyLarge), 0, Qt::AlignTop);
    layout->addWidget(textLabel(text, TdTextRole::bodyLarge, {.wrap = true}), 1);
    return row;
}

} // namespace

ArticleScreen::ArticleScreen(const Article& article, QWidget* parent) : Page(article.title, parent)
{
    setObjectName(QStringLiteral("articleScreen"));
    auto* body = new PageBody;
    body->column()->setSpacing(8);
    body->addWidget(textLabel(article.title, TdTextRole::headlineSmall, {.wrap = true}));
    QLabel* summary = textLabel(article.summary, TdTextRole::bodyLarge, {.wrap = true});
    TdTheme::setTextTone(summary, TdTextTone::muted);
    body->addWidget(summary);
    for (const ArticleSection& section : article.sections) {
        // Adds to the column's own spacing of 8, to set a section apart from what precedes it.
        body->addWidget(new Gap(8));
        QLabel* heading = textLabel(section.heading, TdTextRole::titleMedium,
                                    {.wrap = true, .objectName = QStringLiteral("articleHeading"), .heading = true});
        body->addWidget(heading);
        // A section may consist of bullets alone; an empty label would still take up a place and
        // its spacing.
        if (!section.body.isEmpty())
            body->addWidget(textLabel(section.body, TdTextRole::bodyLarge,
                                      {.wrap = true, .objectName = QStringLiteral("articleParagraph")}));
        for (const QString& bullet : section.bullets)
            body->addWidget(bulletRow(bullet));
    }
    body->addWidget(new Gap(16));
    // Stands outside the loop, so even an article without sections ends with the disclaimer.
    body->addWidget(new InfoBanner(healthDisclaimer(), MaterialIcon::healthAndSafety));
    setBody(body);
}

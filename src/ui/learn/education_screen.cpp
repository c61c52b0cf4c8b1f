/*
 * Lists the built-in articles under a general notice, in the order articles() returns them. The
 * whole list is made in the constructor, and a tap pushes an ArticleScreen for the article at that
 * row's index.
 */
#include "ui/learn/education_screen.h"

#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/learn/article_screen.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

EducationScreen::EducationScreen(QWidget* parent) : Page(tr("Learn"), parent)
{
    setObjectName(QStringLiteral("educationScreen"));
    auto* body = new PageBody;
    body->column()->setSpacing(12);
    body->addWidget(new InfoBanner(tr("General nutrition information for adults. It is not a substitute "
                                      "for advice from your own healthcare professional.")));
    const QList<Article>& list = articles();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Article& article = list[i];
        auto* row = new ListRow(article.title, article.summary);
        row->setObjectName(QStringLiteral("articleRow"));
        // The icon is chosen by the article's id, so rewording a title does not affect it.
        row->setLeadingIcon(article.id == QLatin1String("fats") ? MaterialIcon::waterDrop : MaterialIcon::article,
                            [] { return TdTheme::colors().primary; });
        TdTheme::setTextRole(row->titleLabel(), TdTextRole::titleSmall);
        row->setChevron(true);
        // Captures the index, not the loop's reference, and looks the article up again at the tap.
        // This relies on articles() keeping its order and length while the screen is open.
        connect(row, &ListRow::tapped, this, [this, i] {
            // Where the screen has no navigator, a tap has no effect.
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(new ArticleScreen(articles()[i]));
        });
        auto* card = new SectionCard(row);
        card->setPadding({0, 4, 0, 4});
        body->addWidget(card);
    }
    setBody(body);
}

#include "ui/common/page/text_page.h"

#include "ui/common/page/page_body.h"
#include "ui/theme/theme.h"

#include <QLabel>

TextPage::TextPage(const QString& title, const QString& text, QWidget* parent) : Page(title, parent)
{
    setObjectName(QStringLiteral("textPage"));
    auto* body = new PageBody;
    text_ = new QLabel(text.trimmed());
    text_->setObjectName(QStringLiteral("textPageText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // Selectable with the mouse only: a text taking the keyboard's focus would be a Tab stop
    // that shows no ring; the page's arrows scroll it.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TdTheme::setTextRole(text_, TdTextRole::bodyLarge);
    body->addWidget(text_);
    setBody(body);
}

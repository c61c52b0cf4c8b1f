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
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TdTheme::setTextRole(text_, TdTextRole::bodyLarge);
    body->addWidget(text_);
    setBody(body);
}

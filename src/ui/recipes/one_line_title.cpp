#include "ui/recipes/one_line_title.h"

#include "ui/common/page/page.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

OneLineTitle::OneLineTitle(Page* page, const QString& text)
    : QObject(page), page_(page), label_(page->appBar()->findChild<QLabel*>(QStringLiteral("pageTitle")))
{
    if (label_) {
        label_->setWordWrap(false);
        // The bar's room decides the width, never the length of the text.
        label_->setSizePolicy(QSizePolicy::Ignored, label_->sizePolicy().verticalPolicy());
        label_->installEventFilter(this);
    }
    setText(text);
}

void OneLineTitle::setText(const QString& text)
{
    text_ = text;
    if (label_)
        label_->setAccessibleName(text);
    fit();
}

void OneLineTitle::fit()
{
    // Without a label's width yet the whole text stands; the first resize cuts it.
    if (!label_ || label_->width() <= 0) {
        page_->setTitle(text_);
        return;
    }
    page_->setTitle(label_->fontMetrics().elidedText(text_, Qt::ElideRight, label_->width()));
}

bool OneLineTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        fit();
    return QObject::eventFilter(watched, event);
}

#include "ui/common/wrapped_label.h"

#include <QEvent>

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    forget();
}

void WrappedLabel::forget() const
{
    measured_ = false;
    sizeHint_ = minimumSizeHint_ = QSize();
    heights_.clear();
}

void WrappedLabel::keepBasis() const
{
    Basis now{.text = text(),
              .format = textFormat(),
              .alignment = alignment(),
              .wordWrap = wordWrap(),
              .margin = margin(),
              .indent = indent()};
    if (measured_ && now == basis_)
        return;
    forget();
    basis_ = std::move(now);
    measured_ = true;
}

int WrappedLabel::heightForWidth(int width) const
{
    keepBasis();
    return heights_.at(width, [this](int w) { return QLabel::heightForWidth(w); });
}

QSize WrappedLabel::sizeHint() const
{
    keepBasis();
    if (!sizeHint_.isValid())
        sizeHint_ = QLabel::sizeHint();
    return sizeHint_;
}

QSize WrappedLabel::minimumSizeHint() const
{
    keepBasis();
    if (!minimumSizeHint_.isValid())
        minimumSizeHint_ = QLabel::minimumSizeHint();
    return minimumSizeHint_;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

#include "ui/common/sheet_dialog/td_dialog.h"

#include "data/services/compositor.h"
#include "ui/common/private/scrim.h"
#include "ui/common/text_icon/text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TdDialog::TdDialog(const QWidget* context, const QString& title)
    : QDialog(context ? const_cast<QWidget*>(context)->window() : nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The rounded surface is painted here, and the corners outside it show the scrim where the
    // desktop composes windows; elsewhere they would show black, so the surface is square.
    if (windowsCanBeTranslucent())
        setAttribute(Qt::WA_TranslucentBackground);
    TdTheme::setComponent(this, TdComponent::dialog);
    setWindowTitle(title);
    setAccessibleName(title);
    setMinimumWidth(minWidth);
    setMaximumWidth(maxWidth);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(24, 24, 24, 20);
    layout_->setSpacing(0);

    heading_ = textLabel(title, TdTextRole::headlineSmall,
                         {.wrap = true, .objectName = QStringLiteral("dialogTitle"), .heading = true}, this);
    layout_->addWidget(heading_);
    layout_->addSpacing(16);

    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    buttons_->addStretch(1);
    layout_->addSpacing(24);
    layout_->addLayout(buttons_);
}

void TdDialog::setContent(QWidget* content)
{
    // Between the heading (and its gap) and the gap before the buttons.
    layout_->insertWidget(2, content);
}

QPushButton* TdDialog::addButton(const QString& text, TdComponent look)
{
    auto* button = new QPushButton(text, this);
    TdTheme::setComponent(button, look);
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    return button;
}

void TdDialog::openModal(QWidget* focus)
{
    // Wrapping texts would otherwise make the dialog as narrow as they can be. It widens to
    // keep its buttons side by side; when even its widest cannot, they stack, the main one on top.
    const QMargins margins = layout_->contentsMargins();
    const int sideBySide = buttons_->sizeHint().width() + margins.left() + margins.right();
    auto fittingWidth = [this](int wanted) {
        return std::clamp(std::max({preferredWidth, minimumSizeHint().width(), wanted}), minWidth, maxWidth);
    };
    int width = fittingWidth(sideBySide);
    if (sideBySide > width) {
        buttons_->setDirection(QBoxLayout::BottomToTop);
        layout_->invalidate();
        width = fittingWidth(0);
    }
    resize(width, std::max(heightForWidth(width), minimumSizeHint().height()));
    if (QWidget* owner = parentWidget()) {
        QPointer<Scrim> scrim = new Scrim(owner);
        connect(this, &QDialog::finished, scrim, &QObject::deleteLater);
        connect(this, &QObject::destroyed, scrim, &QObject::deleteLater);
    }
    open();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void TdDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        p.fillRect(rect(), TdTheme::colors().surface);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    p.fillPath(shape, TdTheme::colors().surface);
}

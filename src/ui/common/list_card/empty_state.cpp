/*
 * Builds the placeholder once, from top to bottom, in the constructor. The message and the button
 * are made only if their texts are not empty at that time; of the texts, the title alone has a
 * setter. The button's click is passed on as actionTriggered.
 */
#include "ui/common/list_card/empty_state.h"

#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const TextLabelOptions centred{.wrap = true, .alignment = Qt::AlignHCenter | Qt::AlignTop};

} // namespace

EmptyState::EmptyState(MaterialIcon icon, const QString& title, const QString& message, const QString& actionLabel,
                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 24);
    // Each gap is added along with the part below it, so that a part left out takes its gap with
    // it.
    column->setSpacing(0);

    auto* iconView = new IconView(
        icon, 44, [] { return TdTheme::td().muted; }, this);
    column->addWidget(iconView, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    // Made even for an empty title, so that setTitle() has a label to write to.
    title_ = textLabel(title, TdTextRole::titleMedium, centred, this);
    title_->setObjectName(QStringLiteral("emptyStateTitle"));
    column->addWidget(title_);

    if (!message.isEmpty()) {
        column->addSpacing(4);
        QLabel* text = textLabel(message, TdTextRole::bodyMedium, centred, this);
        text->setObjectName(QStringLiteral("emptyStateMessage"));
        TdTheme::setTextTone(text, TdTextTone::muted);
        column->addWidget(text);
    }
    // Without a label `action_` stays null, and so does what actionButton() returns.
    if (!actionLabel.isEmpty()) {
        column->addSpacing(16);
        action_ = new QPushButton(actionLabel, this);
        action_->setObjectName(QStringLiteral("emptyStateAction"));
        setButtonGlyph(action_, MaterialIcon::add, 18, &TdColorScheme::onPrimary);
        connect(action_, &QPushButton::clicked, this, &EmptyState::actionTriggered);
        // The alignment keeps the button at its own width; without it the column would stretch it
        // across.
        column->addWidget(action_, 0, Qt::AlignHCenter);
    }
}

void EmptyState::setTitle(const QString& title)
{
    title_->setText(title);
}

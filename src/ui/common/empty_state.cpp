/*
 * Builds a placeholder in one constructor: an icon, a title and, where their texts are not empty,
 * a message and a button, stacked in one column. The labels come from one helper, so that they
 * wrap and align alike. A click on the button leaves the view as actionTriggered, so a user of the
 * view need not connect to the button.
 */
#include "ui/common/empty_state.h"

#include "core/theme.h"
#include "ui/common/glyph_icon.h"
#include "ui/common/icon_view.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Plain text keeps a string such as "<b>x</b>" as typed; by default QLabel guesses whether it
// holds markup.
QLabel* centredLabel(const QString& text, TdTextRole role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TdTheme::setTextRole(label, role);
    return label;
}

} // namespace

EmptyState::EmptyState(MaterialIcon icon, const QString& title, const QString& message, const QString& actionLabel,
                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyState"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 24);
    // The gaps are added by hand, each with the part it precedes, so a missing message or button
    // leaves no gap behind.
    column->setSpacing(0);

    auto* iconView = new IconView(
        icon, 44, [] { return TdTheme::td().muted; }, this);
    column->addWidget(iconView, 0, Qt::AlignHCenter);
    column->addSpacing(12);

    QLabel* heading = centredLabel(title, TdTextRole::titleMedium, this);
    heading->setObjectName(QStringLiteral("emptyStateTitle"));
    column->addWidget(heading);

    if (!message.isEmpty()) {
        column->addSpacing(4);
        QLabel* text = centredLabel(message, TdTextRole::bodyMedium, this);
        text->setObjectName(QStringLiteral("emptyStateMessage"));
        TdTheme::setTextTone(text, TdTextTone::muted);
        column->addWidget(text);
    }
    if (!actionLabel.isEmpty()) {
        column->addSpacing(16);
        action_ = new QPushButton(glyphIcon(MaterialIcon::add, 18, TdTheme::colors().onPrimary), actionLabel, this);
        action_->setObjectName(QStringLiteral("emptyStateAction"));
        // Matches the 18 the glyph was made at; the style's default icon size could differ.
        action_->setIconSize(QSize(18, 18));
        connect(action_, &QPushButton::clicked, this, &EmptyState::actionTriggered);
        column->addWidget(action_, 0, Qt::AlignHCenter);
    }
}

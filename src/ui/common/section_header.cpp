/*
 * Lays out one row with a wrapping title and a text button after it, whose click is passed on as
 * actionTriggered. The constructor builds both widgets, then lets setActionLabel decide whether
 * the button shows.
 */
#include "ui/common/section_header.h"

#include "core/theme.h"
#include "ui/common/accessible_leaf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SectionHeader::SectionHeader(const QString& title, const QString& actionLabel, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 16, 0, 8);
    row->setSpacing(8);

    title_ = new QLabel(title, this);
    title_->setObjectName(QStringLiteral("sectionHeaderTitle"));
    // Plain text keeps markup characters in a title literal.
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    TdTheme::setTextRole(title_, TdTextRole::titleMedium);
    markHeading(title_);
    row->addWidget(title_, 1);

    action_ = new QPushButton(this);
    action_->setObjectName(QStringLiteral("sectionHeaderAction"));
    TdTheme::setComponent(action_, TdComponent::textButton);
    connect(action_, &QPushButton::clicked, this, &SectionHeader::actionTriggered);
    row->addWidget(action_, 0, Qt::AlignVCenter);
    setActionLabel(actionLabel);
}

void SectionHeader::setTitle(const QString& title)
{
    title_->setText(title);
}

void SectionHeader::setActionLabel(const QString& label)
{
    action_->setText(label);
    // An empty label hides the button; the layout then gives a hidden widget no room, so the title
    // takes the row.
    action_->setVisible(!label.isEmpty());
}

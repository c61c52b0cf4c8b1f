/*
 * Builds a row from a wrapped title and a text button, and passes the button's click on as
 * actionTriggered(). The button exists from the start and is only shown or hidden with its label,
 * so actionButton() is valid even when there is no action.
 */
#include "ui/common/list_card/section_header.h"

#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SectionHeader::SectionHeader(const QString& title, const QString& actionLabel, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 16, 0, 8);
    row->setSpacing(8);

    // Wrapped, and measured once per width: a page asks its heading's height over and over.
    title_ = textLabel(title, TdTextRole::titleMedium,
                       {.wrap = true, .objectName = QStringLiteral("sectionHeaderTitle"), .heading = true}, this);
    row->addWidget(title_, 1);

    action_ = new QPushButton(this);
    action_->setObjectName(QStringLiteral("sectionHeaderAction"));
    TdTheme::setComponent(action_, TdComponent::textButton);
    connect(action_, &QPushButton::clicked, this, &SectionHeader::actionTriggered);
    row->addWidget(action_, 0, Qt::AlignVCenter);
    // Comes after the button is made, since it sets the text and hides the button when the label
    // is empty.
    setActionLabel(actionLabel);
}

void SectionHeader::setTitle(const QString& title)
{
    title_->setText(title);
}

void SectionHeader::setActionLabel(const QString& label)
{
    action_->setText(label);
    action_->setVisible(!label.isEmpty());
}

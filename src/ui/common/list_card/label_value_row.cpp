/*
 * Puts a label and a value side by side and speaks them as one text. The two QLabels hold the
 * texts themselves, so value() and the spoken name are read back from them, and a change through
 * setValue renews the name.
 */
#include "ui/common/list_card/label_value_row.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/text_label.h"

#include <QHBoxLayout>
#include <QLabel>

LabelValueRow::LabelValueRow(const QString& label, const QString& value, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    layout->setSpacing(16);
    label_ = textLabel(
        label, TdTextRole::titleSmall,
        {.wrap = true, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .objectName = QStringLiteral("labelValueLabel")},
        this);
    value_ = textLabel(
        value, TdTextRole::bodyMedium,
        {.alignment = Qt::AlignRight | Qt::AlignVCenter, .objectName = QStringLiteral("labelValueValue")}, this);
    // Only the label stretches, so spare width goes to it and the value stays at the right.
    layout->addWidget(label_, 1);
    layout->addWidget(value_);
    makeAccessibleLeaf(this, QAccessible::StaticText);
    updateSpokenName();
}

void LabelValueRow::setVerticalPadding(int padding)
{
    layout()->setContentsMargins(0, padding, 0, padding);
}

void LabelValueRow::setValue(const QString& value)
{
    if (value == value_->text())
        return;
    value_->setText(value);
    updateSpokenName();
}

QString LabelValueRow::value() const
{
    return value_->text();
}

void LabelValueRow::updateSpokenName()
{
    // Both texts go in by one arg call, so a label that itself contains "%2" is not mistaken for
    // the value's place.
    setAccessibleName(tr("%1: %2", "a label and its value").arg(label_->text(), value_->text()));
}

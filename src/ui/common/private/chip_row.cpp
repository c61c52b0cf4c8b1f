/*
 * Creates a button for each label and reports clicks to the subclass by index. A chip's position
 * in the labels, in its object name and in chips_ is the same number, so the order must not change
 * after construction.
 */
#include "ui/common/private/chip_row.h"

#include "ui/common/list_card/flow_layout.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

ChipRow::ChipRow(const QStringList& labels, bool checkable, ChipFlow flow, QWidget* parent) : QWidget(parent)
{
    QLayout* layout = nullptr;
    if (flow == ChipFlow::wrap) {
        layout = new FlowLayout(this, 8, 4);
    } else {
        auto* line = new QHBoxLayout(this);
        line->setSpacing(8);
        layout = line;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < labels.size(); ++i) {
        // A button reads "&" as the mark of a shortcut key: doubled, "Fish & Seafood" shows as written.
        QString text = labels.at(i);
        auto* chip = new QPushButton(text.replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        chip->setObjectName(QStringLiteral("chip%1").arg(i));
        chip->setCheckable(checkable);
        // Otherwise Enter in a dialog could press a chip instead of the main button.
        chip->setAutoDefault(false);
        TdTheme::setComponent(chip, TdComponent::chip);
        // The pure virtual is reached only on a click, never during construction.
        connect(chip, &QPushButton::clicked, this, [this, i] { chipClicked(i); });
        layout->addWidget(chip);
        chips_.push_back(chip);
    }
    // The trailing stretch takes up the spare width, so the chips stay together at the start of
    // the line.
    if (auto* line = qobject_cast<QHBoxLayout*>(layout))
        line->addStretch(1);
}

QPushButton* ChipRow::chip(int index) const
{
    return index >= 0 && index < count() ? chips_[size_t(index)] : nullptr;
}

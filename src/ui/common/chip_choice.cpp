#include "ui/common/chip_choice.h"

#include "core/theme.h"
#include "ui/common/flow_layout.h"

#include <QPushButton>

ChipChoice::ChipChoice(const QStringList& labels, std::optional<int> value, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chipChoice"));
    auto* flow = new FlowLayout(this, 8, 4);
    for (int i = 0; i < labels.size(); ++i) {
        auto* chip = new QPushButton(labels.at(i), this);
        chip->setObjectName(QStringLiteral("chip%1").arg(i));
        chip->setCheckable(true);
        chip->setAutoDefault(false);
        TdTheme::setComponent(chip, TdComponent::chip);
        connect(chip, &QPushButton::clicked, this, [this, i] {
            value_ = i;
            sync(); // also puts back the check that a click on the selected chip took away
            Q_EMIT chosen(i);
        });
        flow->addWidget(chip);
        chips_.push_back(chip);
    }
    setValue(value);
}

void ChipChoice::setValue(std::optional<int> index)
{
    value_ = index && *index >= 0 && *index < count() ? index : std::nullopt;
    sync();
}

QPushButton* ChipChoice::chip(int index) const
{
    return index >= 0 && index < count() ? chips_[size_t(index)] : nullptr;
}

void ChipChoice::sync()
{
    for (int i = 0; i < count(); ++i)
        chips_[size_t(i)]->setChecked(value_ == i);
}

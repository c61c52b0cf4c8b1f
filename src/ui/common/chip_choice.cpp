#include "ui/common/chip_choice.h"

#include <QPushButton>

ChipChoice::ChipChoice(const QStringList& labels, std::optional<int> value, ChipFlow flow, QWidget* parent)
    : ChipRow(labels, true, flow, parent)
{
    setObjectName(QStringLiteral("chipChoice"));
    setValue(value);
}

void ChipChoice::setValue(std::optional<int> index)
{
    value_ = index && *index >= 0 && *index < count() ? index : std::nullopt;
    sync();
}

void ChipChoice::chipClicked(int index)
{
    value_ = index;
    sync(); // also puts back the check that a click on the selected chip took away
    Q_EMIT chosen(index);
}

void ChipChoice::sync()
{
    for (int i = 0; i < count(); ++i)
        chips_[size_t(i)]->setChecked(value_ == i);
}

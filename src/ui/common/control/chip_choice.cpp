/*
 * Keeps the chosen index and copies it onto the chips through sync, after a click as well as after
 * setValue; only a click emits chosen.
 */
#include "ui/common/control/chip_choice.h"

#include "ui/common/control/radio_group.h"

#include <QPushButton>

ChipChoice::ChipChoice(const QStringList& labels, std::optional<int> value, ChipFlow flow, QWidget* parent)
    : ChipRow(labels, true, flow, parent)
{
    setObjectName(QStringLiteral("chipChoice"));
    for (QPushButton* chip : chips_)
        makeRadioButton(chip);
    setValue(value);
}

void ChipChoice::setValue(std::optional<int> index)
{
    // An index outside the row, such as 3 with three chips, clears the choice.
    value_ = index && *index >= 0 && *index < count() ? index : std::nullopt;
    sync();
}

void ChipChoice::chipClicked(int index)
{
    value_ = index;
    sync();
    Q_EMIT chosen(index);
}

void ChipChoice::sync()
{
    for (int i = 0; i < count(); ++i)
        setRadioChecked(chips_[size_t(i)], value_ == i);
}

#include "ui/common/control/filter_chips.h"

#include "ui/common/text_icon/button_glyph.h"

#include <QPushButton>

FilterChips::FilterChips(const QStringList& labels, const QList<int>& value, ChipFlow flow, QWidget* parent)
    : ChipRow(labels, true, flow, parent)
{
    setObjectName(QStringLiteral("filterChips"));
    setValue(value);
}

void FilterChips::setValue(const QList<int>& indices)
{
    value_.clear();
    for (int i : indices) {
        if (i < 0 || i >= count() || value_.contains(i))
            continue;
        if (exclusive_ && !value_.isEmpty())
            break;
        value_.append(i);
    }
    std::sort(value_.begin(), value_.end());
    sync();
}

void FilterChips::setExclusive(bool exclusive)
{
    exclusive_ = exclusive;
    setValue(QList<int>(value_)); // drops all but the first when it becomes exclusive
}

void FilterChips::chipClicked(int index)
{
    if (value_.contains(index))
        value_.removeOne(index);
    else if (exclusive_)
        value_ = {index};
    else
        value_.insert(std::lower_bound(value_.begin(), value_.end(), index), index);
    sync(); // the chips follow the value, whatever the click did to the one tapped
    Q_EMIT changed(value_);
}

void FilterChips::sync()
{
    for (int i = 0; i < count(); ++i) {
        QPushButton* chip = chips_[size_t(i)];
        const bool selected = value_.contains(i);
        chip->setChecked(selected);
        // The check tells these toggles from a one-of-many choice.
        if (selected)
            setButtonGlyph(chip, MaterialIcon::check, 18, &TdColorScheme::onSecondaryContainer);
        else
            clearButtonGlyph(chip);
    }
}

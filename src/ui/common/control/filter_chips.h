#pragma once
// A many-of-many choice as a row of chips: each chip is a toggle, and the value is the set of
// selected chips (their indices, ascending); a selected chip leads with a check. A tap
// toggles its chip and emits changed() with the new set; setValue() shows the caller's set
// without emitting.
//
// Exclusive chips keep at most one selected: selecting one clears the others, and a tap on
// the selected one leaves none (a "main ingredient" that may also be unset).
//
// For options of another type, makeFilterChips hands back the chosen options in option order:
//     makeFilterChips<DietPref>(allPrefs, profile.dietPrefs, dietPrefLabel,
//                               [this](const std::vector<DietPref>& prefs) { ... }, parent);

#include "ui/common/private/chip_row.h"

#include <QList>

#include <algorithm>

class FilterChips : public ChipRow {
    Q_OBJECT
public:
    explicit FilterChips(const QStringList& labels, const QList<int>& value = {}, ChipFlow flow = ChipFlow::wrap,
                         QWidget* parent = nullptr);

    // Indices outside the chips are left out; an exclusive view keeps the first given.
    void setValue(const QList<int>& indices);
    const QList<int>& value() const { return value_; }
    bool isSelected(int index) const { return value_.contains(index); }
    void setExclusive(bool exclusive);

Q_SIGNALS:
    void changed(const QList<int>& value);

protected:
    void chipClicked(int index) override;

private:
    void sync();

    QList<int> value_;
    bool exclusive_ = false;
};

template <class T>
FilterChips* makeFilterChips(std::vector<T> options, const std::vector<T>& selected,
                             const std::function<QString(const T&)>& label,
                             std::function<void(const std::vector<T>&)> onChanged, QWidget* parent = nullptr,
                             ChipFlow flow = ChipFlow::wrap)
{
    QList<int> indices;
    for (size_t i = 0; i < options.size(); ++i)
        if (std::find(selected.begin(), selected.end(), options[i]) != selected.end())
            indices.append(int(i));
    auto* view = new FilterChips(chipLabels(options, label), indices, flow, parent);
    QObject::connect(view, &FilterChips::changed, view,
                     [options = std::move(options), onChanged = std::move(onChanged)](const QList<int>& chosen) {
                         std::vector<T> values;
                         for (int i : chosen)
                             values.push_back(options[size_t(i)]);
                         if (onChanged)
                             onChanged(values);
                     });
    return view;
}

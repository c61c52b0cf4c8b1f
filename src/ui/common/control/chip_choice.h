#pragma once
// A one-of-many choice as a row of chips, in the order of the options: a radio group
// (radio_group.h), one Tab stop whose arrows select. A tap on a chip, the selected one
// included, selects it and emits chosen(index); the view never clears the choice. setValue()
// shows the caller's choice.
//
// For options of another type, makeChipChoice keeps the options and hands back the one
// chosen:
//     makeChipChoice<Sex>({Sex::female, Sex::male}, profile.sex, sexLabel,
//                         [this](const Sex& s) { ... }, parent);

#include "ui/common/private/chip_row.h"

#include <algorithm>
#include <optional>

class ChipChoice : public ChipRow {
    Q_OBJECT
public:
    explicit ChipChoice(const QStringList& labels, std::optional<int> value = std::nullopt,
                        ChipFlow flow = ChipFlow::wrap, QWidget* parent = nullptr);

    void setValue(std::optional<int> index);
    std::optional<int> value() const { return value_; }

Q_SIGNALS:
    void chosen(int index);

protected:
    void chipClicked(int index) override;

private:
    void sync();

    std::optional<int> value_;
};

template <class T>
ChipChoice* makeChipChoice(std::vector<T> options, const std::optional<T>& value,
                           const std::function<QString(const T&)>& label, std::function<void(const T&)> onChanged,
                           QWidget* parent = nullptr, ChipFlow flow = ChipFlow::wrap)
{
    std::optional<int> index;
    if (value) {
        const auto it = std::find(options.begin(), options.end(), *value);
        if (it != options.end())
            index = int(it - options.begin());
    }
    auto* view = new ChipChoice(chipLabels(options, label), index, flow, parent);
    QObject::connect(view, &ChipChoice::chosen, view,
                     [options = std::move(options), onChanged = std::move(onChanged)](int i) {
                         if (onChanged)
                             onChanged(options[size_t(i)]);
                     });
    return view;
}

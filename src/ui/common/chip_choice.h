#pragma once
// A one-of-many choice as a wrap of chips (8 between chips, 4 between rows), in the order
// of the options. A tap on a chip, the selected one included, selects it and emits
// chosen(index); the view never clears the choice. setValue() shows the caller's choice.
//
// For options of another type, makeChipChoice keeps the options and hands back the one
// chosen:
//     makeChipChoice<Sex>({Sex::female, Sex::male}, profile.sex, sexLabel,
//                         [this](const Sex& s) { ... }, parent);

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class FlowLayout;

class ChipChoice : public QWidget {
    Q_OBJECT
public:
    explicit ChipChoice(const QStringList& labels, std::optional<int> value = std::nullopt, QWidget* parent = nullptr);

    void setValue(std::optional<int> index);
    std::optional<int> value() const { return value_; }
    QPushButton* chip(int index) const;
    int count() const { return int(chips_.size()); }

Q_SIGNALS:
    void chosen(int index);

private:
    void sync();

    std::vector<QPushButton*> chips_;
    std::optional<int> value_;
};

template <class T>
ChipChoice* makeChipChoice(std::vector<T> options, const std::optional<T>& value,
                           const std::function<QString(const T&)>& label, std::function<void(const T&)> onChanged,
                           QWidget* parent = nullptr)
{
    QStringList labels;
    std::optional<int> index;
    for (size_t i = 0; i < options.size(); ++i) {
        labels.append(label(options[i]));
        if (value && !index && options[i] == *value)
            index = int(i);
    }
    auto* view = new ChipChoice(labels, index, parent);
    QObject::connect(view, &ChipChoice::chosen, view,
                     [options = std::move(options), onChanged = std::move(onChanged)](int i) {
                         if (onChanged)
                             onChanged(options[size_t(i)]);
                     });
    return view;
}

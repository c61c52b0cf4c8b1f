#pragma once
// The row of chips that the chip views share: one chip per label, in order, either wrapping
// into rows (8 between chips, 4 between rows) or on one line for a row that scrolls sideways.
// Each view decides what a tap on a chip means.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;

enum class ChipFlow { wrap, line };

class ChipRow : public QWidget {
    Q_OBJECT
public:
    QPushButton* chip(int index) const;
    int count() const { return int(chips_.size()); }

protected:
    ChipRow(const QStringList& labels, bool checkable, ChipFlow flow, QWidget* parent);
    virtual void chipClicked(int index) = 0;

    std::vector<QPushButton*> chips_;
};

// The labels of typed options, for the views' typed makers.
template <class T>
QStringList chipLabels(const std::vector<T>& options, const std::function<QString(const T&)>& label)
{
    QStringList labels;
    for (const T& option : options)
        labels.append(label(option));
    return labels;
}

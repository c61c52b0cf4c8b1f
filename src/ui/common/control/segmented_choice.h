#pragma once
// A compact choice of segments side by side, one selected ("7 d" | "30 d"), without a check
// mark: a radio group (radio_group.h), one Tab stop. A click on another segment, or an arrow
// on the focused one, selects it and emits chosen(index); choosing the selected segment again
// emits nothing. setValue() shows the caller's choice without emitting. Each segment is a
// radio button named by its label.

#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;

class SegmentedChoice : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedChoice(const QStringList& labels, int value = 0, QWidget* parent = nullptr);

    void setValue(int index);
    int value() const { return value_; }
    QPushButton* segment(int index) const;
    int count() const { return int(segments_.size()); }

Q_SIGNALS:
    void chosen(int index);

private:
    void choose(int index);
    void sync();

    std::vector<QPushButton*> segments_;
    int value_ = 0;
};

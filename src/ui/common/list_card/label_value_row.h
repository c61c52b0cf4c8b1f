#pragma once
// A line of a review or detail card: the label in the small title style taking the free
// width (wrapping when long), the value at the right; 5 above and below unless a screen asks
// for more. Read by assistive technology as one text, "label: value".

#include <QWidget>

class QLabel;

class LabelValueRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int verticalPadding = 5;

    LabelValueRow(const QString& label, const QString& value, QWidget* parent = nullptr);

    void setVerticalPadding(int padding);
    void setValue(const QString& value);
    QString value() const;
    QLabel* labelView() const { return label_; }
    QLabel* valueView() const { return value_; }

private:
    void updateSpokenName();

    QLabel* label_;
    QLabel* value_;
};

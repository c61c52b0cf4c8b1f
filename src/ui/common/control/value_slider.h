#pragma once
// A slider over a range in equal steps, in a row with an optional label before it and the
// value as text after it:   Every  ----o--------  21 days
//
// The value may lie outside the range (a stored 90 days on a 3 to 60 slider): the value text
// shows it and the handle sits at the nearest end. Moving the handle (drag, click, arrow and
// page keys, Home, End) takes the value of its step and emits moved(). Assistive technology
// hears the label and the value text, or the spoken form the screen gives, as the slider's
// name, and the value itself (not the step's number) as its value.

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleInterface;
class QLabel;
class QObject;
class QSlider;

class ValueSlider : public QWidget {
    Q_OBJECT
public:
    using Format = std::function<QString(double)>;

    // `divisions` steps from `min` to `max` (at least one).
    ValueSlider(double min, double max, int divisions, QWidget* parent = nullptr);

    void setValue(double value);
    double value() const { return value_; }

    // The text before the slider, at least `width` wide so that rows of sliders line up.
    void setLabel(const QString& label, int width = 0);
    // The value text after the slider (at least `width` wide), or none without a format.
    void setValueFormat(Format format, int width = 0);
    // What assistive technology hears; without it the label and the value text.
    void setSpokenFormat(Format format);
    // The value assistive technology is told is the value times `scale` (1 unless set): a
    // text scale of 1.2 is told as 120, a percent.
    void setSpokenValueScale(double scale);
    double spokenValueScale() const { return spokenScale_; }

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    int divisions() const { return divisions_; }

    QSlider* slider() const { return slider_; }
    QString valueText() const;
    // The value of step `step` (0 ... divisions), free of rounding noise (0.9 + 4 steps of 0.1 is 1.3).
    double stepValue(int step) const;

Q_SIGNALS:
    void moved(double value);

private:
    void refresh();

    double min_;
    double max_;
    int divisions_;
    double value_;
    Format format_;
    Format spoken_;
    double spokenScale_ = 1.0;
    QLabel* label_;
    QSlider* slider_;
    QLabel* valueLabel_;
    bool placing_ = false;
};

// The interface of a ValueSlider's slider, for the program's accessible-interface factory;
// null for any other object.
QAccessibleInterface* valueSliderInterface(QObject* object);

#pragma once
// A labelled progress ring: an amount against its target, with both numbers in the centre
// and the unit (or an "over" mark) under it. Painted as one figure and read as one label.

#include "ui/common/chart/theme_color.h"

#include <QRectF>
#include <QString>
#include <QWidget>

class MacroRing : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        QString label;     // above the ring: "Calories", "Water"
        double value = 0;  // amount reached
        double target = 0; // 0 or less: no target
        QString unit;      // "kcal", "g", "mL", "oz"; "kcal" groups thousands
        ThemeColor color;  // the arc
        double size = 96;  // the ring's width and height; the view is this wide
        bool operator==(const Fields&) const = default;
    };

    explicit MacroRing(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    // Repaints only when something shown changed.
    void setFields(Fields fields);

    // The square the ring is painted in, below the label line.
    QRectF ringBox() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    Fields fields_;
};

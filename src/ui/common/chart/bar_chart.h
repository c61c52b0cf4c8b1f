#pragma once
// One bar per value with a label under each, on a scale that includes the target (no
// target line is drawn). Painted as one figure and read as one label.

#include "ui/common/chart/theme_color.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class BarChart : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        QList<double> values; // one bar each, left to right
        QStringList labels;   // one per value; a missing one shows nothing
        ThemeColor color;
        double target = 0;                     // only raises the scale
        double height = 160;                   // of the whole chart, labels included
        std::optional<QString> semanticsLabel; // "Bar chart" when absent
        bool operator==(const Fields&) const = default;
    };

    explicit BarChart(Fields fields, QWidget* parent = nullptr);

    // Repaints only when something shown changed.
    void setFields(Fields fields);
    const Fields& fields() const { return fields_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFields();

    Fields fields_;
};

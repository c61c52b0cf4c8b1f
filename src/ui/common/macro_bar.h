#pragma once
// A labelled horizontal bar: the amount against its target, optionally with a line telling
// how much is left or over. Painted as one figure and read as one label.

#include "ui/common/kept_heights.h"
#include "ui/common/theme_color.h"

#include <QString>
#include <QWidget>

class MacroBar : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        QString label;
        double value = 0;
        double target = 0;
        QString unit; // "kcal" or "g"; "kcal" groups thousands
        ThemeColor color;
        bool showRemaining = false; // a line under the bar: what is left, or how much over
        bool operator==(const Fields&) const = default;
    };

    explicit MacroBar(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return fields_; }
    void setFields(Fields fields);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onThemeChanged();

    Fields fields_;
    mutable KeptHeights kept_; // until the fields or the theme change
};

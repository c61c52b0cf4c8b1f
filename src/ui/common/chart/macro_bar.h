#pragma once
// A labelled horizontal bar: the amount against its target, optionally with a line telling
// how much is left or over. Painted as one figure and read as one label.

#include "ui/common/chart/theme_color.h"
#include "ui/common/text_icon/kept_heights.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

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
    // Where each part of the bar goes at a given width.
    struct BarLayout {
        QRectF label;
        QRectF value;
        QRectF bar;
        QRectF remaining; // empty without the remaining line
        qreal height = 0;
    };
    // The value's text and the widths of the texts on one line.
    struct Texts {
        QString value;
        qreal valueWidth = 0;
        qreal labelWidth = 0;
    };
    // Forgets what the texts measured; the label's width stays while the label does (a
    // view that follows the state shows new values under the same labels).
    void forgetMeasures(bool labelChanged = true);
    void onThemeChanged();
    const Texts& texts() const;
    BarLayout layOut(qreal width) const;
    BarLayout layoutAt(int width) const;

    Fields fields_;
    // Layouts ask for the sizes and heights over and over, and each paint for the layout at
    // the width shown; the texts are measured once until the fields or the theme change.
    mutable std::optional<Texts> texts_;
    mutable std::optional<qreal> labelWidth_;
    mutable KeptByWidth<BarLayout> layouts_;
};

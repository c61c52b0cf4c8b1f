#pragma once
// One macronutrient of the day's summary: its label, "<eaten> / <target> g" and a thin bar of
// the share eaten, each line shrinking to its width rather than wrapping. Read as one label,
// "Protein 45 of 120 grams".

#include "ui/common/chart/theme_color.h"

#include <QString>
#include <QWidget>

class MacroMini : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 6;
    static constexpr int barGap = 4;

    MacroMini(const QString& label, double value, double target, ThemeColor color, QWidget* parent = nullptr);

    // Repaints only when a figure changed.
    void setFigures(double value, double target);

    QString valueText() const;
    // The bar's filled share: value over target within 0..1, none without a target.
    double share() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSpokenName();

    QString label_;
    double value_;
    double target_;
    ThemeColor color_;
};

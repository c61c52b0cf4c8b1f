#pragma once
// One row of the add-recipe forecast: the label in a fixed column, then
// "before → after / target unit", and an upward arrow with "over" in the warning colour
// when the projected amount is over the target.

#include "domain/meal_engine/forecast_row.h"

#include <QWidget>

class QLabel;

class ForecastLine : public QWidget {
    Q_OBJECT
public:
    static constexpr int labelWidth = 92;

    explicit ForecastLine(const ForecastRow& row, QWidget* parent = nullptr);

    void setRow(const ForecastRow& row);
    // The label column: labelWidth, or wider so that a row's label fits in large text.
    void setLabelWidth(int width);
    // The width the label needs, with a gap before the amounts.
    int labelHint() const;
    const ForecastRow& row() const { return row_; }
    QString valuesText() const;
    bool showsOver() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Caps the amounts at their one-line width, for the current font.
    void fitValues();

    ForecastRow row_;
    QLabel* label_;
    QLabel* values_;
    QWidget* over_;
};

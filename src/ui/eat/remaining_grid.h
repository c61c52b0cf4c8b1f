#pragma once
// "You Have Left Today" as eight cells, four a row when there is room and two otherwise:
// calories, protein, fat, net carbs, total carbs and fibre left, the exercise estimate,
// and the water still to drink.

#include "domain/calc/remaining.h"
#include "ui/common/list_card/responsive_grid.h"

// One cell's value: the amount without its sign, the unit, " over" when it is more than
// half a unit below zero, " est." for an estimate.
struct RemainingValue {
    QString text;
    bool over = false;
};
RemainingValue remainingValue(double amount, const QString& unit, bool estimated = false);

class QLabel;

class RemainingGrid : public ResponsiveGrid {
    Q_OBJECT
public:
    // `waterText` is the water cell's line ("1.2 L to go", "Goal reached").
    RemainingGrid(const Remaining& remaining, double exerciseKcal, const QString& waterText, QWidget* parent = nullptr);

    // Shows other figures in the same cells.
    void setValues(const Remaining& remaining, double exerciseKcal, const QString& waterText);

private:
    struct Cell {
        QWidget* box;
        QString name;
        QLabel* value;
    };
    QList<Cell> cells_;
};

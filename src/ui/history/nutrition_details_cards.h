#pragma once
// The cards of the nutrition details for a range of days (both ends included): the range
// line, then the averages, the period's total, calories per day and the targets, or an
// empty card when no day of the range is logged. The cards are made once and show each
// new range or change of the state in place (a card a range does not need waits hidden):
// a long range changes only numbers and bars, and the texts that stay keep their measured
// sizes.

#include "ui/history/calorie_bars.h"

#include <QString>
#include <QWidget>

#include <vector>

class BarChart;
class MacroBar;
class NutritionTable;
class QLabel;
class QVBoxLayout;
class SectionCard;

class NutritionDetailsCards : public QWidget {
    Q_OBJECT
public:
    NutritionDetailsCards(const QString& from, const QString& to, QWidget* parent = nullptr);

    void setRange(const QString& from, const QString& to);
    // Polishes and lays out the cards the range in force hides, at the width they would get,
    // so that the first range to show them finds their fixed texts measured.
    void layOutHiddenAhead();

private:
    void refresh();
    // Calories per day, for a range of several days.
    void showCalories(CalorieBars bars, double target);

    QString from_;
    QString to_;
    QVBoxLayout* column_;
    QLabel* rangeLine_;
    SectionCard* emptyCard_;
    SectionCard* averageCard_;
    NutritionTable* averageTable_;
    SectionCard* totalCard_;
    NutritionTable* totalTable_;
    SectionCard* caloriesCard_;
    BarChart* caloriesChart_;
    SectionCard* targetsCard_;
    std::vector<MacroBar*> targetBars_;
    QLabel* note_;
};

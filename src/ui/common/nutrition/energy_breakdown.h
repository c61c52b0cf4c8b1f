#pragma once
// A small table of an energy estimate: body mass index with its range, basal metabolic
// rate, maintenance energy, and the goal's calorie target with its distance from
// maintenance. Each row is read by assistive technology as one text.

#include "domain/calc/energy_calculator.h"

#include <QString>
#include <QWidget>

#include <array>

struct EnergyRow {
    QString title;
    QString value;
    QString caption;
};

// "Below 18.5", "18.5–24.9", "25–29.9" or "30 or above".
QString bmiRangeText(double bmi);
// The four rows in screen order; `equation` names the BMR formula in its caption.
std::array<EnergyRow, 4> energyRows(const EnergyEstimate& estimate, Goal goal, const QString& equation);

class EnergyBreakdown : public QWidget {
    Q_OBJECT
public:
    EnergyBreakdown(const EnergyEstimate& estimate, Goal goal, const QString& equation, QWidget* parent = nullptr);
};

#pragma once
// The nutrition-facts table of a Nutrients value: twelve rows, unreported amounts shown as
// "Not reported" and totals that lacked some parts' figures marked "(incomplete)", with an
// optional sentence that explains how net carbohydrates were worked out.

#include "domain/nutrients.h"

#include <QString>
#include <QWidget>

#include <vector>

struct NutritionRow {
    QString label;
    QString value;
    bool indented = false;
};

std::vector<NutritionRow> nutritionRows(const Nutrients& n, SugarAlcoholPolicy policy);
QString netCarbsNote(const Nutrients& n, SugarAlcoholPolicy policy);

class QLabel;

class NutritionTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int indent = 16;

    NutritionTable(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol, bool showNote,
                   QWidget* parent = nullptr);

    // Shows other amounts in the same rows, so a view that follows a changing value keeps
    // its widgets (and their measured texts) rather than making a new table.
    void setNutrients(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol);

private:
    std::vector<QWidget*> rows_;
    QLabel* note_ = nullptr;
};

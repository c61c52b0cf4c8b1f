#pragma once
// Body weight typed in the profile's unit (kg or lb), reported in kg.

#include "core/units.h"

#include <QString>
#include <QWidget>

#include <optional>

class NumField;

class WeightField : public QWidget {
    Q_OBJECT
public:
    WeightField(const QString& label, std::optional<double> kg, UnitSystem units, const QString& caption = {},
                QWidget* parent = nullptr);

    // The caller's value and units, passed again on every refresh. The text is rewritten
    // from `kg` only when the units changed, so what the user is typing stays.
    void setMeasurement(std::optional<double> kg, UnitSystem units);

    UnitSystem units() const { return units_; }
    NumField* numField() const { return field_; }
    // Shows the field's message, as the form's Save does; true when valid.
    bool validate();

Q_SIGNALS:
    // Every edit: the typed weight in kg, or nothing when the field holds no number.
    void changed(std::optional<double> kg);

private:
    void showUnits(std::optional<double> kg);

    QString label_;
    UnitSystem units_;
    NumField* field_;
};

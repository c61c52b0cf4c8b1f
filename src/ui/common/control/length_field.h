#pragma once
// A body length such as the waist, typed in the profile's unit (cm or in), reported in cm.

#include "core/units.h"

#include <QString>
#include <QWidget>

#include <optional>

class NumField;

class LengthField : public QWidget {
    Q_OBJECT
public:
    LengthField(const QString& label, std::optional<double> cm, UnitSystem units, QWidget* parent = nullptr);

    // The caller's value and units, passed again on every refresh. A change of units
    // rewrites the text from `cm` (the old number under the new unit would be a wrong
    // length); otherwise what the user is typing stays.
    void setMeasurement(std::optional<double> cm, UnitSystem units);

    UnitSystem units() const { return units_; }
    NumField* numField() const { return field_; }
    bool validate();

Q_SIGNALS:
    // Every edit: the typed length in cm, or nothing when the field holds no number or one
    // past any body length (the field's message shows then). A length outside the field's
    // range but within that is passed on.
    void changed(std::optional<double> cm);

private:
    void showUnits(std::optional<double> cm);

    QString label_;
    UnitSystem units_;
    NumField* field_;
};

#pragma once
// What the measurement fields show and what they report: texts in the profile's unit
// system from a metric value, metric values from typed texts, and each field's limits.
// The caller always deals in kg and cm.

#include "core/units.h"

#include <QString>

#include <optional>

namespace MeasurementConversion {

// The text, unit and valid range of one number field.
struct FieldLimits {
    QString label; // empty: the caller's label
    QString suffix;
    double min = 0;
    double max = 0;
};

FieldLimits weightLimits(UnitSystem units);
FieldLimits lengthLimits(UnitSystem units);
FieldLimits heightCmLimits();
FieldLimits heightFeetLimits();
FieldLimits heightInchesLimits();

// "80" or "176.4" for 80 kg; empty without a (finite) value.
QString weightText(std::optional<double> kg, UnitSystem units);
std::optional<double> weightKg(const QString& text, UnitSystem units);

// cm, or inches in imperial; empty without a (finite) value.
QString lengthText(std::optional<double> cm, UnitSystem units);
// None for no number, and for one past any body length (NumberLimits::bodyLengthCm).
std::optional<double> lengthCm(const QString& text, UnitSystem units);

// The three texts of the height field: cm, whole feet, inches (to the nearest half inch).
struct HeightTexts {
    QString cm;
    QString feet;
    QString inches;
};
HeightTexts heightTexts(double cm);
std::optional<double> heightCm(const QString& cmText);
// Feet rounded to a whole number; empty inches count as 0; no feet, no height.
std::optional<double> heightCm(const QString& feetText, const QString& inchesText);

} // namespace MeasurementConversion

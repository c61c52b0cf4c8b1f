/*
 * Converts between the metric values that callers hold and the texts of the fields, both ways, and
 * supplies the unit and range of each field. Values are rounded when they become text, so a text
 * read back can differ slightly from the value it came from. Reading goes through parseNumber, so
 * a text that is no number gives no value instead of zero; inches are the exception.
 */
#include "ui/common/control/measurement_conversion.h"

#include "ui/common/control/parse_number.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace MeasurementConversion {

using namespace UnitConstants;

// The bounds are round numbers in each unit, not exact conversions: 66 lb is about 29.9 kg and 770
// lb about 349.3 kg.
FieldLimits weightLimits(UnitSystem units)
{
    if (units == UnitSystem::imperial)
        return {{}, QStringLiteral("lb"), 66, 770};
    return {{}, QStringLiteral("kg"), 30, 350};
}

FieldLimits lengthLimits(UnitSystem units)
{
    if (units == UnitSystem::imperial)
        return {{}, QStringLiteral("in"), 12, 100};
    return {{}, QStringLiteral("cm"), 30, 250};
}

FieldLimits heightCmLimits()
{
    return {QCoreApplication::translate("MeasurementConversion", "Height"), QStringLiteral("cm"), 100, 250};
}

FieldLimits heightFeetLimits()
{
    return {QCoreApplication::translate("MeasurementConversion", "Height"), QStringLiteral("ft"), 3, 8};
}

// The upper bound stays just under 12, where another foot would begin.
FieldLimits heightInchesLimits()
{
    return {QCoreApplication::translate("MeasurementConversion", "Inches"), QStringLiteral("in"), 0, 11.9};
}

namespace {

QString d1OrEmpty(std::optional<double> x)
{
    return x && std::isfinite(*x) ? Fmt::d1(*x) : QString();
}

// A typed number near the double's limit can overflow in the conversion; an infinite
// measurement would be stored as no number at all.
std::optional<double> finiteOrNone(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString weightText(std::optional<double> kg, UnitSystem units)
{
    if (kg && units == UnitSystem::imperial)
        return d1OrEmpty(*kg * lbPerKg);
    return d1OrEmpty(kg);
}

std::optional<double> weightKg(const QString& text, UnitSystem units)
{
    const std::optional<double> n = parseNumber(text);
    // Dividing by lbPerKg makes the number smaller, so a finite input stays finite and needs no
    // check afterwards.
    if (n && units == UnitSystem::imperial)
        return *n / lbPerKg;
    return n;
}

QString lengthText(std::optional<double> cm, UnitSystem units)
{
    if (cm && units == UnitSystem::imperial)
        return d1OrEmpty(*cm / cmPerInch);
    return d1OrEmpty(cm);
}

std::optional<double> lengthCm(const QString& text, UnitSystem units)
{
    std::optional<double> cm = parseNumber(text);
    if (cm && units == UnitSystem::imperial)
        *cm *= cmPerInch;
    // The range is tested after the conversion, in cm: 196 in is 497.84 cm and passes, 197 in is
    // 500.38 cm and gives none. A product that overflowed to infinity fails the same test.
    return cm && NumberLimits::bodyLengthCm.contains(*cm) ? cm : std::nullopt;
}

HeightTexts heightTexts(double cm)
{
    if (!std::isfinite(cm))
        return {};
    const auto [feet, inches] = Units::cmToFeetInches(cm);
    return {Fmt::d1(cm), QString::number(feet), Fmt::d1(inches)};
}

// Applies no range: "900" comes back as 900, and judging it is left to the field's limits.
std::optional<double> heightCm(const QString& cmText)
{
    return parseNumber(cmText);
}

std::optional<double> heightCm(const QString& feetText, const QString& inchesText)
{
    const std::optional<double> feet = parseNumber(feetText);
    if (!feet)
        return std::nullopt;
    // Whatever parseNumber rejects counts as 0 here, not only an empty text.
    const double inches = parseNumber(inchesText).value_or(0);
    // std::round goes half away from zero. The field's limit (8 ft) flags absurd values;
    // the clamp only keeps them from overflowing the whole number of feet.
    const double wholeFeet = std::clamp(std::round(*feet), -1e6, 1e6);
    // The feet are bounded by now but the inches are not: 1e308 of them would overflow to infinity
    // in cm.
    return finiteOrNone(Units::feetInchesToCm(int(wholeFeet), inches));
}

} // namespace MeasurementConversion

/*
 * Turns typed text into a finite double or into nothing: a pattern decides whether the form is
 * acceptable before the conversion runs, and parseNumberIn then adds a range test.
 */
#include "ui/common/control/parse_number.h"

#include <QRegularExpression>

#include <cmath>

std::optional<double> parseNumber(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString s = text->trimmed();
    // "1,234.5" becomes "1.234.5", whose second point the pattern refuses, while "2," becomes "2."
    // and reads as 2.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty())
        return std::nullopt;
    // ASCII digits only: \d would also take other scripts' digits, which no reader turns
    // into a value.
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!number.match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = s.toDouble(&ok);
    // "1e999" fits the pattern but is too large for a double.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseNumberIn(const std::optional<QString>& text, const NumberRange& range)
{
    const std::optional<double> value = parseNumber(text);
    return value && range.contains(*value) ? value : std::nullopt;
}

#pragma once
// Reads a decimal number as people type it. Surrounding white space is ignored and a comma
// is the decimal point ("2,5" is 2.5, "1,234" is 1.234). The rest must be an optional sign,
// digits with at most one decimal point, and an optional exponent; anything else ("1,2.5",
// "1 000", "inf", "nan", "0x1A") is no number. A value too large for a double is no
// number either: nothing downstream may see an infinity.

#include "ui/common/control/number_limits.h"

#include <QString>

#include <optional>

std::optional<double> parseNumber(const std::optional<QString>& text);
// The number of the text when it lies within `range` (number_limits.h), else none: a
// number past what it measures is taken as no number at all.
std::optional<double> parseNumberIn(const std::optional<QString>& text, const NumberRange& range);

// Typed text through parseNumber, the reader of every number field. Any text is an input:
// the answer is a finite number or nothing, and a number the program writes out again
// (shortest round-trip form) reads back as the same number.

#include "fuzz_support.h"
#include "ui/common/control/parse_number.h"

#include <QLocale>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<QString> text = fuzz::utf8(fuzz::bytes(data, size));
    if (!text)
        return 0;
    const std::optional<double> value = parseNumber(*text);
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        fuzz::broken("a number read is finite", *text);
    const QString written = QString::number(*value, 'g', QLocale::FloatingPointShortest);
    if (parseNumber(written) != value)
        fuzz::broken("a number written reads back as itself", *text + QStringLiteral(" -> ") + written);
    return 0;
}

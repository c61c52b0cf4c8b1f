#pragma once
// The fonts of the printable documents: the three Roboto faces shipped as resources.

#include <QString>

struct PdfTheme {
    QString family; // the font family that the regular, bold and italic faces share

    // Reads the three font files again for every document, so that a missing one fails the
    // document rather than falling back silently to a system font; throws std::runtime_error
    // naming the file. Each face is registered with the font database only once per process.
    static PdfTheme load();
};

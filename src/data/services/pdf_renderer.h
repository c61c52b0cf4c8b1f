#pragma once
// Lays a DocContent out as a paginated text document on US Letter (612 x 792 pt, 40 pt
// margins) and paints it page by page, with the content's footer on every page. The same
// painting serves the PDF file and a printer.

#include "data/services/report_model.h"

#include <QByteArray>

class QPagedPaintDevice;

class PdfRenderer {
public:
    static constexpr double pageWidthPt = 612;
    static constexpr double pageHeightPt = 792;
    static constexpr double marginPt = 40;
    // Kept free at the bottom of the text area for the footer line.
    static constexpr double footerBandPt = 20;

    // The PDF file of the content; throws std::runtime_error when a font asset is missing
    // or the writer cannot begin.
    static QByteArray toPdf(const DocContent& content);

    // Sets the device to US Letter portrait without page margins and paints every page;
    // gives the number of pages. Throws like toPdf.
    static int paint(const DocContent& content, QPagedPaintDevice& device);
};

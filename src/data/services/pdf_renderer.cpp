/*
 * Turns a DocContent into painted pages. The paint method sets the device to US Letter, feeds each
 * block to DocumentBuilder, which appends it to a QTextDocument, and then draws that document one
 * page-high slice at a time with the footer below. All blocks must be in before the pages are
 * counted, because the footer on page one already shows the total. Three units meet here: the
 * model's points, the 96-dpi pixels of text formats, and device units for the page size and
 * painting.
 */
#include "data/services/pdf_renderer.h"

#include "data/services/pdf_theme.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>
#include <stdexcept>

namespace {

const QColor brandGreen(0x14, 0x85, 0x3F);
const QColor smallPrintGrey(0x61, 0x61, 0x61);
const QColor headerFill(0xE8, 0xF3, 0xEC);
const QColor gridLine(0xCC, 0xD6, 0xD0);

constexpr double pointsPerMm = 72.0 / 25.4;
constexpr double tableFontPt = 10;
constexpr double gridPt = 0.5;
constexpr double cellPaddingPt = 5;
// A bullet item's text starts after the bullet's 5 mm inset, its 2 mm width and a 2 mm gap.
constexpr double bulletTextIndentPt = 9 * pointsPerMm;
constexpr double footerFontPt = 8;

QColor colourOf(DocTone tone)
{
    switch (tone) {
    case DocTone::brand:
        return brandGreen;
    case DocTone::grey:
        return smallPrintGrey;
    case DocTone::body:
        break;
    }
    return Qt::black;
}

QTextCharFormat charFormat(const QString& family, double size, bool bold, const QColor& colour)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    format.setForeground(colour);
    return format;
}

// The text layout scales every length of a format (margins, padding, borders, indents)
// from 96 dpi to the device, so lengths go in as 96-dpi pixels; the page size and painting
// are in the device's own units.
constexpr double formatUnitsPerPt = 96.0 / 72.0;

// Converts points for use in a text format: the 0.5 pt grid line becomes 0.667, and the 9 mm
// bullet indent (25.5 pt) becomes 34. Device coordinates must not go through it; they use paint's
// own factor.
double pt(double points)
{
    return points * formatUnitsPerPt;
}

// Builds the text document block by block from the model, whose lengths are points.
class DocumentBuilder {
public:
    DocumentBuilder(QTextDocument& doc, QString family) : cursor_(&doc), family_(std::move(family)) {}

    void add(const DocBlock& block)
    {
        switch (block.kind) {
        case DocBlock::Kind::space:
            // Spaces only accumulate here, so two in a row add up, and the next text or non-empty
            // table takes the sum. A space at the very end has no effect. The list is left open,
            // so bullets on both sides of a space stay in one list.
            pendingSpace_ += block.space;
            return;
        case DocBlock::Kind::table:
            addTable(block.rows);
            list_ = nullptr;
            return;
        case DocBlock::Kind::text:
            addText(block);
            list_ = nullptr;
            return;
        case DocBlock::Kind::bullet:
            addText(block);
            addToList();
            return;
        }
    }

private:
    // The document starts with one empty block, and a table leaves one after it; a block
    // that is still empty takes the next paragraph instead of leaving a blank line.
    void startBlock(const QTextBlockFormat& format, const QTextCharFormat& chars)
    {
        if (blockFree_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
        } else {
            cursor_.insertBlock(format, chars);
        }
        blockFree_ = false;
    }

    void addText(const DocBlock& block)
    {
        const DocTextStyle& s = block.style;
        QTextBlockFormat format;
        // Held-back space joins the style's own: 6 pt above plus a pending 10 pt gives a 16 pt
        // margin, 21.3 in format units.
        format.setTopMargin(pt(s.spaceAbove + takeSpace()));
        format.setBottomMargin(pt(s.spaceBelow));
        format.setAlignment(Qt::AlignLeft);
        const QTextCharFormat chars = charFormat(family_, s.size, s.bold, colourOf(s.tone));
        // Must run before startBlock, which clears blockFree_.
        if (blockFree_ && lastTable_) {
            // The layout drops the top margin of a block that follows a table, so the space
            // goes below the table instead.
            QTextTableFormat table = lastTable_->format();
            table.setBottomMargin(format.topMargin());
            lastTable_->setFormat(table);
            format.setTopMargin(0);
        }
        lastTable_ = nullptr;
        startBlock(format, chars);
        cursor_.insertText(block.text, chars);
    }

    void addToList()
    {
        // The block was inserted with a fresh format that belongs to no list, so each later bullet
        // has to be added to the open list by hand.
        if (list_) {
            list_->add(cursor_.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        // One indent step is as wide as the document's indent width, which paint sets from
        // bulletTextIndentPt.
        format.setIndent(1);
        list_ = cursor_.createList(format);
    }

    void addTable(const QList<QStringList>& rows)
    {
        // Returning before takeSpace keeps the pending space for whatever block comes next.
        if (rows.isEmpty())
            return;
        // The widest row sets the column count. With rows of 3 and 2 cells the table has 3
        // columns, and value(c) below gives an empty string for the missing cell.
        qsizetype columns = 0;
        for (const QStringList& row : rows)
            columns = std::max(columns, row.size());
        if (columns == 0)
            return;

        // The table goes after the current block; a block still free (the document's first,
        // or the one a previous table left) stays above it, so it is made as small as can be.
        if (blockFree_) {
            QTextBlockFormat free;
            free.setLineHeight(0, QTextBlockFormat::FixedHeight);
            cursor_.setBlockFormat(free);
            cursor_.setBlockCharFormat(charFormat(family_, 1, false, Qt::black));
        }

        QTextTableFormat format;
        format.setBorder(pt(gridPt));
        format.setBorderBrush(gridLine);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(pt(cellPaddingPt));
        // Sets all four margins, so it has to come before the top margin or it would wipe out the
        // space just taken.
        format.setMargin(0);
        format.setTopMargin(pt(takeSpace()));
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // The layout repeats the header row at the top of each page the table runs on to.
        format.setHeaderRowCount(1);
        format.setAlignment(Qt::AlignLeft);

        QTextTable* table = cursor_.insertTable(int(rows.size()), int(columns), format);
        for (int r = 0; r < rows.size(); ++r) {
            const bool header = r == 0;
            const QTextCharFormat chars = charFormat(family_, tableFontPt, header, Qt::black);
            for (int c = 0; c < columns; ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(pt(gridPt));
                cellFormat.setBorderBrush(gridLine);
                cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                if (header)
                    cellFormat.setBackground(headerFill);
                cell.setFormat(cellFormat);

                // The cell's own format lives in the char format of the cell's first block,
                // so that block's char format must be left alone.
                QTextCursor inCell = cell.firstCursorPosition();
                QTextBlockFormat cellBlock;
                cellBlock.setAlignment(header ? Qt::AlignHCenter : Qt::AlignLeft);
                inCell.setBlockFormat(cellBlock);
                inCell.insertText(rows[r].value(c), chars);
            }
        }
        // Inserting the table left the cursor inside it; without this move the following blocks
        // would land in a cell.
        cursor_.movePosition(QTextCursor::End);
        blockFree_ = true;
        lastTable_ = table;
    }

    double takeSpace()
    {
        const double space = pendingSpace_;
        pendingSpace_ = 0;
        return space;
    }

    QTextCursor cursor_;
    QString family_;
    // In points; reset to zero once a block has used it, so that no space is applied twice.
    double pendingSpace_ = 0;
    // True while the cursor stands in an empty block that the next paragraph may take over: at the
    // start and right after a table.
    bool blockFree_ = true;
    // The list that the next bullet joins; null after a text or table block, so that a later
    // bullet opens a new one.
    QTextList* list_ = nullptr;
    QTextTable* lastTable_ = nullptr; // the table just added, while nothing follows it
};

// Full-page mode puts the painter's origin at the paper's corner. The 40 pt margins are therefore
// added by paint itself, and a margin here would not shift anything.
QPageLayout letterLayout()
{
    QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

int PdfRenderer::paint(const DocContent& content, QPagedPaintDevice& device)
{
    const PdfTheme theme = PdfTheme::load();
    if (!device.setPageLayout(letterLayout()))
        throw std::runtime_error(
            QCoreApplication::translate("PdfRenderer", "The page layout could not be set to US Letter").toStdString());

    // Device units per point: at 600 dpi, 8.33. The body is 532 pt wide and 712 pt high, or 692 pt
    // when a footer takes its band.
    const double unit = device.logicalDpiY() / 72.0;
    const bool hasFooter = !content.footerPrefix.isEmpty();
    const double bodyWidth = (pageWidthPt - 2 * marginPt) * unit;
    const double bodyHeight = (pageHeightPt - 2 * marginPt - (hasFooter ? footerBandPt : 0)) * unit;

    QTextDocument doc;
    // Makes the layout measure in the device's resolution, to match the page size given below in
    // device units.
    doc.documentLayout()->setPaintDevice(&device);
    // The painter is moved by the page margin already, so the document must not add one of its
    // own.
    doc.setDocumentMargin(0);
    doc.setIndentWidth(pt(bulletTextIndentPt));
    QFont base(theme.family);
    base.setPointSizeF(12);
    base.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(base);
    QTextOption option = doc.defaultTextOption();
    option.setUseDesignMetrics(true);
    doc.setDefaultTextOption(option);
    doc.setPageSize(QSizeF(bodyWidth, bodyHeight));

    DocumentBuilder builder(doc, theme.family);
    for (const DocBlock& block : content.blocks)
        builder.add(block);

    const int pages = doc.pageCount();
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(
            QCoreApplication::translate("PdfRenderer", "The document could not be painted").toStdString());

    QFont footerFont(theme.family);
    footerFont.setPointSizeF(footerFontPt);
    // Starts at 732 pt, exactly where the body ends (40 + 692), and reaches down to the bottom
    // margin at 752 pt.
    const QRectF footerRect(marginPt * unit, (pageHeightPt - marginPt - footerBandPt) * unit, bodyWidth,
                            footerBandPt * unit);
    for (int page = 0; page < pages; ++page) {
        // Beginning the painter opened the first page, so only later pages are asked for.
        if (page > 0 && !device.newPage())
            throw std::runtime_error(
                QCoreApplication::translate("PdfRenderer", "A new page could not be started").toStdString());
        painter.save();
        // Shifts the document up so that this page's slice starts at the top margin: for the
        // second page with a footer, 40 - 692 = -652 pt, which brings document height 692 to 40.
        // The rectangle passed to drawContents clips off the neighbouring pages.
        painter.translate(marginPt * unit, marginPt * unit - page * bodyHeight);
        doc.drawContents(&painter, QRectF(0, page * bodyHeight, bodyWidth, bodyHeight));
        // The footer is placed in page coordinates, so the shift has to be undone first.
        painter.restore();
        if (hasFooter) {
            painter.setFont(footerFont);
            painter.setPen(smallPrintGrey);
            // All three values go into a single arg call, so a percent sign and digit inside the
            // prefix is not taken for a placeholder.
            painter.drawText(footerRect, Qt::AlignHCenter | Qt::AlignBottom,
                             QCoreApplication::translate("PdfRenderer", "%1Page %2 of %3",
                                                         "the footer's text, which ends in a space, then the page")
                                 .arg(content.footerPrefix, QString::number(page + 1), QString::number(pages)));
        }
    }
    painter.end();
    return pages;
}

QByteArray PdfRenderer::toPdf(const DocContent& content)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer only borrows the buffer; the inner scope ends it before the bytes are taken.
        QPdfWriter writer(&buffer);
        paint(content, writer);
    }
    return buffer.data();
}

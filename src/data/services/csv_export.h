#pragma once
// The four CSV exports and the CSV text they are written in: comma-separated, rows joined
// with CR LF and no line end after the last, a cell quoted only when it holds a double
// quote, a comma, a CR or an LF (an inner quote doubled). Numbers use a point and no
// grouping; weights and lengths are always kg and cm. The exports only read the state.
//
// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" (and, in some, a tab or a
// carriage return) as a formula, and names come from the user and the barcode database: a
// text cell that starts so is written with a "'" in front, which spreadsheets take as the mark
// of a text and do not show. Numbers the export formats itself are written as they are, so
// that -2 stays a number.

#include <QList>
#include <QString>
#include <QStringList>

struct StateData;

namespace CsvExport {

// The kinds, as they appear in the default file names.
inline const QString foodDiaryKind = QStringLiteral("food-diary");
inline const QString weightHistoryKind = QStringLiteral("weight-history");
inline const QString exerciseHistoryKind = QStringLiteral("exercise-history");
inline const QString checkInHistoryKind = QStringLiteral("check-in-history");

// One cell: a text (a name, note, unit, label or heading), or a number that the export
// formatted itself. An absent value is the empty text.
struct Cell {
    Cell(const QString& text) : value(text) {}
    Cell(const char* text) : value(QString::fromUtf8(text)) {}
    static Cell number(const QString& formatted)
    {
        Cell cell(formatted);
        cell.isNumber = true;
        return cell;
    }

    QString value;
    bool isNumber = false;
};
using Row = QList<Cell>;

QString csvCell(const Cell& cell);
QString csv(const QList<Row>& rows);

// Each export is its header row and then one row per record; an empty list gives the header alone.
QString diaryCsv(const StateData& state);    // entries by day key
QString weightCsv(const StateData& state);   // weights in list order
QString exerciseCsv(const StateData& state); // sessions by day key
QString checkInCsv(const StateData& state);  // check-ins in list order

} // namespace CsvExport

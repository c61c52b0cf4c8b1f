#pragma once
// The four CSV exports and the CSV text they are written in: comma-separated, rows joined
// with CR LF and no line end after the last, a cell quoted only when it holds a double
// quote, a comma, a CR or an LF (an inner quote doubled). Numbers use a point and no
// grouping; weights and lengths are always kg and cm. The exports only read the state.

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

// One row's cells as texts; an absent value is the empty text.
using Row = QStringList;

QString csvCell(const QString& value);
QString csv(const QList<Row>& rows);

// Each export is its header row and then one row per record; an empty list gives the header alone.
QString diaryCsv(const StateData& state);    // entries by day key
QString weightCsv(const StateData& state);   // weights in list order
QString exerciseCsv(const StateData& state); // sessions by day key
QString checkInCsv(const StateData& state);  // check-ins in list order

} // namespace CsvExport

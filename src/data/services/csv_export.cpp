/*
 * Turns the state's record lists into CSV text. Each export builds a header row and one row per
 * record; the number helpers mark their cells as numbers, while plain strings become text cells
 * through Cell's implicit constructors. csv then joins what csvCell makes of each cell, and the
 * mark set while building decides there whether the formula guard applies.
 */
#include "data/services/csv_export.h"

#include "core/units.h"
#include "data/app_state/state_data.h"

#include <algorithm>

namespace CsvExport {
namespace {

// The number formats of the columns.
Cell d1(double x)
{
    return Cell::number(Fmt::d1(x));
}

Cell d2(double x)
{
    return Cell::number(Fmt::d2(x));
}

// "whole": rounded half away from zero, as an integer.
Cell whole(double x)
{
    return Cell::number(Fmt::g(x));
}

// An absent value becomes an empty cell, so that it cannot be taken for a measured 0.
Cell optionalD1(const std::optional<double>& x)
{
    return Cell::number(x ? Fmt::d1(*x) : QString());
}

// Where a spreadsheet would read a text as a formula.
bool startsAsFormula(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text.front());
}

// A copy ordered by day key alone; records of one day keep no particular order.
template <typename T>
SharedList<T> byDay(SharedList<T> records)
{
    // Being stable, the sort leaves records of one day in the order the list had them.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->date < b->date; });
    return records;
}

} // namespace

QString csvCell(const Cell& cell)
{
    // The guard comes before the quoting, so the apostrophe ends up inside the quotes: the text
    // =A1,B2 becomes "'=A1,B2". A number cell of -2 passes unchanged.
    const QString value = !cell.isNumber && startsAsFormula(cell.value) ? QLatin1Char('\'') + cell.value : cell.value;
    static const QString special = QStringLiteral("\",\r\n");
    const bool quote = std::any_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); });
    if (!quote)
        return value;
    QString inner = value;
    // Inner quotes are doubled before the outer pair is added, which must stay single: 5" roll
    // becomes "5"" roll".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString csv(const QList<Row>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const Row& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const Cell& cell : row)
            cells.append(csvCell(cell));
        lines.append(cells.join(QLatin1Char(',')));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString diaryCsv(const StateData& state)
{
    // Headings and cells are matched by position alone, here and in the other exports: a column
    // added to one row needs the same place in the other.
    QList<Row> rows{{"Date", "Meal", "Item", "Quantity", "Unit", "Calories (kcal)", "Protein (g)", "Fat (g)",
                     "Total carbs (g)", "Fibre (g)", "Net carbs (g)", "Source"}};
    // The profile's present policy applies to every entry, so changing it also changes the net
    // carbs exported for past days.
    const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
    for (const auto& e : byDay(state.entries)) {
        const Nutrients n = e->nutrients();
        rows.append({e->date, label(e->meal), e->name, d2(e->quantity), e->unit, whole(n.kcal()), d1(n.protein()),
                     d1(n.fat()), d1(n.carbs()), d1(n.fibre()), d1(n.netCarbs(policy)), label(e->source)});
    }
    return csv(rows);
}

QString weightCsv(const StateData& state)
{
    QList<Row> rows{{"Date", "Weight (kg)", "Weight (lb)", "Waist (cm)", "Body fat (%)", "Notes"}};
    for (const auto& w : state.weights) {
        // Pounds are worked out from the stored kilograms, not from the rounded figure in the
        // column before, so the two columns may differ slightly when converted by hand.
        rows.append({w->date, d1(w->kg), d1(w->kg * UnitConstants::lbPerKg), optionalD1(w->waist),
                     optionalD1(w->bodyFat), w->notes.value_or(QString())});
    }
    return csv(rows);
}

QString exerciseCsv(const StateData& state)
{
    QList<Row> rows{{"Date", "Exercise", "Minutes", "Distance (km)", "Intensity", "Average heart rate",
                     "Estimated energy (kcal)", "Notes"}};
    for (const auto& e : byDay(state.exercise)) {
        // Absent distance, heart rate and notes still take up a cell each, which keeps the later
        // columns under their headings.
        rows.append({e->date, e->type, d1(e->minutes), optionalD1(e->km), label(e->intensity),
                     Cell::number(e->heartRate ? QString::number(*e->heartRate) : QString()), whole(e->kcal),
                     e->notes.value_or(QString())});
    }
    return csv(rows);
}

QString checkInCsv(const StateData& state)
{
    QList<Row> rows{{"Date", "Weight (kg)", "Activity", "Goal", "Decision", "Calories before", "Calories suggested",
                     "Calories after", "Protein after (g)", "Fat after (g)", "Net carbs after (g)", "Reasons"}};
    for (const auto& c : state.checkIns) {
        // Calories are written at all three stages, the other nutrients only as they stand after
        // the decision. The reasons share one cell, joined by spaces; csvCell quotes it if a
        // reason holds a comma.
        rows.append({c->date, d1(c->kg), label(c->activity), label(c->goal), label(c->decision), whole(c->before.kcal),
                     whole(c->suggested.kcal), whole(c->after.kcal), whole(c->after.protein), whole(c->after.fat),
                     whole(c->after.netCarbs), c->reasons.join(QLatin1Char(' '))});
    }
    return csv(rows);
}

} // namespace CsvExport

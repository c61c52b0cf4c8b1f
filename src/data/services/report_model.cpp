/*
 * Builds what the printable documents and the shared recipe text say. Each builder appends blocks
 * or lines in reading order, so the order of the calls is the order of the output. The file-local
 * helpers turn figures into formatted, translated cells, and the DocBlock factories set a kind
 * together with the fields that kind uses. The summary draws on the app state over a range of
 * days, while the recipe card and the share text both take their ingredient lines from
 * RecipeScaler, so the same servings give the same amounts in both.
 */
#include "data/services/report_model.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "domain/models/check_in.h"
#include "domain/models/recipe.h"
#include "domain/recipe_scaler/recipe_scaler.h"

#include <algorithm>
#include <stdexcept>

namespace {

// An inch is 72 points or 25.4 mm, which makes about 2.835 points per mm; the 2 mm under an
// ingredient bullet come to about 5.67 pt.
constexpr double reportPointsPerMm = 72.0 / 25.4;
// Limits the data rows only: with its header row the check-in table has at most 13 rows.
constexpr int checkInRows = 12;

// The spaces belong to the separator, so joined parts need no padding, and a line with a single
// part shows no dot.
const QString middleDot = QStringLiteral(" \u00B7 ");

// A free function has no translation context of its own; going through ReportModel::tr keeps its
// texts in the same context as the rest of the report.
QString kcalText(double kcal)
{
    return ReportModel::tr("%1 kcal").arg(Fmt::thousands(kcal));
}

QString gramsText(double grams)
{
    return ReportModel::tr("%1 g").arg(Fmt::g(grams));
}

// Three or more weighings can fall in the period; the line names the first and the last.
std::optional<QString> periodWeightsLine(const AppState& state, const QString& from, const QString& to)
{
    // Both ends of the period count. Dates are compared directly with the bounds, and nothing is
    // sorted here, so "first" and "last" follow the order of state.weights.
    SharedList<WeightEntry> inPeriod;
    for (const auto& entry : state.weights)
        if (entry->date >= from && entry->date <= to)
            inPeriod.append(entry);
    // A single weighing shows no change, so the caller gets nothing and leaves the paragraph out.
    if (inPeriod.size() < 2)
        return std::nullopt;
    const UnitSystem units = state.profile.units;
    const WeightEntry& first = *inPeriod.first();
    const WeightEntry& last = *inPeriod.last();
    // One arg call with all four texts fills the markers in a single pass, so a percent sign
    // inside an inserted text is not taken for a marker.
    return ReportModel::tr("In this period: %1 on %2 to %3 on %4.")
        .arg(Fmt::weight(units, first.kg), Day::shortText(first.date), Fmt::weight(units, last.kg),
             Day::shortText(last.date));
}

QList<QStringList> nutritionRows(const Nutrients& avg, const Targets& target, SugarAlcoholPolicy policy)
{
    // Each row needs three cells to match the header. The policy affects only the averaged net
    // carbohydrates; the target figure is taken as stored.
    return {
        {ReportModel::tr("Nutrient"), ReportModel::tr("Average"), ReportModel::tr("Target")},
        {ReportModel::tr("Calories"), kcalText(avg.kcal()), kcalText(target.kcal)},
        {ReportModel::tr("Protein"), gramsText(avg.protein()), gramsText(target.protein)},
        {ReportModel::tr("Fat"), gramsText(avg.fat()), gramsText(target.fat)},
        {ReportModel::tr("Total carbohydrates"), gramsText(avg.carbs()), gramsText(target.carbs)},
        {ReportModel::tr("Fibre"), gramsText(avg.fibre()), gramsText(target.fibre)},
        {ReportModel::tr("Net carbohydrates"), gramsText(avg.netCarbs(policy)), gramsText(target.netCarbs)},
    };
}

// The list is taken by value because it is sorted here. Check-ins of the same day keep their
// relative order, as the sort is stable.
QList<QStringList> checkInRowsNewestFirst(SharedList<CheckIn> checkIns, UnitSystem units)
{
    // The list is kept by day; sorting again costs little and keeps "newest" true for a
    // list that was put together out of order.
    std::stable_sort(checkIns.begin(), checkIns.end(),
                     [](const Shared<CheckIn>& a, const Shared<CheckIn>& b) { return a->date > b->date; });
    QList<QStringList> rows{
        {ReportModel::tr("Date"), ReportModel::tr("Weight"), ReportModel::tr("Outcome"), ReportModel::tr("Calories")}};
    // The cut must follow the sort: of 15 check-ins the 12 newest remain, whereas cutting a list
    // kept by day first would keep the oldest.
    for (const Shared<CheckIn>& c : checkIns.mid(0, checkInRows))
        rows.append({Day::withYear(c->date), Fmt::weight(units, c->kg), label(c->decision), kcalText(c->after.kcal)});
    return rows;
}

} // namespace

DocBlock DocBlock::paragraph(const QString& text, DocTextStyle style)
{
    DocBlock block;
    block.kind = Kind::text;
    block.text = text;
    block.style = style;
    return block;
}

DocBlock DocBlock::heading(const QString& text)
{
    return paragraph(text, {.size = 14, .bold = true, .tone = DocTone::brand, .spaceAbove = 14, .spaceBelow = 6});
}

DocBlock DocBlock::bullet(const QString& text, DocTextStyle style)
{
    // Built as a paragraph and then given another kind, so text and style are filled in one place.
    DocBlock block = paragraph(text, style);
    block.kind = Kind::bullet;
    return block;
}

DocBlock DocBlock::table(QList<QStringList> rows)
{
    DocBlock block;
    block.kind = Kind::table;
    block.rows = std::move(rows);
    return block;
}

DocBlock DocBlock::gap(double points)
{
    DocBlock block;
    block.kind = Kind::space;
    block.space = points;
    return block;
}

QStringList DocContent::texts() const
{
    // Positions here are not block positions: a table of two rows with four cells adds eight
    // entries, and a gap adds none.
    QStringList out;
    for (const DocBlock& block : blocks) {
        if (block.kind == DocBlock::Kind::table) {
            for (const QStringList& row : block.rows)
                out.append(row);
        } else if (block.kind != DocBlock::Kind::space) {
            out.append(block.text);
        }
    }
    return out;
}

QString ReportModel::reportTitle(int days)
{
    // Seven days still count as weekly and eight already as monthly. There is no lower limit here;
    // summary checks that itself.
    return days <= 7 ? tr("Weekly Nutrition Report") : tr("Monthly Progress Report");
}

DocContent ReportModel::summary(AppState& state, int days)
{
    // Checked before any date is worked out: with 0 days the range would start tomorrow and end
    // today.
    if (days < 1)
        throw std::invalid_argument("a summary report covers at least one day");
    const QString today = state.today();
    // Today is one of the days, hence 1 - days: for 7 the range starts six days back, and for 1 it
    // is today alone.
    const QString from = Day::addDays(today, 1 - days);
    const RangeStats stats = state.stats(from, today);
    const Targets target = state.targets();
    const Profile& profile = state.profile;
    const UnitSystem units = profile.units;

    DocContent doc;
    // The trailing space separates this text from the page count that follows it.
    doc.footerPrefix = tr("Tandelo \u2014 values are estimates, not medical advice. ");
    auto& b = doc.blocks;
    b.append(DocBlock::paragraph(QStringLiteral("Tandelo"), {.size = 22, .bold = true, .tone = DocTone::brand}));
    b.append(DocBlock::paragraph(
        tr("%1 \u2014 %2 to %3").arg(reportTitle(days), Day::withYear(from), Day::withYear(today))));
    if (!profile.firstName.isEmpty())
        b.append(DocBlock::paragraph(tr("Prepared for %1").arg(profile.firstName)));

    b.append(DocBlock::heading(tr("Weight")));
    // These figures come from the profile and span the whole time since the start, unlike the
    // period line below. The change is current minus start, so going from 80 to 76 kg gives -4.
    b.append(DocBlock::table({
        {tr("Starting"), tr("Current"), tr("Goal"), tr("Change since start")},
        {Fmt::weight(units, profile.startWeightKg), Fmt::weight(units, profile.currentWeightKg),
         Fmt::weight(units, profile.goalWeightKg),
         Fmt::weightDelta(units, profile.currentWeightKg - profile.startWeightKg)},
    }));
    if (const auto line = periodWeightsLine(state, from, today))
        b.append(DocBlock::paragraph(*line, {.size = 10, .spaceAbove = 4}));

    b.append(
        DocBlock::heading(tr("Average daily nutrition (%1 of %2 days logged)").arg(stats.loggedDays).arg(stats.days)));
    b.append(DocBlock::table(nutritionRows(stats.avg, target, profile.sugarAlcohol)));

    b.append(DocBlock::heading(tr("Activity and hydration")));
    // An average of exactly 0 is shown as "Not logged" rather than as an amount of water.
    b.append(DocBlock::table({
        {tr("Exercise sessions"), tr("Exercise minutes"), tr("Estimated energy"), tr("Average water")},
        {QString::number(stats.exerciseSessions), Fmt::minutes(stats.exerciseMinutes), kcalText(stats.exerciseKcal),
         stats.avgWater == 0 ? tr("Not logged") : Fmt::water(units, stats.avgWater)},
    }));

    // The check-ins are not limited to the report's period. With none at all, the heading is
    // dropped along with the table.
    if (!state.checkIns.isEmpty()) {
        b.append(DocBlock::heading(tr("Progress check-ins")));
        b.append(DocBlock::table(checkInRowsNewestFirst(state.checkIns, units)));
    }

    b.append(DocBlock::gap(16));
    b.append(DocBlock::paragraph(tr("Calorie requirements and exercise energy are estimates. "
                                    "Averages use only days with at least one logged item."),
                                 {.size = 9, .tone = DocTone::grey}));
    return doc;
}

DocContent ReportModel::recipeCard(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    DocContent doc;
    auto& b = doc.blocks;
    b.append(DocBlock::paragraph(recipe.name, {.size = 20, .bold = true, .tone = DocTone::brand}));
    b.append(DocBlock::gap(4));

    // Only exactly 1 takes the singular; 0.5 and 1.5 read as "servings".
    QStringList servingsLine{(servings == 1 ? tr("%1 serving") : tr("%1 servings")).arg(Fmt::d1(servings))};
    if (recipe.prep)
        servingsLine << tr("Prep %1").arg(Fmt::minutes(*recipe.prep));
    if (recipe.cook)
        servingsLine << tr("Cook %1").arg(Fmt::minutes(*recipe.cook));
    if (recipe.total)
        servingsLine << tr("Total %1").arg(Fmt::minutes(*recipe.total));
    b.append(DocBlock::paragraph(servingsLine.join(middleDot), {.size = 11}));

    b.append(DocBlock::heading(tr("Ingredients")));
    for (const IngredientLine& line : RecipeScaler::scaledIngredients(recipe, servings)) {
        if (line.isHeading)
            b.append(DocBlock::paragraph(line.text, {.bold = true, .spaceAbove = 6, .spaceBelow = 2}));
        else
            b.append(DocBlock::bullet(line.text, {.size = 11, .spaceBelow = 2 * reportPointsPerMm}));
    }

    b.append(DocBlock::heading(tr("Directions")));
    // Steps are numbered from 1. Number and step go into one arg call, so a "%1" written in a step
    // stays as it is.
    for (qsizetype i = 0; i < recipe.steps.size(); ++i)
        b.append(DocBlock::paragraph(tr("%1. %2", "a numbered step").arg(QString::number(i + 1), recipe.steps[i]),
                                     {.size = 11, .spaceBelow = 6}));

    // These figures are per serving and are not multiplied by servings; another number of servings
    // changes only the servings line and the ingredients.
    const Nutrients& n = recipe.nutrients;
    b.append(DocBlock::heading(tr("Nutrition per serving (%1)").arg(label(recipe.source).toLower())));
    b.append(DocBlock::table({
        {tr("Calories"), tr("Protein"), tr("Fat"), tr("Total carbs"), tr("Fibre"), tr("Net carbs")},
        {kcalText(n.kcal()), gramsText(n.protein()), gramsText(n.fat()), gramsText(n.carbs()), gramsText(n.fibre()),
         gramsText(n.netCarbs(policy))},
    }));

    if (recipe.url)
        b.append(DocBlock::paragraph(tr("Source: %1").arg(*recipe.url),
                                     {.size = 9, .tone = DocTone::grey, .spaceAbove = 10}));
    return doc;
}

QString ReportModel::recipeText(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    QStringList lines{recipe.name};
    QStringList serves{tr("Serves %1").arg(Fmt::d1(servings))};
    if (recipe.total)
        serves << Fmt::minutes(*recipe.total);
    // An empty entry becomes a blank line once the lines are joined.
    lines << serves.join(middleDot) << QString() << tr("INGREDIENTS");
    // A heading brings its own blank line, so one that opens the list also stands apart from the
    // "INGREDIENTS" title.
    for (const IngredientLine& line : RecipeScaler::scaledIngredients(recipe, servings)) {
        if (line.isHeading)
            lines << QString() << tr("%1:", "an ingredients heading").arg(line.text);
        else
            lines << QStringLiteral("\u2022 ") + line.text;
    }
    lines << QString() << tr("DIRECTIONS");
    for (qsizetype i = 0; i < recipe.steps.size(); ++i)
        lines << tr("%1. %2", "a numbered step").arg(QString::number(i + 1), recipe.steps[i]);
    const Nutrients& n = recipe.nutrients;
    lines << QString()
          << tr("Per serving: %1 \u00B7 protein %2 \u00B7 fat %3 \u00B7 net carbs %4")
                 .arg(kcalText(n.kcal()), gramsText(n.protein()), gramsText(n.fat()), gramsText(n.netCarbs(policy)));
    if (recipe.url)
        lines << tr("Source: %1").arg(*recipe.url);
    lines << tr("Shared from Tandelo");
    // join puts a line feed only between entries; the one added here ends the last line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

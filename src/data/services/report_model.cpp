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

constexpr double reportPointsPerMm = 72.0 / 25.4;
constexpr int checkInRows = 12;

const QString emDash = QStringLiteral(" \u2014 ");
const QString middleDot = QStringLiteral(" \u00B7 ");

QString kcalText(double kcal)
{
    return Fmt::thousands(kcal) + QStringLiteral(" kcal");
}

QString gramsText(double grams)
{
    return Fmt::g(grams) + QStringLiteral(" g");
}

// Three or more weighings can fall in the period; the line names the first and the last.
std::optional<QString> periodWeightsLine(const AppState& state, const QString& from, const QString& to)
{
    SharedList<WeightEntry> inPeriod;
    for (const auto& entry : state.weights)
        if (entry->date >= from && entry->date <= to)
            inPeriod.append(entry);
    if (inPeriod.size() < 2)
        return std::nullopt;
    const UnitSystem units = state.profile.units;
    const WeightEntry& first = *inPeriod.first();
    const WeightEntry& last = *inPeriod.last();
    return QStringLiteral("In this period: ") + Fmt::weight(units, first.kg) + QStringLiteral(" on ") +
           Day::shortText(first.date) + QStringLiteral(" to ") + Fmt::weight(units, last.kg) + QStringLiteral(" on ") +
           Day::shortText(last.date) + QStringLiteral(".");
}

QList<QStringList> nutritionRows(const Nutrients& avg, const Targets& target, SugarAlcoholPolicy policy)
{
    return {
        {QStringLiteral("Nutrient"), QStringLiteral("Average"), QStringLiteral("Target")},
        {QStringLiteral("Calories"), kcalText(avg.kcal()), kcalText(target.kcal)},
        {QStringLiteral("Protein"), gramsText(avg.protein()), gramsText(target.protein)},
        {QStringLiteral("Fat"), gramsText(avg.fat()), gramsText(target.fat)},
        {QStringLiteral("Total carbohydrates"), gramsText(avg.carbs()), gramsText(target.carbs)},
        {QStringLiteral("Fibre"), gramsText(avg.fibre()), gramsText(target.fibre)},
        {QStringLiteral("Net carbohydrates"), gramsText(avg.netCarbs(policy)), gramsText(target.netCarbs)},
    };
}

QList<QStringList> checkInRowsNewestFirst(SharedList<CheckIn> checkIns, UnitSystem units)
{
    // The list is kept by day; sorting again costs little and keeps "newest" true for a
    // list that was put together out of order.
    std::stable_sort(checkIns.begin(), checkIns.end(),
                     [](const Shared<CheckIn>& a, const Shared<CheckIn>& b) { return a->date > b->date; });
    QList<QStringList> rows{
        {QStringLiteral("Date"), QStringLiteral("Weight"), QStringLiteral("Outcome"), QStringLiteral("Calories")}};
    for (const Shared<CheckIn>& c : checkIns.mid(0, checkInRows))
        rows.append({Day::withYear(c->date), Fmt::weight(units, c->kg), label(c->decision), kcalText(c->after.kcal)});
    return rows;
}

QList<IngredientLine> scaledLines(const Recipe& recipe, double servings)
{
    return RecipeScaler::scale(recipe.ingredients, RecipeScaler::factorFor(recipe, servings));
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
    return days <= 7 ? QStringLiteral("Weekly Nutrition Report") : QStringLiteral("Monthly Progress Report");
}

DocContent ReportModel::summary(AppState& state, int days)
{
    if (days < 1)
        throw std::invalid_argument("a summary report covers at least one day");
    const QString today = state.today();
    const QString from = Day::addDays(today, 1 - days);
    const RangeStats stats = state.stats(from, today);
    const Targets target = state.targets();
    const Profile& profile = state.profile;
    const UnitSystem units = profile.units;

    DocContent doc;
    doc.footerPrefix = QStringLiteral("Tandelo \u2014 values are estimates, not medical advice. ");
    auto& b = doc.blocks;
    b.append(DocBlock::paragraph(QStringLiteral("Tandelo"), {.size = 22, .bold = true, .tone = DocTone::brand}));
    b.append(DocBlock::paragraph(reportTitle(days) + emDash + Day::withYear(from) + QStringLiteral(" to ") +
                                 Day::withYear(today)));
    if (!profile.firstName.isEmpty())
        b.append(DocBlock::paragraph(QStringLiteral("Prepared for ") + profile.firstName));

    b.append(DocBlock::heading(QStringLiteral("Weight")));
    b.append(DocBlock::table({
        {QStringLiteral("Starting"), QStringLiteral("Current"), QStringLiteral("Goal"),
         QStringLiteral("Change since start")},
        {Fmt::weight(units, profile.startWeightKg), Fmt::weight(units, profile.currentWeightKg),
         Fmt::weight(units, profile.goalWeightKg),
         Fmt::weightDelta(units, profile.currentWeightKg - profile.startWeightKg)},
    }));
    if (const auto line = periodWeightsLine(state, from, today))
        b.append(DocBlock::paragraph(*line, {.size = 10, .spaceAbove = 4}));

    b.append(DocBlock::heading(
        QStringLiteral("Average daily nutrition (%1 of %2 days logged)").arg(stats.loggedDays).arg(stats.days)));
    b.append(DocBlock::table(nutritionRows(stats.avg, target, profile.sugarAlcohol)));

    b.append(DocBlock::heading(QStringLiteral("Activity and hydration")));
    b.append(DocBlock::table({
        {QStringLiteral("Exercise sessions"), QStringLiteral("Exercise minutes"), QStringLiteral("Estimated energy"),
         QStringLiteral("Average water")},
        {QString::number(stats.exerciseSessions), Fmt::minutes(stats.exerciseMinutes), kcalText(stats.exerciseKcal),
         stats.avgWater == 0 ? QStringLiteral("Not logged") : Fmt::water(units, stats.avgWater)},
    }));

    if (!state.checkIns.isEmpty()) {
        b.append(DocBlock::heading(QStringLiteral("Progress check-ins")));
        b.append(DocBlock::table(checkInRowsNewestFirst(state.checkIns, units)));
    }

    b.append(DocBlock::gap(16));
    b.append(DocBlock::paragraph(QStringLiteral("Calorie requirements and exercise energy are estimates. "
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

    QString servingsLine =
        Fmt::d1(servings) + QStringLiteral(" serving") + (servings == 1 ? QString() : QStringLiteral("s"));
    if (recipe.prep)
        servingsLine += middleDot + QStringLiteral("Prep ") + Fmt::minutes(*recipe.prep);
    if (recipe.cook)
        servingsLine += middleDot + QStringLiteral("Cook ") + Fmt::minutes(*recipe.cook);
    if (recipe.total)
        servingsLine += middleDot + QStringLiteral("Total ") + Fmt::minutes(*recipe.total);
    b.append(DocBlock::paragraph(servingsLine, {.size = 11}));

    b.append(DocBlock::heading(QStringLiteral("Ingredients")));
    for (const IngredientLine& line : scaledLines(recipe, servings)) {
        if (line.isHeading)
            b.append(DocBlock::paragraph(line.text, {.bold = true, .spaceAbove = 6, .spaceBelow = 2}));
        else
            b.append(DocBlock::bullet(line.text, {.size = 11, .spaceBelow = 2 * reportPointsPerMm}));
    }

    b.append(DocBlock::heading(QStringLiteral("Directions")));
    for (qsizetype i = 0; i < recipe.steps.size(); ++i)
        b.append(DocBlock::paragraph(QString::number(i + 1) + QStringLiteral(". ") + recipe.steps[i],
                                     {.size = 11, .spaceBelow = 6}));

    const Nutrients& n = recipe.nutrients;
    b.append(DocBlock::heading(QStringLiteral("Nutrition per serving (") + label(recipe.source).toLower() +
                               QStringLiteral(")")));
    b.append(DocBlock::table({
        {QStringLiteral("Calories"), QStringLiteral("Protein"), QStringLiteral("Fat"), QStringLiteral("Total carbs"),
         QStringLiteral("Fibre"), QStringLiteral("Net carbs")},
        {kcalText(n.kcal()), gramsText(n.protein()), gramsText(n.fat()), gramsText(n.carbs()), gramsText(n.fibre()),
         gramsText(n.netCarbs(policy))},
    }));

    if (recipe.url)
        b.append(DocBlock::paragraph(QStringLiteral("Source: ") + *recipe.url,
                                     {.size = 9, .tone = DocTone::grey, .spaceAbove = 10}));
    return doc;
}

QString ReportModel::recipeText(const Recipe& recipe, SugarAlcoholPolicy policy, double servings)
{
    QStringList lines{recipe.name};
    QString serves = QStringLiteral("Serves ") + Fmt::d1(servings);
    if (recipe.total)
        serves += middleDot + Fmt::minutes(*recipe.total);
    lines << serves << QString() << QStringLiteral("INGREDIENTS");
    for (const IngredientLine& line : scaledLines(recipe, servings)) {
        if (line.isHeading)
            lines << QString() << line.text + QStringLiteral(":");
        else
            lines << QStringLiteral("\u2022 ") + line.text;
    }
    lines << QString() << QStringLiteral("DIRECTIONS");
    for (qsizetype i = 0; i < recipe.steps.size(); ++i)
        lines << QString::number(i + 1) + QStringLiteral(". ") + recipe.steps[i];
    const Nutrients& n = recipe.nutrients;
    lines << QString()
          << QStringLiteral("Per serving: ") + kcalText(n.kcal()) + QStringLiteral(" \u00B7 protein ") +
                 gramsText(n.protein()) + QStringLiteral(" \u00B7 fat ") + gramsText(n.fat()) +
                 QStringLiteral(" \u00B7 net carbs ") + gramsText(n.netCarbs(policy));
    if (recipe.url)
        lines << QStringLiteral("Source: ") + *recipe.url;
    lines << QStringLiteral("Shared from Tandelo");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

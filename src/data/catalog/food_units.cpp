// Household measure labels of the catalog and the units a food offers when logged.
#include "data/catalog/catalog.h"

#include <QRegularExpression>

namespace {

// [0-9] rather than \d: with Unicode matching \d also takes other scripts' digits,
// which no number conversion below would accept.
const QRegularExpression& millilitreLabel()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)\\s*ml\\b,?\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Millilitres in a normalised label, in parentheses or at the start; exact case, so
// only labels written (or normalised) as "mL" give a density.
const QRegularExpression& millilitreAmount()
{
    static const QRegularExpression pattern(QStringLiteral("\\(([0-9]+) mL\\)|^([0-9]+) mL"));
    return pattern;
}

struct HouseholdName {
    qulonglong millilitres;
    const char16_t* name;
};

constexpr HouseholdName householdNames[] = {
    {5, u"1 tsp"},  {15, u"1 tbsp"}, {30, u"2 tbsp"}, {60, u"¼ cup"},
    {75, u"⅓ cup"}, {125, u"½ cup"}, {175, u"¾ cup"}, {250, u"1 cup"},
};

QString householdName(qulonglong millilitres)
{
    for (const HouseholdName& h : householdNames) {
        if (h.millilitres == millilitres)
            return QString::fromUtf16(h.name);
    }
    return {};
}

// Grams per mL given by one measure, or nothing. A label with a comma ("2 tbsp (30 mL),
// melted") describes a changed state, not the food as logged; a 0 mL label gives nothing
// rather than an infinite density.
std::optional<double> densityOf(const Measure& measure)
{
    if (measure.label.contains(QLatin1Char(',')))
        return std::nullopt;
    const QRegularExpressionMatch match = millilitreAmount().match(measure.label);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
    const double millilitres = digits.toDouble();
    if (!(millilitres > 0))
        return std::nullopt;
    return measure.grams / millilitres;
}

} // namespace

QString Catalog::measureLabel(const QString& raw)
{
    const QString label = raw.trimmed();
    const QRegularExpressionMatch match = millilitreLabel().match(label);
    if (!match.hasMatch())
        return label;

    // A number too long for an integer is kept as written; it has no household name.
    const QString digits = match.captured(1);
    bool isNumber = false;
    const qulonglong millilitres = digits.toULongLong(&isNumber);
    const QString amount = isNumber ? QString::number(millilitres) : digits;
    const QString name = isNumber ? householdName(millilitres) : QString();

    QString result =
        name.isEmpty() ? amount + QStringLiteral(" mL") : name + QStringLiteral(" (") + amount + QStringLiteral(" mL)");
    const QString rest = match.captured(2).trimmed();
    if (!rest.isEmpty())
        result += QStringLiteral(", ") + rest;
    return result;
}

QList<FoodUnit> unitsFor(const Food& food)
{
    // Without a usable weight (absent, or not above 0 g, as Food::forGrams treats it)
    // no gram-based unit could be scaled: only the basis itself is offered.
    if (!food.basisGrams || !(*food.basisGrams > 0))
        return {FoodUnit{food.basisLabel, std::nullopt, 1}};

    QList<FoodUnit> units;
    units.reserve(food.measures.size() + 4);
    if (!food.id.startsWith(QLatin1String("cnf:")))
        units.append(FoodUnit{food.basisLabel, food.basisGrams, 1});
    units.append(FoodUnit::gramUnit());
    units.append(FoodUnit::ounceUnit());

    std::optional<double> density;
    for (const Measure& measure : food.measures) {
        units.append(FoodUnit{measure.label, measure.grams, 1});
        if (!density)
            density = densityOf(measure);
    }
    if (density)
        units.append(FoodUnit{QStringLiteral("mL"), *density, 250});
    return units;
}

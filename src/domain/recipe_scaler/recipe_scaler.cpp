#include "domain/recipe_scaler/recipe_scaler.h"

#include "core/units.h"
#include "domain/recipe_scaler/kitchen_units.h"
#include "domain/recipe_scaler/text_pattern.h"

#include <QLocale>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A quantity as recipes write it: a mixed number, a fraction, a whole or decimal number with an
// optional vulgar fraction ("1½", "1 ½"), or a vulgar fraction alone.
const char* const quantityPattern = R"((?:\d+\s+\d+/\d+|\d+/\d+|\d+(?:\.\d+)?\s?[¼½¾⅓⅔⅛⅜⅝⅞]?|[¼½¾⅓⅔⅛⅜⅝⅞]))";

// Shared by every line scaled, so compiled once.
struct ScalerPatterns {
    QRegularExpression leading;  // quantity at the start of a line
    QRegularExpression paren;    // "(14 oz)" anywhere
    QRegularExpression unitWord; // a unit word right after the leading quantity, with its dot
};

const ScalerPatterns& patterns()
{
    static const ScalerPatterns p{
        textPattern(QStringLiteral("^(") + QString::fromUtf8(quantityPattern) + QStringLiteral(R"()(?=\s|$))")),
        textPattern(QStringLiteral(R"(\(()") + QString::fromUtf8(quantityPattern) +
                    QStringLiteral(R"()\s*(oz\.?|cups?|tbsp|tsp|lbs?|g|kg|ml|mL|l|L)\))")),
        textPattern(QStringLiteral(R"(^(\s+)()") + kitchenUnitAlternation() + QStringLiteral(R"()\b(\.?))")),
    };
    return p;
}

struct VulgarFraction {
    char16_t symbol;
    double value;
};
constexpr std::array<VulgarFraction, 9> vulgarFractions{{
    {u'¼', 0.25},
    {u'½', 0.5},
    {u'¾', 0.75},
    {u'⅓', 1.0 / 3},
    {u'⅔', 2.0 / 3},
    {u'⅛', 0.125},
    {u'⅜', 0.375},
    {u'⅝', 0.625},
    {u'⅞', 0.875},
}};

std::optional<double> vulgarValue(QChar c)
{
    for (const VulgarFraction& f : vulgarFractions) {
        if (c == QChar(f.symbol))
            return f.value;
    }
    return std::nullopt;
}

// What the writer rounds the part below one to, tried in this order; a tie keeps the earlier
// entry. The last entry carries into the whole part.
struct KitchenFraction {
    double value;
    const char16_t* text;
};
constexpr std::array<KitchenFraction, 8> kitchenFractions{{
    {0, u""},
    {0.125, u"⅛"},
    {0.25, u"¼"},
    {1.0 / 3, u"⅓"},
    {0.5, u"½"},
    {2.0 / 3, u"⅔"},
    {0.75, u"¾"},
    {1, u""},
}};

// A finite number in the C locale ("2", "0.5", "1e3"); thousands separators are not numbers here.
std::optional<double> readNumber(const QString& token)
{
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double value = c.toDouble(token, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "3/4": the first two pieces must be numbers, the second not 0.
std::optional<double> readFraction(const QString& token)
{
    const QStringList pieces = token.split(u'/');
    const std::optional<double> numerator = readNumber(pieces.value(0));
    const std::optional<double> denominator = readNumber(pieces.value(1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return *numerator / *denominator;
}

// `x` is already whole; 'f' keeps a huge amount out of exponent form.
QString wholeText(double x)
{
    return QString::number(x, 'f', 0);
}

// Below this an amount is too small to write in its unit.
constexpr double smallestWritten = 0.1;

// A quantity in kitchen form, with the amount that form says: a unit word agrees with what
// the reader sees ("1" for 1.01 is one cup), not with the digits behind it.
struct KitchenNumber {
    QString text;
    double value = 0;
    bool pinch = false; // too small to be an amount: "a pinch of"
};

KitchenNumber kitchenNumber(double q)
{
    if (std::isnan(q) || q == std::numeric_limits<double>::infinity())
        return {Fmt::absent, q};
    if (q <= 0)
        return {QStringLiteral("0"), 0};
    if (q >= 20) {
        const double whole = std::round(q);
        return {wholeText(whole), whole};
    }
    if (q >= 10) {
        const double halves = std::round(2 * q) / 2;
        const double whole = std::floor(halves);
        return {halves == whole ? wholeText(whole) : wholeText(whole) + u'½', halves};
    }
    if (q < smallestWritten)
        return {QStringLiteral("a pinch of"), q, true};

    double whole = std::floor(q);
    const double rest = q - whole;
    const KitchenFraction* best = &kitchenFractions.front();
    for (const KitchenFraction& f : kitchenFractions) {
        if (std::abs(rest - f.value) < std::abs(rest - best->value))
            best = &f;
    }
    if (best == &kitchenFractions.back())
        whole += 1;
    const double value = best == &kitchenFractions.back() ? whole : whole + best->value;
    const QString fraction = QString::fromUtf16(best->text);
    if (whole == 0) // from 0.1 up a fraction is always found
        return {fraction.isEmpty() ? QStringLiteral("0") : fraction, value};
    return {wholeText(whole) + fraction, value};
}

// A scaled amount and the unit word to write after it. An amount too small for its unit is
// written in the next smaller one (a quarter cup times 0.3 is 1¼ tbsp, not a pinch); one too
// small for every unit is "a pinch of" with no unit word. A counted word agrees with the
// amount written, both ways; a word that is no unit ("Cup") stays as it is.
struct ScaledAmount {
    KitchenNumber number;
    QString unit; // empty for a pinch
};

ScaledAmount scaledAmount(double q, const QString& word)
{
    const KitchenUnit* unit = kitchenUnit(word);
    while (unit && !unit->smaller.empty() && q > 0 && q < smallestWritten) {
        q *= unit->perUnit;
        unit = kitchenUnit(unit->smaller);
    }
    ScaledAmount out{kitchenNumber(q), word};
    if (out.number.pinch)
        out.unit.clear();
    else if (unit)
        out.unit = QStringView(out.number.value > 1 ? unit->many : unit->one).toString();
    return out;
}

QString withoutLeadingSpace(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

// The first character (a whole code point) in upper case.
QString upperFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    const qsizetype len = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    return text.left(len).toUpper() + text.mid(len);
}

} // namespace

double RecipeScaler::factorFor(const Recipe& recipe, double servings)
{
    return servings / recipe.servingsCount();
}

QList<IngredientLine> RecipeScaler::scale(const QList<IngredientLine>& lines, double factor)
{
    QList<IngredientLine> out;
    out.reserve(lines.size());
    for (const IngredientLine& line : lines)
        out.append(line.isHeading ? line : IngredientLine{.isHeading = false, .text = scaleLine(line.text, factor)});
    return out;
}

QList<IngredientLine> RecipeScaler::scaledIngredients(const Recipe& recipe, double servings)
{
    return scale(recipe.ingredients, factorFor(recipe, servings));
}

QString RecipeScaler::scaleLine(const QString& text, double factor)
{
    // A non-finite factor (a ratio over 0 servings) has no amount to show: keep the recipe's own.
    if (!std::isfinite(factor) || std::abs(factor - 1) < 1e-9)
        return text;
    const ScalerPatterns& p = patterns();

    QString line = text;
    if (const QRegularExpressionMatch lead = p.leading.match(text); lead.hasMatch()) {
        const std::optional<double> quantity = parseQuantity(lead.captured(1));
        if (quantity && std::isfinite(*quantity * factor)) {
            QString rest = text.mid(lead.capturedEnd(0));
            const QRegularExpressionMatch unit = p.unitWord.match(rest);
            const ScaledAmount amount = scaledAmount(*quantity * factor, unit.captured(2));
            if (unit.hasMatch()) {
                rest = amount.number.pinch ? rest.mid(unit.capturedEnd(0)) // "a pinch of salt", never "of tsp."
                                           : unit.captured(1) + amount.unit + rest.mid(unit.capturedEnd(2));
            }
            line = amount.number.text + rest;
        }
    }

    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = p.paren.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> quantity = parseQuantity(m.captured(1));
        if (!quantity || !std::isfinite(*quantity * factor))
            continue; // left as written
        QString word = m.captured(2);
        QString dot; // "oz." keeps its dot
        if (word.endsWith(u'.')) {
            word.chop(1);
            dot = QStringLiteral(".");
        }
        const ScaledAmount amount = scaledAmount(*quantity * factor, word);
        out += QStringView(line).sliced(copied, m.capturedStart(0) - copied);
        if (amount.number.pinch)
            out += QStringLiteral("(a pinch)");
        else
            out += u'(' + amount.number.text + u' ' + amount.unit + dot + u')';
        copied = m.capturedEnd(0);
    }
    out += QStringView(line).sliced(copied);
    return out;
}

QString RecipeScaler::formatQuantity(double q)
{
    return kitchenNumber(q).text;
}

std::optional<double> RecipeScaler::parseQuantity(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    double sum = 0;
    if (const std::optional<double> last = vulgarValue(t.back())) {
        sum = *last;
        t = t.chopped(1).trimmed();
        if (t.isEmpty())
            return sum;
    }

    static const QRegularExpression spaces = textPattern(QStringLiteral(R"(\s+)"));
    for (const QString& token : t.split(spaces)) { // t is trimmed: no empty token at either end
        const std::optional<double> value = token.contains(u'/') ? readFraction(token) : readNumber(token);
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    if (!std::isfinite(sum))
        return std::nullopt;
    return sum;
}

IngredientSplit RecipeScaler::split(const QString& line)
{
    QStringList parts;
    QString rest = line;
    if (const QRegularExpressionMatch lead = patterns().leading.match(line); lead.hasMatch()) {
        parts << lead.captured(1);
        rest = withoutLeadingSpace(line.mid(lead.capturedEnd(0)));

        static const QRegularExpression unit = textPattern(QStringLiteral(
            R"(^(cups?|tbsp|tsp|oz\.?|lbs?|g|kg|ml|mL|cloves?|slices?|pinch(?:es)?|cans?|sticks?|sprigs?|stalks?|heads?|bunch(?:es)?)\b\.?\s*)"));
        if (const QRegularExpressionMatch m = unit.match(rest); m.hasMatch()) {
            parts << m.captured(1);
            rest = rest.mid(m.capturedEnd(0));
        }
        static const QRegularExpression package = textPattern(QStringLiteral(R"(^\(([^)]*)\)\s*)"));
        if (const QRegularExpressionMatch m = package.match(rest); m.hasMatch()) {
            parts << u'(' + m.captured(1) + u')';
            rest = rest.mid(m.capturedEnd(0));
        }
    }

    const qsizetype comma = rest.indexOf(u',');
    QString name = (comma < 0 ? rest : rest.left(comma)).trimmed();
    static const QRegularExpression aside =
        textPattern(QStringLiteral(R"(\s*\((optional|see tip)[^)]*\))"), QRegularExpression::CaseInsensitiveOption);
    name.remove(aside);
    if (name.isEmpty())
        name = line;
    return {parts.join(u' '), upperFirst(name)};
}

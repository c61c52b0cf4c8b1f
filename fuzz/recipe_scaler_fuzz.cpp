// Ingredient lines through the recipe scaler. The first line of the input is the factor
// (as QString::toDouble reads it, so "nan" and "inf" come too), every further line an
// ingredient line, a heading when it starts with "#". Nothing here may throw; beyond the
// sanitizers the target holds the scaler to what it promises: one line out per line in,
// headings kept, a factor of 1 changes nothing, and a quantity it writes reads back
// close to the amount written.

#include "domain/recipe_scaler/recipe_scaler.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cmath>

namespace {

QList<IngredientLine> linesOf(const QStringList& texts)
{
    QList<IngredientLine> lines;
    for (const QString& text : texts) {
        const bool heading = text.startsWith(u'#');
        lines.append(IngredientLine{.isHeading = heading, .text = heading ? text.mid(1) : text});
    }
    return lines;
}

// Kitchen form rounds to eighths below 10, halves below 20 and whole numbers above.
void checkWritesReadably(double quantity)
{
    if (!std::isfinite(quantity) || quantity < 0.1)
        return; // "a pinch of" and "0" are words, not amounts
    const QString written = RecipeScaler::formatQuantity(quantity);
    const std::optional<double> read = RecipeScaler::parseQuantity(written);
    if (!read || std::abs(*read - quantity) > std::max(0.5, quantity * 1e-12))
        fuzz::broken("a written quantity reads back",
                     QString::number(quantity, 'g', 17) + QStringLiteral(" -> ") + written);
}

void checkScale(const QList<IngredientLine>& lines, double factor)
{
    const QList<IngredientLine> scaled = RecipeScaler::scale(lines, factor);
    if (scaled.size() != lines.size())
        fuzz::broken("scaling keeps one line per line");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].isHeading && scaled[i] != lines[i])
            fuzz::broken("scaling keeps headings", lines[i].text);
    }
    if (RecipeScaler::scale(lines, 1.0) != lines)
        fuzz::broken("a factor of 1 changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<QString> text = fuzz::utf8(fuzz::bytes(data, size));
    if (!text)
        return 0;
    QStringList texts = text->split(u'\n');
    const double factor = texts.takeFirst().trimmed().toDouble();
    const QList<IngredientLine> lines = linesOf(texts);

    checkScale(lines, factor);
    checkWritesReadably(factor);
    for (const IngredientLine& line : lines) {
        const IngredientSplit split = RecipeScaler::split(line.text);
        (void)RecipeScaler::shoppingCategory(split.name);
        if (const std::optional<double> quantity = RecipeScaler::parseQuantity(split.quantity))
            checkWritesReadably(*quantity);
    }
    return 0;
}

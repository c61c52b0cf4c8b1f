// The two catalog assets (recipes.json, then foods.json, split at the first line that is
// exactly "%%"), read as start-up reads them. CatalogError is the one refusal; whatever is
// accepted then goes through what the food screens ask of it: the lookup by id, the units
// offered for logging and the measure labels.

#include "data/catalog/catalog.h"
#include "fuzz_support.h"

namespace {

const QByteArray separator = QByteArrayLiteral("\n%%\n");

void checkServes(const Catalog& catalog)
{
    for (const Catalog::FoodPtr& food : catalog.foods()) {
        if (!catalog.food(food->id))
            fuzz::broken("every catalog food is found by its id", food->id);
        (void)unitsFor(*food);
        for (const Measure& measure : food->measures)
            (void)Catalog::measureLabel(measure.label);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startQt();
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype at = input.indexOf(separator);
    const QByteArray recipes = at < 0 ? input : input.left(at);
    const QByteArray foods = at < 0 ? QByteArray() : input.mid(at + separator.size());
    try {
        checkServes(Catalog::parse(recipes, foods));
    } catch (const CatalogError&) {
    }
    return 0;
}

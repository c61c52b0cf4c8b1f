#include "domain/recipe_scaler/kitchen_units.h"

#include <QStringList>

namespace {

// 1 cup = 16 tbsp, 1 tbsp = 3 tsp, 1 lb = 16 oz; metric units by a thousand. Litres are written
// both ways, and their millilitres follow the spelling used.
constexpr KitchenUnit units[] = {
    {u"cup", u"cups", u"tbsp", 16},
    {u"tbsp", u"tbsp", u"tsp", 3},
    {u"tsp", u"tsp"},
    {u"lb", u"lbs", u"oz", 16},
    {u"oz", u"oz"},
    {u"kg", u"kg", u"g", 1000},
    {u"g", u"g"},
    {u"L", u"L", u"mL", 1000},
    {u"l", u"l", u"ml", 1000},
    {u"mL", u"mL"},
    {u"ml", u"ml"},
    {u"clove", u"cloves"},
    {u"slice", u"slices"},
    {u"can", u"cans"},
    {u"stick", u"sticks"},
    {u"sprig", u"sprigs"},
    {u"stalk", u"stalks"},
    {u"head", u"heads"},
    {u"bunch", u"bunches"},
    {u"pinch", u"pinches"},
};

} // namespace

const KitchenUnit* kitchenUnit(QStringView word)
{
    for (const KitchenUnit& unit : units) {
        if (word == QStringView(unit.one) || word == QStringView(unit.many))
            return &unit;
    }
    return nullptr;
}

QString kitchenUnitAlternation()
{
    QStringList words;
    for (const KitchenUnit& unit : units) {
        words << QStringView(unit.one).toString();
        if (unit.many != unit.one)
            words << QStringView(unit.many).toString();
    }
    return words.join(u'|');
}

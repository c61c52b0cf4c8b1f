#include "domain/meal_engine/eat_filter.h"

QString label(EatFilter filter)
{
    switch (filter) {
    case EatFilter::moreProtein:
        return QStringLiteral("More Protein");
    case EatFilter::lessFat:
        return QStringLiteral("Less Fat");
    case EatFilter::fewerCalories:
        return QStringLiteral("Fewer Calories");
    case EatFilter::fewerNetCarbs:
        return QStringLiteral("Fewer Net Carbs");
    case EatFilter::moreFibre:
        return QStringLiteral("More Fibre");
    case EatFilter::noDairy:
        return QStringLiteral("No Dairy");
    case EatFilter::noEggs:
        return QStringLiteral("No Eggs");
    case EatFilter::noBeef:
        return QStringLiteral("No Beef");
    case EatFilter::noPork:
        return QStringLiteral("No Pork");
    case EatFilter::noSeafood:
        return QStringLiteral("No Seafood");
    case EatFilter::vegetarian:
        return QStringLiteral("Vegetarian");
    case EatFilter::under15:
        return QStringLiteral("Under 15 Minutes");
    case EatFilter::under30:
        return QStringLiteral("Under 30 Minutes");
    case EatFilter::airFryer:
        return QStringLiteral("Air Fryer");
    case EatFilter::slowCooker:
        return QStringLiteral("Slow Cooker");
    }
    return {};
}

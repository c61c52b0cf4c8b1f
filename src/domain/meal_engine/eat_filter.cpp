/*
 * Maps each filter to its translated chip text, looked up anew on every call so that the result
 * follows the translators installed at that moment.
 */
#include "domain/meal_engine/eat_filter.h"

#include <QCoreApplication>

QString label(EatFilter filter)
{
    // Without a default branch, a compiler that checks enum switches can point out a newly added
    // filter that has no text here.
    switch (filter) {
    case EatFilter::moreProtein:
        // Context and text stay plain literals because Qt's extraction tool reads them from the
        // source, and together they form the lookup key: changing either one loses the existing
        // translation.
        return QCoreApplication::translate("EatFilter", "More Protein");
    case EatFilter::lessFat:
        return QCoreApplication::translate("EatFilter", "Less Fat");
    case EatFilter::fewerCalories:
        return QCoreApplication::translate("EatFilter", "Fewer Calories");
    case EatFilter::fewerNetCarbs:
        return QCoreApplication::translate("EatFilter", "Fewer Net Carbs");
    case EatFilter::moreFibre:
        return QCoreApplication::translate("EatFilter", "More Fibre");
    case EatFilter::noDairy:
        return QCoreApplication::translate("EatFilter", "No Dairy");
    case EatFilter::noEggs:
        return QCoreApplication::translate("EatFilter", "No Eggs");
    case EatFilter::noBeef:
        return QCoreApplication::translate("EatFilter", "No Beef");
    case EatFilter::noPork:
        return QCoreApplication::translate("EatFilter", "No Pork");
    case EatFilter::noSeafood:
        return QCoreApplication::translate("EatFilter", "No Seafood");
    case EatFilter::vegetarian:
        return QCoreApplication::translate("EatFilter", "Vegetarian");
    case EatFilter::under15:
        return QCoreApplication::translate("EatFilter", "Under 15 Minutes");
    case EatFilter::under30:
        return QCoreApplication::translate("EatFilter", "Under 30 Minutes");
    case EatFilter::airFryer:
        return QCoreApplication::translate("EatFilter", "Air Fryer");
    case EatFilter::slowCooker:
        return QCoreApplication::translate("EatFilter", "Slow Cooker");
    }
    // Reached only by a value outside the enumerators, which gets an empty text.
    return {};
}

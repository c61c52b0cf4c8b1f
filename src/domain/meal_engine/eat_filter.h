#pragma once
// The switches of "What Can I Eat?" (also honoured by the meal builder): five move
// the score, ten drop recipes or builder foods.

#include "core/enum_names.h"

#include <QString>

#include <set>

enum class EatFilter {
    moreProtein,
    lessFat,
    fewerCalories,
    fewerNetCarbs,
    moreFibre,
    noDairy,
    noEggs,
    noBeef,
    noPork,
    noSeafood,
    vegetarian,
    under15,
    under30,
    airFryer,
    slowCooker
};

template <>
struct EnumInfo<EatFilter> {
    static constexpr std::string_view typeName = "EatFilter";
    static constexpr std::array<std::string_view, 15> names{
        "moreProtein", "lessFat",   "fewerCalories", "fewerNetCarbs", "moreFibre", "noDairy",  "noEggs",    "noBeef",
        "noPork",      "noSeafood", "vegetarian",    "under15",       "under30",   "airFryer", "slowCooker"};
};

using EatFilters = std::set<EatFilter>;

// The chip text: "More Protein", "Under 15 Minutes", ...
QString label(EatFilter filter);

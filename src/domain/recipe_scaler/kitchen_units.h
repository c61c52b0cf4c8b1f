#pragma once
// The unit words an ingredient amount is written in: which of them count things (and so take
// the plural after an amount above one) and which have a smaller kitchen unit to step down to
// when a scaled amount becomes too small to write in them. Matched as written: "Cup" is no unit.

#include <QString>
#include <QStringView>
#include <string_view>

struct KitchenUnit {
    std::u16string_view one;     // the word after an amount of one or less
    std::u16string_view many;    // after more than one (the same word for abbreviations)
    std::u16string_view smaller; // the next smaller unit, empty when there is none
    double perUnit = 0;          // how many of `smaller` make one of this unit
};

// The unit `word` names, or null when it is no unit word.
const KitchenUnit* kitchenUnit(QStringView word);

// Every unit word as one alternation for a regular expression ("cup|cups|tbsp|...").
QString kitchenUnitAlternation();

#pragma once
// A day's or a meal's main figures as the screens show them, each a whole number of kcal or
// grams (Fmt::whole). A total shown beside its parts is the sum of the parts' shown figures,
// and what is left the shown target less the shown amount, so that the figures on a screen
// add up as the user reads them; the stored amounts and the exports keep their precision.

#include "domain/nutrients.h"

struct ShownFigures {
    double kcal = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0; // total carbohydrate
    double fibre = 0;
    double netCarbs = 0;

    static ShownFigures of(const Nutrients& amounts, SugarAlcoholPolicy policy);
    // Each figure of the parts, as shown, added up.
    template <typename Range>
    static ShownFigures sum(const Range& parts, SugarAlcoholPolicy policy)
    {
        ShownFigures total;
        for (const Nutrients& part : parts)
            total += of(part, policy);
        return total;
    }

    ShownFigures& operator+=(const ShownFigures& other);
    ShownFigures operator+(const ShownFigures& other) const { return ShownFigures(*this) += other; }
    bool operator==(const ShownFigures&) const = default;
};

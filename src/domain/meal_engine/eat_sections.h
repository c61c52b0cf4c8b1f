#pragma once
// The ranked answer to "What Can I Eat?": fitted recipe portions grouped in sections.

#include "domain/calc/remaining.h"
#include "domain/meal_engine/portion_fit.h"
#include "domain/models/recipe.h"
#include "domain/nutrients.h"

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <memory>

struct Suggestion {
    std::shared_ptr<const Recipe> recipe; // never null; shared with the caller's list
    PortionFit fit;
    Nutrients nutrients; // of the fitted portion
    double score = 0;    // lower is better
    int pantryMatches = 0;
};

// Section titles, in the order the sections come; the views show them translated as
// "EatSectionTitle".
namespace EatSectionTitle {
inline constexpr QLatin1String bestMatches{QT_TRANSLATE_NOOP("EatSectionTitle", "Best Matches")};
inline constexpr QLatin1String highProtein{QT_TRANSLATE_NOOP("EatSectionTitle", "High Protein")};
inline constexpr QLatin1String lowestNetCarbs{QT_TRANSLATE_NOOP("EatSectionTitle", "Lowest Net Carbs")};
inline constexpr QLatin1String quickestMeal{QT_TRANSLATE_NOOP("EatSectionTitle", "Quickest Meal")};
inline constexpr QLatin1String under20Minutes{QT_TRANSLATE_NOOP("EatSectionTitle", "Under 20 Minutes")};
inline constexpr QLatin1String useIngredients{QT_TRANSLATE_NOOP("EatSectionTitle", "Use Ingredients I Have")};
inline constexpr QLatin1String vegetarian{QT_TRANSLATE_NOOP("EatSectionTitle", "Vegetarian")};
inline constexpr QLatin1String favourites{QT_TRANSLATE_NOOP("EatSectionTitle", "Favourite Meals")};
inline constexpr QLatin1String recentlyEaten{QT_TRANSLATE_NOOP("EatSectionTitle", "Recently Eaten")};
} // namespace EatSectionTitle

struct EatSection {
    QString title;
    QList<Suggestion> suggestions; // at most 12
};

struct EatSections {
    Remaining remaining; // of the day, exercise allowance included
    // In title order; empty ones are left out, except "Best Matches", always first.
    QList<EatSection> sections;
    bool proteinBehind = false;
    bool carbsTight = false;
    bool fibreBehind = false;
    bool nothingFits = false; // no recipe qualified at all

    // The section with that title, or nullptr when it was left out.
    const EatSection* section(QAnyStringView title) const
    {
        for (const EatSection& s : sections) {
            if (s.title == title)
                return &s;
        }
        return nullptr;
    }
};

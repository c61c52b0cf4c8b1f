#pragma once
// What the user can still eat today: recipe suggestions fitted to what is left, the
// tests behind them, the add-recipe forecast, and meals built from single foods.
// Pure: every input comes in as an argument ("today", the hour), nothing is kept.

#include "domain/calc/remaining.h"
#include "domain/calc/shown_figures.h"
#include "domain/meal_engine/builder_food.h"
#include "domain/meal_engine/built_meal.h"
#include "domain/meal_engine/eat_filter.h"
#include "domain/meal_engine/eat_sections.h"
#include "domain/meal_engine/forecast_row.h"
#include "domain/meal_engine/portion_fit.h"
#include "domain/models/enums.h"
#include "domain/models/profile.h"
#include "domain/models/recipe.h"
#include "domain/models/targets.h"
#include "domain/nutrients.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>

using MealTypeSet = std::set<MealType>;
using RecipeList = QList<std::shared_ptr<const Recipe>>;

// Everything one round of suggestions depends on.
struct SuggestRequest {
    MealTypeSet loggedMeals;  // meals of the day with at least one entry
    Nutrients eaten;          // the day so far
    QSet<QString> favourites; // recipe ids
    EatFilters filters;
    int hour = 12;        // local hour, 0 to 23
    double extraKcal = 0; // the day's exercise allowance
    MealType meal = MealType::lunch;
    QStringList pantry; // what the user has at home
    Profile profile;
    QStringList recentRecipes; // recipe ids, newest first
    RecipeList recipes;        // every recipe on offer; null entries are skipped
    Targets targets;           // the day's
};

// What the score of one fitted portion is measured against.
struct ScoreContext {
    Targets mealTarget;
    Remaining remaining;
    EatFilters filters;
    SugarAlcoholPolicy policy = SugarAlcoholPolicy::none;
    QList<DietPref> dietPrefs;
    bool proteinBehind = false;
    bool carbsTight = false;
    bool fibreBehind = false;
};

class MealEngine {
public:
    EatSections suggest(const SuggestRequest& request) const;

    // Lower is better.
    static double score(const Nutrients& portion, const ScoreContext& context);
    // The largest part of one serving that fits the kcal and net carbs left, with some
    // slack on protein and fat.
    static PortionFit fitPortion(const Nutrients& serving, const Remaining& remaining, SugarAlcoholPolicy policy);
    static bool suitsMeal(const Recipe& recipe, MealType meal);
    // This meal's part of what remains, sharing it with the meals not logged yet.
    static Targets mealTarget(const MealTypeSet& loggedMeals, MealType meal, const Remaining& remaining,
                              const MealSplit& split);
    static bool passesFilters(const Recipe& recipe, const EatFilters& filters);
    // Why the recipe conflicts with the profile ("Contains Eggs", "Not pescatarian"), or none.
    static std::optional<QString> exclusionReason(const Recipe& recipe, const Profile& profile);
    // "Calories", "Protein", "Fat", "Net Carbs", "Fibre": the day before and after `adding`,
    // from the day's figures as shown and the portion's as shown, so that the sum is the one
    // the user reads beside it.
    static QList<ForecastRow> forecast(const Targets& targets, const ShownFigures& eaten, const Nutrients& adding,
                                       SugarAlcoholPolicy policy, double extraKcal);

    // Up to four meals, closest to the meal target first; `foods` in catalog order.
    // Raising `seed` by one shifts every food choice one place on.
    QList<BuiltMeal> buildMeals(const EatFilters& filters, const QList<BuilderFood>& foods, const Profile& profile,
                                const Remaining& remaining, int seed, const Targets& mealTarget) const;
};

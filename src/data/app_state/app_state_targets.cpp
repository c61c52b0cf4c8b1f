// The targets in force, the day's energy budget and what is left of it, the recipe
// suggestions for today, profile edits and the check-in schedule.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "core/units.h"
#include "data/app_state/state_engines.h"
#include "data/app_state/suggestion_meal.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/energy_calculator.h"
#include "domain/calc/macro_calculator.h"
#include "domain/calc/remaining.h"
#include "domain/calc/shown_figures.h"
#include "domain/meal_engine/meal_engine.h"

// Works out the day's figures on request from the stored targets, the profile and the logged
// records. The first call of targets() fixes the recommendation in storedTargets, so a later
// updateProfile() leaves it as it is until setTargets() replaces it. That first fill is also why
// the methods that read targets() are not const. remaining(), shownRemaining() and whatCanIEat()
// share the exercise credit of dayEnergy(), so all three allow the same extra energy for a day.
Targets AppState::targets()
{
    // Kept without a change notice: the profile document carries them on its next write.
    if (!storedTargets)
        storedTargets = recommendedTargets();
    return *storedTargets;
}

void AppState::setTargets(Targets targets)
{
    storedTargets = std::move(targets);
    markChanged(DocumentName::profile);
}

EnergyEstimate AppState::energyEstimate() const
{
    return energyEstimate(profile);
}

// Age is taken on the date of now(), so the estimate can shift on a birthday without a profile
// edit.
EnergyEstimate AppState::energyEstimate(const Profile& p) const
{
    return StateEngines::energy().estimate(p.activity, p.ageOn(now().date()), p.goal, p.sex, p.goalWeightKg, p.heightCm,
                                           p.currentWeightKg);
}

Targets AppState::recommendedTargets(std::optional<double> kcal) const
{
    return recommendedTargets(profile, kcal);
}

Targets AppState::recommendedTargets(const Profile& p, std::optional<double> kcal) const
{
    // A given kcal replaces the estimate, even when it is 0: with 1800 the macros are worked out
    // for 1800 and energyEstimate() is not run.
    const double energy = kcal ? *kcal : energyEstimate(p).target;
    return MacroCalculator::calculate(p.goal, p.lowCarb, p.dietPrefs, p.customNet, p.heightCm, energy,
                                      p.currentWeightKg);
}

MealSplit AppState::mealSplit() const
{
    return profile.mealSplit.isEmpty() ? MacroCalculator::defaultSplit(profile.mealsPerDay, profile.snacks)
                                       : profile.mealSplit;
}

DayEnergy AppState::dayEnergy(const QString& day)
{
    return DayEnergy{
        .targetKcal = targets().kcal,
        .eatenKcal = dayNutrients(day).kcal(),
        .exerciseKcal = exerciseKcal(day),
        .exerciseAdjustPct = profile.exerciseAdjustPct,
    };
}

Remaining AppState::remaining(const QString& day)
{
    return Remaining::of(targets(), dayNutrients(day), profile.sugarAlcohol, dayEnergy(day).exerciseCredit());
}

ShownFigures AppState::shownDay(const QString& day)
{
    ShownFigures shown;
    // Adds up the figures made for each meal instead of making them once from the day's total, so
    // the day agrees with its meals. A meal type absent from this list would be left out of the
    // day.
    for (const MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack})
        shown += ShownFigures::of(mealNutrients(day, meal), profile.sugarAlcohol);
    return shown;
}

Remaining AppState::shownRemaining(const QString& day)
{
    return Remaining::shown(targets(), shownDay(day), dayEnergy(day).exerciseCredit());
}

std::set<MealType> AppState::loggedMeals(const QString& day)
{
    std::set<MealType> meals;
    for (const Shared<DiaryEntry>& e : entriesFor(day))
        meals.insert(e->meal);
    return meals;
}

EatSections AppState::whatCanIEat(const EatFilters& filters, std::optional<MealType> meal)
{
    // The clock is read once for both the day and the hour, so a call at midnight cannot pair one
    // day's log with the other day's hour.
    const QDateTime at = now();
    const QString day = Day::key(at);
    SuggestRequest request;
    request.recipes = recipes();
    request.targets = targets();
    request.eaten = dayNutrients(day);
    request.extraKcal = dayEnergy(day).exerciseCredit();
    request.loggedMeals = loggedMeals(day);
    request.hour = at.time().hour();
    request.favourites = QSet<QString>(favRecipes.cbegin(), favRecipes.cend());
    request.filters = filters;
    request.meal = meal.value_or(suggestionMealForHour(request.hour));
    request.pantry = pantry;
    request.profile = profile;
    request.recentRecipes = recentRecipes;
    return StateEngines::meals().suggest(request);
}

void AppState::updateProfile(const std::function<void(Profile&)>& edit)
{
    // The edit runs first so that the default split follows the new mealsPerDay and snacks. Unless
    // the edit leaves mealSplitCustom set, a split it wrote itself is overwritten here.
    edit(profile);
    if (!profile.mealSplitCustom)
        profile.mealSplit = MacroCalculator::defaultSplit(profile.mealsPerDay, profile.snacks);
    markChanged(DocumentName::profile);
}

std::optional<int> AppState::daysToCheckIn() const
{
    // A damaged or hand-edited profile may hold any text here: without a real day
    // there is no schedule, rather than a failed day calculation on every home build.
    const std::optional<QString>& next = profile.nextCheckIn;
    if (!next || !Day::isValidKey(*next))
        return std::nullopt;
    return Day::diff(today(), *next);
}

bool AppState::checkInDue() const
{
    const std::optional<int> days = daysToCheckIn();
    // Due today (0) and overdue (negative) both count. Without a schedule the optional is empty
    // and nothing is due.
    return days && *days < 1;
}

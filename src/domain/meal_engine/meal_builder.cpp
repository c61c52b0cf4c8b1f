// Meals composed from single builder foods: a main food sized by protein, one or two
// sides sharing the net carbs left, and an optional extra topping up the energy.

#include "domain/meal_engine/meal_engine.h"
#include "domain/meal_engine/step_grid.h"
#include "domain/meal_engine/word_match.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using FoodRefs = QList<const BuilderFood*>;

bool flagged(const BuilderFood& food, const char* flag)
{
    return food.flags.contains(QLatin1String(flag));
}

bool isMeat(const BuilderFood& food)
{
    // Lamb is a meat flag of the catalog too: no vegetarian or pescatarian meal may offer it.
    for (const char* meat : {"chicken", "turkey", "beef", "pork", "lamb"}) {
        if (flagged(food, meat))
            return true;
    }
    return false;
}

bool isSeafood(const BuilderFood& food)
{
    return flagged(food, "fish") || flagged(food, "shellfish");
}

// A row the builder could not size (it divides by the step and clamps to the range).
bool usable(const BuilderFood& food)
{
    return food.food && food.stepGrams > 0 && food.minGrams <= food.maxGrams;
}

bool builderAllowed(const BuilderFood& food, const Profile& profile, const EatFilters& filters)
{
    if (!usable(food))
        return false;
    const QString label = food.label.toLower();
    for (const QString& allergy : profile.allergies) {
        if (food.flags.contains(allergy))
            return false;
        if (!isAllergenKey(allergy) && word_match::occursIn(label, allergy))
            return false;
    }
    for (const QStringList* list : {&profile.avoid, &profile.dislikes}) {
        for (const QString& entry : *list) {
            if (word_match::occursIn(label, entry))
                return false;
        }
    }

    const auto prefers = [&](DietPref p) { return profile.dietPrefs.contains(p); };
    const auto filterOn = [&](EatFilter f) { return filters.count(f) > 0; };
    if ((prefers(DietPref::vegetarian) || filterOn(EatFilter::vegetarian)) && (isMeat(food) || isSeafood(food)))
        return false;
    if (prefers(DietPref::pescatarian) && isMeat(food))
        return false;
    if ((prefers(DietPref::dairyFree) || filterOn(EatFilter::noDairy)) && flagged(food, "dairy"))
        return false;
    if ((prefers(DietPref::noPork) || filterOn(EatFilter::noPork)) && flagged(food, "pork"))
        return false;
    if ((prefers(DietPref::noBeef) || filterOn(EatFilter::noBeef)) && flagged(food, "beef"))
        return false;
    if ((prefers(DietPref::noSeafood) || filterOn(EatFilter::noSeafood)) && isSeafood(food))
        return false;
    // Nut free means peanuts too, as for the recipes.
    if (prefers(DietPref::nutFree) && (flagged(food, "treenuts") || flagged(food, "peanuts")))
        return false;
    if (filterOn(EatFilter::noEggs) && flagged(food, "eggs"))
        return false;
    return true;
}

// Grams on the food's step (halves away from zero) and within its range.
double snap(const BuilderFood& food, double grams)
{
    return std::clamp(std::round(grams / food.stepGrams) * food.stepGrams, food.minGrams, food.maxGrams);
}

// The short name of a side in a meal's name: "Broccoli, steamed" gives "broccoli".
QString shortName(const BuilderFood& food)
{
    const QString lower = food.label.toLower();
    const qsizetype comma = lower.indexOf(QLatin1Char(','));
    return comma < 0 ? lower : lower.left(comma);
}

// Element n of the list, counting round; the list must not be empty.
const BuilderFood* at(const FoodRefs& list, long long n)
{
    const long long size = list.size();
    return list[qsizetype(((n % size) + size) % size)];
}

const BuilderFood* pick(const FoodRefs& list, long long n)
{
    return list.isEmpty() ? nullptr : at(list, n);
}

struct Goals {
    double kcal;     // the meal's energy, capped by what is left of the day
    double netCarbs; // the sides' budget
    double protein;  // the meal target's
    double dayFat;   // what is left of the day's fat (the extra's allowance)
    SugarAlcoholPolicy policy;
};

struct Draft {
    const BuilderFood* food;
    double grams;
};

std::optional<BuiltMeal> assemble(const QString& formula, const BuilderFood& main,
                                  const QList<const BuilderFood*>& sides, const BuilderFood* extra, const Goals& goals)
{
    // Sides in order share the net-carb budget; a side cut below its minimum is dropped,
    // and so is one cut to nothing (a 0 g side would still be named in the meal).
    QList<Draft> kept;
    Nutrients sidesTotal;
    double used = 0;
    for (const BuilderFood* side : sides) {
        double grams = side->defaultGrams;
        const double netPerGram = side->food->forGrams(1).netCarbs(goals.policy);
        if (netPerGram > 0 && netPerGram * grams > goals.netCarbs - used)
            grams = floorToStep((goals.netCarbs - used) / netPerGram, side->stepGrams);
        if (grams >= side->minGrams && grams > 0) {
            kept.append({side, grams});
            sidesTotal = sidesTotal + side->food->forGrams(grams);
            used += netPerGram * grams;
        }
    }
    if (kept.isEmpty())
        return std::nullopt;

    // The main carries the protein the sides do not bring.
    const Nutrients mainPerGram = main.food->forGrams(1);
    double grams =
        mainPerGram.protein() > 0 ? (goals.protein - sidesTotal.protein()) / mainPerGram.protein() : main.defaultGrams;
    grams = snap(main, grams);
    const auto mealKcal = [&](double g) { return mainPerGram.kcal() * g + sidesTotal.kcal(); };
    // Lowered toward its minimum, never past it, while the meal is above the energy goal.
    while (grams > main.minGrams && mealKcal(grams) > goals.kcal)
        grams = std::max(grams - main.stepGrams, main.minGrams);
    if (mealKcal(grams) > 1.08 * goals.kcal)
        return std::nullopt;

    BuiltMeal meal;
    meal.formula = formula;
    meal.items.append({main, grams});
    for (const Draft& side : kept)
        meal.items.append({*side.food, side.grams});

    if (extra) {
        const Nutrients sofar = meal.nutrients();
        const Nutrients extraPerGram = extra->food->forGrams(1);
        double w = extraPerGram.kcal() > 0 ? (goals.kcal - sofar.kcal()) / extraPerGram.kcal() : 0;
        // The fat allowance is the day's remaining fat, not the meal target's.
        if (extraPerGram.fat() > 0)
            w = std::min(w, (1.1 * std::max(goals.dayFat, 0.0) - sofar.fat()) / extraPerGram.fat());
        w = std::min(w, 1.5 * extra->defaultGrams);
        const double g = floorToStep(w, extra->stepGrams);
        // A 0 g extra (possible with a minimum of 0) would be an empty line in the meal.
        if (g >= extra->minGrams && g > 0)
            meal.items.append({*extra, std::min(g, extra->maxGrams)});
    }

    QString sideNames;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString name = shortName(*kept[i].food);
        sideNames = i == 0 ? name : QCoreApplication::translate("MealEngine", "%1 and %2").arg(sideNames, name);
    }
    meal.name = QCoreApplication::translate("MealEngine", "%1 with %2").arg(main.label, sideNames);
    return meal;
}

FoodRefs withRole(const FoodRefs& allowed, const char* role)
{
    FoodRefs list;
    for (const BuilderFood* food : allowed) {
        if (food->role == QLatin1String(role))
            list.append(food);
    }
    return list;
}

// How far a meal lands from the goal: relative kcal miss plus relative protein miss.
double distance(const BuiltMeal& meal, double kcalGoal, double proteinGoal)
{
    const Nutrients n = meal.nutrients();
    const double kcalPart = kcalGoal > 0 ? std::abs(n.kcal() - kcalGoal) / kcalGoal : 0;
    const double proteinPart = proteinGoal > 0 ? std::abs(n.protein() - proteinGoal) / proteinGoal : 0;
    return kcalPart + proteinPart;
}

} // namespace

QList<BuiltMeal> MealEngine::buildMeals(const EatFilters& filters, const QList<BuilderFood>& foods,
                                        const Profile& profile, const Remaining& remaining, int seed,
                                        const Targets& mealTarget) const
{
    FoodRefs allowed;
    for (const BuilderFood& food : foods) {
        if (builderAllowed(food, profile, filters))
            allowed.append(&food);
    }
    const FoodRefs mains = withRole(allowed, "protein") + withRole(allowed, "fish");
    const FoodRefs eggs = withRole(allowed, "eggs");
    const FoodRefs vegetables = withRole(allowed, "vegetable");
    const FoodRefs salads = withRole(allowed, "salad");
    const FoodRefs saladExtras = withRole(allowed, "saladextra");
    const FoodRefs fats = withRole(allowed, "fat");
    const FoodRefs cheeses = withRole(allowed, "cheese");
    const FoodRefs dressings = withRole(allowed, "dressing");

    const Goals goals{std::min(mealTarget.kcal, std::max(remaining.kcal, 0.0)),
                      std::max(std::min(mealTarget.netCarbs, remaining.netCarbs), 0.0), mealTarget.protein,
                      remaining.fat, profile.sugarAlcohol};
    if (goals.kcal < 120)
        return {}; // too little left for a sensible meal

    struct Candidate {
        const BuilderFood* main;
        BuiltMeal meal;
        double distance;
    };
    QList<Candidate> built;
    const qsizetype turns = mains.size() + eggs.size();
    for (qsizetype i = 0; i < turns; ++i) {
        // The turn picks the formula, the seed only which foods: seed + 1 shifts every choice one place.
        const long long n = (long long)seed + i;
        const qsizetype slot = i % 3;
        const BuilderFood* main = nullptr;
        QList<const BuilderFood*> sides;
        const BuilderFood* extra = nullptr;
        QString formula;
        if (slot == 1 && !salads.isEmpty() && !mains.isEmpty()) {
            main = at(mains, n);
            sides = {at(salads, n)};
            if (const BuilderFood* saladExtra = pick(saladExtras, n))
                sides.append(saladExtra);
            extra = pick(dressings, n);
            formula = QCoreApplication::translate("MealEngine", "Protein + Salad + Dressing");
        } else if (slot == 2 && !eggs.isEmpty() && !vegetables.isEmpty()) {
            main = at(eggs, n);
            sides = {at(vegetables, n)};
            extra = pick(cheeses, n);
            formula = QCoreApplication::translate("MealEngine", "Eggs + Vegetables + Cheese");
        } else if (!mains.isEmpty() && !vegetables.isEmpty()) {
            main = at(mains, n);
            sides = {at(vegetables, n)};
            extra = pick(fats, n);
            formula = main->role == QLatin1String("fish")
                          ? QCoreApplication::translate("MealEngine", "Fish + Low-Carb Vegetable + Fat")
                          : QCoreApplication::translate("MealEngine", "Protein + Vegetable + Fat");
        } else {
            continue;
        }
        // One meal per main food: a later turn that lands on the same food adds nothing new.
        if (std::any_of(built.cbegin(), built.cend(), [&](const Candidate& c) { return c.main == main; }))
            continue;
        if (std::optional<BuiltMeal> meal = assemble(formula, *main, sides, extra, goals))
            built.append({main, *meal, distance(*meal, goals.kcal, mealTarget.protein)});
    }

    // Stable: meals equally close keep the order they were built in.
    std::stable_sort(built.begin(), built.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    QList<BuiltMeal> result;
    for (qsizetype i = 0; i < built.size() && i < 4; ++i)
        result.append(built[i].meal);
    return result;
}

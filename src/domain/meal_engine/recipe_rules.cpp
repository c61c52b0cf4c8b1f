// The yes-or-no tests on one recipe: meal, filters and the profile's conflicts.

#include "domain/meal_engine/meal_engine.h"
#include "domain/meal_engine/word_match.h"

#include <QCoreApplication>

namespace {

// The comparison is exact and on whole elements, so `word` has to be spelled just as the recipe
// stores it, capitals included: "fish" does not match "shellfish".
bool has(const QStringList& list, const char* word)
{
    return list.contains(QLatin1String(word));
}

bool isSeafood(const Recipe& recipe)
{
    return has(recipe.allergens, "fish") || has(recipe.allergens, "shellfish");
}

bool within(const Recipe& recipe, int minutes)
{
    // A recipe that states no total time fails, since nothing shows that it is quick enough. The
    // limit itself passes: 15 minutes still counts as under 15.
    return recipe.total && *recipe.total <= minutes;
}

bool holds(const QList<DietPref>& prefs, DietPref pref)
{
    return prefs.contains(pref);
}

QString contains(const QString& what)
{
    return QCoreApplication::translate("MealEngine", "Contains %1").arg(what);
}

} // namespace

// Judged on one whole serving, before suggest() scales it down. Lunch and dinner share their
// recipes, while a snack goes by tag or energy, whatever the category: a 250 kcal breakfast recipe
// suits both breakfast and snack.
bool MealEngine::suitsMeal(const Recipe& recipe, MealType meal)
{
    const QString& c = recipe.category;
    switch (meal) {
    case MealType::breakfast:
        return c == QLatin1String("Breakfast");
    case MealType::lunch:
    case MealType::dinner:
        return c == QLatin1String("Lunch") || c == QLatin1String("Dinner");
    case MealType::snack:
        return recipe.hasTag(QStringLiteral("Snacks")) || recipe.nutrients.kcal() <= 300;
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new MealType is not handled.
    return false;
}

// The filters add up: the first one that fails rejects the recipe, and an empty set lets every
// recipe through.
bool MealEngine::passesFilters(const Recipe& r, const EatFilters& filters)
{
    for (EatFilter f : filters) {
        switch (f) {
        case EatFilter::noDairy:
            if (has(r.allergens, "dairy"))
                return false;
            break;
        case EatFilter::noEggs:
            if (has(r.allergens, "eggs"))
                return false;
            break;
        case EatFilter::noBeef:
            if (has(r.contains, "beef"))
                return false;
            break;
        case EatFilter::noPork:
            if (has(r.contains, "pork"))
                return false;
            break;
        case EatFilter::noSeafood:
            if (isSeafood(r))
                return false;
            break;
        case EatFilter::vegetarian:
            // This goes by the tag alone, so a meatless recipe without the tag is rejected too.
            if (!r.hasTag(QStringLiteral("Vegetarian")))
                return false;
            break;
        case EatFilter::under15:
            if (!within(r, 15))
                return false;
            break;
        case EatFilter::under30:
            if (!within(r, 30))
                return false;
            break;
        case EatFilter::airFryer:
            if (!r.hasTag(QStringLiteral("Air Fryer")))
                return false;
            break;
        case EatFilter::slowCooker:
            if (!r.hasTag(QStringLiteral("Slow Cooker")))
                return false;
            break;
        case EatFilter::moreProtein:
        case EatFilter::lessFat:
        case EatFilter::fewerCalories:
        case EatFilter::fewerNetCarbs:
        case EatFilter::moreFibre:
            break; // they only move the score
        }
    }
    return true;
}

// The first conflict found is the one reported, so the order of the tests decides the wording:
// allergies, foods to avoid, dislikes, then diet preferences. A recipe with eggs, for a user who
// is allergic to eggs and also dislikes them, gives the allergy text.
std::optional<QString> MealEngine::exclusionReason(const Recipe& r, const Profile& profile)
{
    for (const QString& allergy : profile.allergies) {
        // A known key such as "eggs" is looked up in the recipe's allergen list and nowhere else.
        // Any other text is the user's own word and is searched for in the ingredients and the
        // name, so "kiwi" also matches a recipe that has it only in its title.
        if (isAllergenKey(allergy)) {
            if (r.allergens.contains(allergy))
                return contains(allergenLabel(allergy));
        } else if (word_match::mentions(r, allergy)) {
            return QCoreApplication::translate("MealEngine", "Contains %1 (allergy)").arg(allergy);
        }
    }
    // These words are found anywhere in the text, even inside a longer word: "corn" also matches
    // "peppercorn".
    for (const QString& avoid : profile.avoid) {
        if (word_match::mentions(r, avoid))
            return QCoreApplication::translate("MealEngine", "Contains %1 (food to avoid)").arg(avoid);
    }
    for (const QString& dislike : profile.dislikes) {
        if (word_match::mentions(r, dislike))
            return QCoreApplication::translate("MealEngine", "Contains %1 (disliked)").arg(dislike);
    }

    const QList<DietPref>& prefs = profile.dietPrefs;
    const bool vegetarianTag = r.hasTag(QStringLiteral("Vegetarian"));
    // suggest() only asks whether there is a reason at all, so each return below excludes the
    // recipe just as firmly as an allergy does.
    if (holds(prefs, DietPref::vegetarian) && !vegetarianTag)
        return QCoreApplication::translate("MealEngine", "Not vegetarian");
    // A pescatarian eats vegetarian dishes and seafood that holds no meat.
    if (holds(prefs, DietPref::pescatarian) && !vegetarianTag && (!isSeafood(r) || !r.contains.isEmpty()))
        return QCoreApplication::translate("MealEngine", "Not pescatarian");
    if (holds(prefs, DietPref::dairyFree) && has(r.allergens, "dairy"))
        return QCoreApplication::translate("MealEngine", "Contains dairy");
    if (holds(prefs, DietPref::glutenFree) && has(r.allergens, "gluten"))
        return QCoreApplication::translate("MealEngine", "Contains gluten");
    if (holds(prefs, DietPref::noPork) && has(r.contains, "pork"))
        return QCoreApplication::translate("MealEngine", "Contains pork");
    if (holds(prefs, DietPref::noBeef) && has(r.contains, "beef"))
        return QCoreApplication::translate("MealEngine", "Contains beef");
    if (holds(prefs, DietPref::noSeafood) && isSeafood(r))
        return QCoreApplication::translate("MealEngine", "Contains seafood");
    if (holds(prefs, DietPref::nutFree) && (has(r.allergens, "treenuts") || has(r.allergens, "peanuts")))
        return QCoreApplication::translate("MealEngine", "Contains nuts");
    return std::nullopt;
}

/*
 * Turns one request into the page of suggestions. suggest() first works out what is left of the
 * day and the target of the chosen meal, then drops the recipes that conflict with the profile,
 * the filters or the meal, and fits a portion of each of the others. Portions of at least half a
 * serving are scored, lower being better, with small personal adjustments on top. makeSections()
 * then sorts and cuts that one candidate list in several ways, so a recipe can appear in more than
 * one section. Nothing is kept between calls.
 */
#include "domain/calc/macro_calculator.h"
#include "domain/meal_engine/meal_engine.h"
#include "domain/meal_engine/word_match.h"

#include <algorithm>
#include <functional>

namespace {

constexpr qsizetype sectionSize = 12;
// Larger than the 20 minute limit below, so a recipe without a time never passes as a quick one.
constexpr int noTotalTime = 999; // minutes, for a recipe that states none

// How many of the pantry words the recipe uses, each word at most once.
int countPantryMatches(const Recipe& recipe, const QStringList& pantryWords)
{
    // The words must already be in lower case, as pantryWordsOf() returns them; only the recipe's
    // keys are lowered here.
    int matches = 0;
    for (const QString& word : pantryWords) {
        // A key has to equal the whole word, while the ingredient text only has to contain it, so
        // "egg" is also found in "eggs".
        const bool isKey = std::any_of(recipe.keys.cbegin(), recipe.keys.cend(),
                                       [&](const QString& key) { return key.toLower() == word; });
        if (isKey || recipe.ingredientText().contains(word))
            ++matches;
    }
    return matches;
}

// Pantry items as they are matched: lower case, not trimmed (a stored item is
// matched as written); a blank item would occur in every recipe, so it is dropped.
QStringList pantryWordsOf(const QStringList& pantry)
{
    QStringList words;
    for (const QString& item : pantry) {
        if (!item.trimmed().isEmpty())
            words.append(item.toLower());
    }
    return words;
}

// Added to the score, where lower is better, so a negative amount moves the recipe forward. A
// favourite that the user likes and ate lately gets -0.25 + 0.4 - 0.2 = -0.05, which almost
// cancels out.
double scoreAdjustment(const Recipe& recipe, const SuggestRequest& q)
{
    const Profile& profile = q.profile;
    double adjust = 0;
    if (q.favourites.contains(recipe.id))
        adjust -= 0.25;
    // The position is -1 for a recipe not in the list. As the newest come first, 0 to 3 are the
    // four latest entries.
    const qsizetype recent = q.recentRecipes.indexOf(recipe.id);
    if (recent >= 0 && recent < 4)
        adjust += 0.4; // eaten lately: let something else come first
    // Several liked words in one recipe still count once.
    if (std::any_of(profile.likes.cbegin(), profile.likes.cend(),
                    [&](const QString& like) { return word_match::mentions(recipe, like); }))
        adjust -= 0.2;
    if (profile.dietPrefs.contains(DietPref::mediterranean) &&
        (recipe.allergens.contains(QStringLiteral("fish")) ||
         recipe.ingredientText().contains(QLatin1String("olive oil"))))
        adjust -= 0.2;
    if (profile.dietPrefs.contains(DietPref::carnivore) && !recipe.hasTag(QStringLiteral("Vegetarian")))
        adjust -= 0.2;
    return adjust;
}

using Keep = std::function<bool(const Suggestion&)>;
using Before = std::function<bool(const Suggestion&, const Suggestion&)>;

// The candidates that `keep` accepts, sorted by `before` (stable, so ties keep the
// recipe list's order), cut to the section size.
EatSection makeSection(QLatin1String title, const QList<Suggestion>& candidates, const Keep& keep, const Before& before)
{
    EatSection section{QString(title), {}};
    for (const Suggestion& s : candidates) {
        // An empty `keep` accepts every candidate; it has to be tested first, because calling an
        // empty std::function throws.
        if (!keep || keep(s))
            section.suggestions.append(s);
    }
    // Sorting comes before the cut, otherwise the section would hold the first twelve recipes of
    // the list and not the best twelve.
    std::stable_sort(section.suggestions.begin(), section.suggestions.end(), before);
    if (section.suggestions.size() > sectionSize)
        section.suggestions.resize(sectionSize);
    return section;
}

bool byScore(const Suggestion& a, const Suggestion& b)
{
    return a.score < b.score;
}

// Grams of protein per kcal. A portion without energy counts as 0 and so goes last, which also
// avoids dividing by zero.
double proteinDensity(const Suggestion& s)
{
    return s.nutrients.kcal() > 0 ? s.nutrients.protein() / s.nutrients.kcal() : 0;
}

QList<EatSection> makeSections(const QList<Suggestion>& all, const SuggestRequest& q, SugarAlcoholPolicy policy)
{
    namespace T = EatSectionTitle;
    const auto total = [](const Suggestion& s) { return s.recipe->total.value_or(noTotalTime); };
    const auto recentPos = [&](const Suggestion& s) { return q.recentRecipes.indexOf(s.recipe->id); };

    QList<EatSection> sections;
    sections.append(makeSection(T::bestMatches, all, {}, byScore));
    sections.append(makeSection(T::highProtein, all, {}, [](const Suggestion& a, const Suggestion& b) {
        return proteinDensity(a) > proteinDensity(b);
    }));
    sections.append(makeSection(T::lowestNetCarbs, all, {}, [policy](const Suggestion& a, const Suggestion& b) {
        return a.nutrients.netCarbs(policy) < b.nutrients.netCarbs(policy);
    }));
    // Recipes without a time are left out here, so the order compares stated times only.
    sections.append(makeSection(
        T::quickestMeal, all, [](const Suggestion& s) { return s.recipe->total.has_value(); },
        [&](const Suggestion& a, const Suggestion& b) { return total(a) < total(b); }));
    sections.append(makeSection(
        T::under20Minutes, all, [&](const Suggestion& s) { return total(s) <= 20; }, byScore));
    if (!q.pantry.isEmpty()) {
        sections.append(makeSection(
            T::useIngredients, all, [](const Suggestion& s) { return s.pantryMatches > 0; },
            [](const Suggestion& a, const Suggestion& b) {
                // The number of matches outweighs the score: three matches with a score of 2.0
                // come before two matches with 0.5.
                if (a.pantryMatches != b.pantryMatches)
                    return a.pantryMatches > b.pantryMatches;
                return a.score < b.score;
            }));
    }
    sections.append(makeSection(
        T::vegetarian, all, [](const Suggestion& s) { return s.recipe->hasTag(QStringLiteral("Vegetarian")); },
        byScore));
    sections.append(makeSection(
        T::favourites, all, [&](const Suggestion& s) { return q.favourites.contains(s.recipe->id); }, byScore));
    // Every recipe kept here has a position of 0 or more, and the lower one is the more recent.
    sections.append(makeSection(
        T::recentlyEaten, all, [&](const Suggestion& s) { return recentPos(s) >= 0; },
        [&](const Suggestion& a, const Suggestion& b) { return recentPos(a) < recentPos(b); }));

    // "Best Matches" always stands, even empty: the screen heads the page with it.
    sections.erase(std::remove_if(sections.begin() + 1, sections.end(),
                                  [](const EatSection& s) { return s.suggestions.isEmpty(); }),
                   sections.end());
    return sections;
}

} // namespace

EatSections MealEngine::suggest(const SuggestRequest& q) const
{
    const Profile& profile = q.profile;
    const SugarAlcoholPolicy policy = profile.sugarAlcohol;
    const Targets& day = q.targets;

    EatSections result;
    // What is left has to be known first: the meal target, the flags and the portions below all
    // derive from it.
    result.remaining = Remaining::of(day, q.eaten, policy, q.extraKcal);
    const Remaining& left = result.remaining;
    // A split set in the profile wins; the default for the number of meals and snacks serves only
    // when there is none.
    const MealSplit split = profile.mealSplit.isEmpty()
                                ? MacroCalculator::defaultSplit(profile.mealsPerDay, profile.snacks)
                                : profile.mealSplit;
    const Targets target = mealTarget(q.loggedMeals, q.meal, left, split);

    // True from 14:00 on. Earlier in the day much protein or fibre left is normal and raises no
    // flag.
    const bool afternoon = q.hour > 13;
    const bool muchProteinLeft = left.protein > 0.35 * day.protein;
    // With a target of 100 g, 40 g left at 15:00 is more than 35 g, so protein is behind and
    // score() doubles the cost of too little protein.
    result.proteinBehind = afternoon && day.protein > 0 && muchProteinLeft;
    // A fifth of the day's target, but at least 10 g: with a target of 100 g the flag starts at 20
    // g left, with 30 g at 10 g and not at 6 g.
    result.carbsTight = left.netCarbs <= std::max(0.2 * day.netCarbs, 10.0);
    // Protein goes first: while much of it is left, fibre is not flagged.
    result.fibreBehind = afternoon && left.fibre > 0.5 * day.fibre && !muchProteinLeft;

    // The values are matched to the ScoreContext fields by position. The last three are all bool,
    // so swapping two of them would still compile.
    const ScoreContext context{target,
                               left,
                               q.filters,
                               policy,
                               profile.dietPrefs,
                               result.proteinBehind,
                               result.carbsTight,
                               result.fibreBehind};
    const QStringList pantryWords = pantryWordsOf(q.pantry);

    QList<Suggestion> candidates;
    for (const std::shared_ptr<const Recipe>& recipe : q.recipes) {
        // The null test must stay first, as the other tests dereference the pointer.
        if (!recipe || exclusionReason(*recipe, profile) || !passesFilters(*recipe, q.filters) ||
            !suitsMeal(*recipe, q.meal))
            continue;
        // With 450 kcal left, a 600 kcal serving is cut to 0.75 if nothing else is tighter. With
        // 250 kcal left it would come to 0.4, below half a serving, and the recipe is dropped.
        const PortionFit fit = fitPortion(recipe->nutrients, left, policy);
        if (!fit.fits)
            continue;
        // The score is taken from the portion the user would eat, not from the whole serving.
        const Nutrients portion = recipe->nutrients.scale(fit.portion);
        const double s = score(portion, context) + scoreAdjustment(*recipe, q);
        candidates.append(Suggestion{recipe, fit, portion, s, countPantryMatches(*recipe, pantryWords)});
    }

    result.sections = makeSections(candidates, q, policy);
    // True when no candidate remains for whatever reason, be it the profile, the filters, the meal
    // or the room left.
    result.nothingFits = candidates.isEmpty();
    return result;
}

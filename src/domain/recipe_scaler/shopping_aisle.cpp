// RecipeScaler::shoppingCategory: the aisle of an ingredient name by keyword lists.
#include "domain/recipe_scaler/recipe_scaler.h"

#include <span>
#include <string_view>

namespace {

using Words = std::span<const std::string_view>;

// Keywords are plain substrings of " <name in lower case> ", so a leading or trailing space
// in a keyword ties it to a word edge (" oil" is not "boil", "ham " not "hamburger").
constexpr std::string_view frozen[] = {"frozen"};
// A broth or a sauce is bought in a carton or jar whatever it is made of: "Chicken broth" and
// "Fish sauce" are no meat or fish, so these go before the meat and fish words can claim them.
constexpr std::string_view stocksAndSauces[] = {"broth", "stock", "bouillon", "sauce"};
constexpr std::string_view oilsFats[] = {" oil", "butter", "ghee", "lard", "mayonnaise", "tallow"};
constexpr std::string_view nutButters[] = {"peanut butter", "almond butter"};
constexpr std::string_view eggs[] = {" egg"};
constexpr std::string_view notEggs[] = {"eggplant"};
constexpr std::string_view seafood[] = {"salmon",  "tuna",    "cod",    "fish",     "shrimp", "prawn",   "crab",
                                        "lobster", "scallop", "anchov", "mackerel", "trout",  "halibut", "tilapia"};
constexpr std::string_view meat[] = {"chicken", "beef",  "pork",    "bacon",      "ham ",   "sausage", "turkey",
                                     "lamb",    "steak", "chorizo", "prosciutto", "salami", "ribs",    "meat"};
constexpr std::string_view dairy[] = {"cheese",     "cream",   "milk", "yogurt",   "yoghurt", "parmesan",
                                      "mozzarella", "cheddar", "feta", "halloumi", "ricotta"};
constexpr std::string_view notDairy[] = {"coconut", "almond milk"};
constexpr std::string_view spices[] = {
    "salt",      "pepper,", "ground black pepper", "paprika", "cumin",    "oregano", "powder",  "cinnamon",
    "seasoning", "dried ",  "chili flakes",        "nutmeg",  "turmeric", "curry",   "vanilla", "spice"};
constexpr std::string_view notSpices[] = {"bell pepper"};
constexpr std::string_view produce[] = {
    "lettuce",     "spinach",     "kale",      "tomato",   "onion",  "garlic",   "avocado",  "broccoli",
    "cauliflower", "zucchini",    "asparagus", "mushroom", "pepper", "cucumber", "cabbage",  "celery",
    "lemon",       "lime",        "berries",   "berry",    "fresh ", "eggplant", "scallion", "radish",
    "carrot",      "herb",        "cilantro",  "parsley",  "basil",  "dill",     "chives",   "ginger",
    "squash",      "green beans", "arugula",   "greens",   "banana", "apple"};
constexpr std::string_view pantry[] = {
    "flour",   "vinegar",        "mustard",       "nuts",          "almond", "seeds",   "chia",
    "coconut", "protein powder", "canned",        "tomato paste",  "olives", "pickles", "salsa",
    "pesto",   "sweetener",      "erythritol",    "stevia",        "baking", "husk",    "walnut",
    "pecan",   "tahini",         "peanut butter", "almond butter", "cocoa",  "water"};

struct AisleRule {
    std::string_view aisle;
    Words keywords;
    Words exceptions = {};           // a matched name that also holds one of these...
    std::string_view exceptionAisle; // ...goes here, or to the later rules when this is empty
};

constexpr AisleRule rules[] = {
    {"Frozen", frozen},         {"Pantry", stocksAndSauces},   {"Oils/Fats", oilsFats, nutButters, "Pantry"},
    {"Eggs", eggs, notEggs},    {"Seafood", seafood},          {"Meat", meat},
    {"Dairy", dairy, notDairy}, {"Spices", spices, notSpices}, {"Produce", produce},
    {"Pantry", pantry},
};

bool holdsAny(const QString& text, Words words)
{
    for (std::string_view w : words) {
        if (text.contains(QLatin1String(w.data(), qsizetype(w.size()))))
            return true;
    }
    return false;
}

QString aisleText(std::string_view aisle)
{
    return QString::fromLatin1(aisle.data(), qsizetype(aisle.size()));
}

} // namespace

QString RecipeScaler::shoppingCategory(const QString& name)
{
    const QString t = u' ' + name.toLower() + u' ';
    for (const AisleRule& rule : rules) {
        if (!holdsAny(t, rule.keywords))
            continue;
        if (!holdsAny(t, rule.exceptions))
            return aisleText(rule.aisle);
        if (!rule.exceptionAisle.empty())
            return aisleText(rule.exceptionAisle);
    }
    return QStringLiteral("Other");
}

/*
 * Reads recipes from two JSON shapes, writes the user's shape back, and derives the texts shown
 * and searched. A user recipe goes through fromJson and toJson, which nest the ingredient lines,
 * the foods and the nutrients; a catalog row goes through fromAsset, which is stricter and keeps
 * its nutrient amounts flat in the row. A read error is not caught here, so one bad ingredient
 * line rejects the whole recipe. The search texts build on each other: searchText takes in
 * ingredientText, and each is fetched through its own cache member.
 */
#include "domain/models/recipe.h"

#include "core/units.h"
#include "domain/models/model_read.h"

#include <QCoreApplication>

namespace {

// `list` points to a list (a Json pointer or an optional json::Array), or is empty.
template <typename L>
QList<IngredientLine> readIngredients(const L& list)
{
    // An absent list and an empty one give the same result, so callers that need the key to be
    // there must check that first, as fromAsset does.
    QList<IngredientLine> lines;
    if (!list)
        return lines;
    for (const auto& value : *list)
        lines.append(IngredientLine::fromJson(value));
    return lines;
}

// Whether English writes "An" before the word ("An Italian-inspired"); the word is not blank.
bool takesAn(const QString& word)
{
    const QChar first = word.trimmed().front().toUpper();
    return QStringLiteral("AEIOU").contains(first);
}

// One [°F, °C] pair; both must be whole numbers (anything after them is ignored).
template <typename V>
std::pair<int, int> readTemperature(const V& value)
{
    // Each slot stays empty until a whole number is found at its position, so [350, 177] gives
    // (350, 177), while [350] leaves the second slot empty and throws.
    std::optional<int> degrees[2];
    if (json::isArray(value)) {
        int at = 0;
        for (const auto& item : json::asArray(value)) {
            if (at == 2)
                break;
            if (json::isInteger(item))
                degrees[at] = json::toInt(item, "temps");
            // The position advances past an unusable item too, so a Celsius value can't slip into
            // the Fahrenheit slot.
            ++at;
        }
    }
    if (!degrees[0] || !degrees[1])
        throw JsonReadError(QStringLiteral("temps"), QStringLiteral("expected a list of [F, C] whole numbers"));
    return {*degrees[0], *degrees[1]};
}

// An absent value becomes a JSON null, so the key is written either way.
Json optionalInt(const std::optional<int>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

bool isBlank(const std::optional<QString>& text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace

Json IngredientLine::toJson() const
{
    // The JSON kind alone tells the two apart: a plain string is an ingredient, an object is a
    // heading. fromJson relies on the same split.
    if (!isHeading)
        return json::text(text);
    Json j = Json::object();
    j["h"] = json::text(text);
    return j;
}

template <typename J>
IngredientLine IngredientLine::fromJson(const J& value)
{
    if (json::isObject(value))
        return {true, json::requiredText(json::asObject(value), "h")};
    if (!json::isText(value))
        throw JsonReadError(QStringLiteral("ing"), QStringLiteral("expected a text or a heading object"));
    return {false, json::asText(value)};
}

Json RecipeFoodItem::toJson() const
{
    Json j = Json::object();
    j["foodId"] = json::text(foodId);
    j["name"] = json::text(name);
    j["qty"] = json::number(quantity);
    j["unit"] = json::text(unit);
    j["n"] = nutrients.toJson();
    return j;
}

template <typename J>
RecipeFoodItem RecipeFoodItem::fromJson(const J& j)
{
    // All five keys are required and none has a default, unlike most fields of the recipe around
    // it.
    json::requireObject(j, "items");
    RecipeFoodItem item;
    item.foodId = json::requiredText(j, "foodId");
    item.name = json::requiredText(j, "name");
    item.quantity = json::requiredNumber(j, "qty");
    item.unit = json::requiredText(j, "unit");
    item.nutrients = Nutrients::fromJson(json::requiredObject(j, "n"));
    return item;
}

const QString& Recipe::ingredientText() const
{
    // Headings are left out so that a title such as "For the beef sauce" can't count as an
    // ingredient when allergies or dislikes are searched.
    return ingredientTextCache.get([this] {
        QStringList lines;
        for (const IngredientLine& line : ingredients) {
            if (!line.isHeading)
                lines.append(line.text.toLower());
        }
        return lines.join(QLatin1Char('\n'));
    });
}

const QString& Recipe::searchText() const
{
    // The tags and cuisine may hold capitals, so the joined text is lower-cased as a whole. An
    // absent cuisine adds only an extra space.
    return searchTextCache.get([this] {
        const QStringList parts{name, tags.join(QLatin1Char(' ')), cuisine.value_or(QString()), ingredientText()};
        return parts.join(QLatin1Char(' ')).toLower();
    });
}

std::optional<QString> Recipe::imageAsset() const
{
    // An empty name counts as no image, otherwise the result would be the bare folder "images/".
    if (!imageName || imageName->isEmpty())
        return std::nullopt;
    return QStringLiteral("images/") + *imageName;
}

QString Recipe::servingSize() const
{
    // servingsCount() turns a stored 0 or less into 1, so the text never reads "1/0"; 4 servings
    // with the note " about 1 cup " give "1/4 of the recipe (about 1 cup)".
    const int count = servingsCount();
    const QString text = count > 1 ? QCoreApplication::translate("Recipe", "1/%1 of the recipe").arg(count)
                                   : QCoreApplication::translate("Recipe", "the whole recipe");
    if (isBlank(servingNote))
        return text;
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%1" typed
    // in the note stays as it is.
    return QCoreApplication::translate("Recipe", "%1 (%2)", "serving size and its note")
        .arg(text, servingNote->trimmed());
}

QString Recipe::summary() const
{
    // A written description wins and is returned untrimmed; the sentence below is built only when
    // there is none or it is blank.
    if (!isBlank(description))
        return *description;
    // The blank test must come first, since the other two branches dereference cuisine and takesAn
    // needs a letter. No cuisine gives "A low-carb dinner", "Italian" gives "An Italian-inspired
    // low-carb dinner".
    const QString opening = isBlank(cuisine)    ? QCoreApplication::translate("Recipe", "A")
                            : takesAn(*cuisine) ? QCoreApplication::translate("Recipe", "An %1-inspired").arg(*cuisine)
                                                : QCoreApplication::translate("Recipe", "A %1-inspired").arg(*cuisine);
    const QString protein = Fmt::g(nutrients.protein());
    // The policy is fixed to none, so sugar alcohols are not subtracted whatever the profile says:
    // 12 g carbs with 5 g fibre count as 7 g.
    const QString netCarbs = Fmt::g(nutrients.netCarbs(SugarAlcoholPolicy::none));
    if (!total) {
        return QCoreApplication::translate("Recipe", "%1 low-carb %2 with %3 g protein and %4 g net carbs per serving.")
            .arg(opening, category.toLower(), protein, netCarbs);
    }
    return QCoreApplication::translate("Recipe",
                                       "%1 low-carb %2 ready in %3 with %4 g protein and %5 g net carbs per serving.")
        .arg(opening, category.toLower(), Fmt::minutes(double(*total)), protein, netCarbs);
}

bool Recipe::hasTag(const QString& tag) const
{
    return tags.contains(tag, Qt::CaseSensitive);
}

Json Recipe::toJson() const
{
    // Cuisine, url, image, serving note, equipment and temperatures are not written, and fromJson
    // does not read them; they come from fromAsset only. A new field of user recipes must be added
    // to both methods under the same key.
    Json j = Json::object();
    j["id"] = json::text(id);
    j["name"] = json::text(name);
    j["cat"] = json::text(category);
    // The stored count is written, not servingsCount(), so a 0 survives a round trip.
    j["servings"] = servings;
    j["n"] = nutrients.toJson();
    j["prep"] = optionalInt(prep);
    j["cook"] = optionalInt(cook);
    j["total"] = optionalInt(total);
    Json lines = Json::array();
    for (const IngredientLine& line : ingredients)
        lines.push_back(line.toJson());
    j["ing"] = std::move(lines);
    j["steps"] = json::textArray(steps);
    j["tags"] = json::textArray(tags);
    j["allergens"] = json::textArray(allergens);
    j["contains"] = json::textArray(contains);
    j["keys"] = json::textArray(keys);
    j["difficulty"] = json::text(difficulty);
    j["source"] = json::text(enumName(source));
    j["custom"] = custom;
    // Unlike the three times above, an absent description leaves its key out.
    if (description)
        j["desc"] = json::text(*description);
    Json foods = Json::array();
    for (const RecipeFoodItem& item : items)
        foods.push_back(item.toJson());
    j["items"] = std::move(foods);
    return j;
}

template <typename J>
Recipe Recipe::fromJson(const J& j)
{
    json::requireObject(j, "recipe");
    // Only id, name and the nutrients are required. The fallbacks for the rest match the member
    // defaults in the header, so a sparse record reads as a user-made recipe.
    Recipe r;
    r.id = json::requiredText(j, "id");
    r.name = json::requiredText(j, "name");
    r.category = json::textOr(j, "cat", QStringLiteral("Dinner"));
    r.servings = json::intOr(j, "servings", 1);
    r.nutrients = Nutrients::fromJson(json::requiredObject(j, "n"));
    r.prep = json::optionalInt(j, "prep");
    r.cook = json::optionalInt(j, "cook");
    r.total = json::optionalInt(j, "total");
    r.ingredients = readIngredients(json::optionalArray(j, "ing"));
    r.steps = model::_sl(j, "steps");
    r.tags = model::_sl(j, "tags");
    r.allergens = model::_sl(j, "allergens");
    r.contains = model::_sl(j, "contains");
    r.keys = model::_sl(j, "keys");
    r.difficulty = json::textOr(j, "difficulty", QStringLiteral("Moderate"));
    r.source = model::_enum(j, "source", DataSource::userEntered);
    r.custom = json::boolOr(j, "custom", true);
    r.description = json::optionalText(j, "desc");
    if (const auto list = json::optionalArray(j, "items")) {
        for (const auto& item : *list)
            r.items.append(RecipeFoodItem::fromJson(json::requireObject(item, "items")));
    }
    return r;
}

template <typename J>
Recipe Recipe::fromAsset(const J& row)
{
    json::requireObject(row, "recipes");
    Recipe r;
    r.id = json::requiredText(row, "id");
    r.name = json::requiredText(row, "name");
    r.category = json::requiredText(row, "cat");
    r.servings = json::requiredInt(row, "servings");
    // The initialisers must follow the declaration order of NutrientAmounts. Sugar, sodium and the
    // other optional amounts are not read, so they stay absent rather than 0.
    r.nutrients = Nutrients({.kcal = json::requiredNumber(row, "kcal"),
                             .protein = json::requiredNumber(row, "p"),
                             .fat = json::requiredNumber(row, "f"),
                             .carbs = json::requiredNumber(row, "c"),
                             .fibre = json::requiredNumber(row, "fib")});
    r.prep = json::optionalInt(row, "prep");
    r.cook = json::optionalInt(row, "cook");
    r.total = json::optionalInt(row, "total");
    r.cuisine = json::optionalText(row, "cuisine");
    r.url = json::optionalText(row, "url");
    // Called only for its check that the list is there; the result is dropped because
    // readIngredients takes the optional form and would accept an absent list as empty.
    json::requiredArray(row, "ing");
    r.ingredients = readIngredients(json::optionalArray(row, "ing"));
    r.steps = model::_sl(row, "steps");
    r.imageName = json::optionalText(row, "img");
    r.imageAlt = json::optionalText(row, "alt");
    r.servingNote = json::optionalText(row, "servingNote");
    r.tags = model::_sl(row, "tags");
    r.allergens = model::_sl(row, "allergens");
    r.contains = model::_sl(row, "contains");
    r.equipment = model::_sl(row, "equip");
    if (const auto temps = json::optionalArray(row, "temps")) {
        for (const auto& pair : *temps)
            r.temperatures.append(readTemperature(pair));
    }
    r.keys = model::_sl(row, "keys");
    r.difficulty = json::textOr(row, "difficulty", QStringLiteral("Moderate"));
    // The shipped recipes are the project's own, their figures worked out from the Canadian Nutrient File
    // values of their ingredients.
    r.source = DataSource::calculated;
    r.custom = false;
    return r;
}

// The templates are defined in this source file, so each JSON type that other files read from
// needs its instantiation here or the program won't link. An ingredient line takes a json::Value,
// not an Object, because it may be a plain string.
template IngredientLine IngredientLine::fromJson(const Json&);
template IngredientLine IngredientLine::fromJson(const json::Value&);
template RecipeFoodItem RecipeFoodItem::fromJson(const Json&);
template RecipeFoodItem RecipeFoodItem::fromJson(const json::Object&);
template Recipe Recipe::fromJson(const Json&);
template Recipe Recipe::fromJson(const json::Object&);
template Recipe Recipe::fromAsset(const Json&);
template Recipe Recipe::fromAsset(const json::Object&);

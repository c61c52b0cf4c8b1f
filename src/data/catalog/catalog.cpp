/*
 * Turns the two asset texts into one Catalog and answers food searches from it. load() reads both
 * resources and hands them to parse(), which checks the recipe text's syntax, reads the foods
 * completely, and then reads the recipes, pantry and access date. Reading faults arrive as
 * JsonReadError and leave as CatalogError with the asset's name in front. Copies of a Catalog
 * share one search block, filled on the first searchText() call under a once-flag, so concurrent
 * first searches build it once.
 */
#include "data/catalog/catalog.h"

#include "data/catalog/foods_asset.h"

#include <QFile>

CatalogError::CatalogError(const QString& message) : std::runtime_error(json::toUtf8(message)) {}

Catalog::Catalog(QList<RecipePtr> recipes, QList<FoodPtr> foods, QList<BuilderFoodPtr> builderFoods, QStringList pantry,
                 QString source, QString accessed)
    : recipes_(std::move(recipes)), foods_(std::move(foods)), builderFoods_(std::move(builderFoods)),
      pantry_(std::move(pantry)), source_(std::move(source)), accessed_(std::move(accessed))
{
    // Uses the members, since the constructor's parameters have already been moved from.
    byId_.reserve(foods_.size());
    for (const FoodPtr& food : foods_)
        byId_.insert(food->id, food);
}

// `index` must lie within foods(). The view points into the shared block, so it lasts as long as
// some Catalog holding that block.
QStringView Catalog::searchText(qsizetype index) const
{
    SearchTexts& search = *search_;
    std::call_once(search.made, [this, &search] {
        // One start more than there are foods, so the last food also has an end. Texts of 5 and 3
        // characters give starts 0, 5, 8, and index 1 reads mid(5, 3).
        search.starts.reserve(foods_.size() + 1);
        for (const FoodPtr& food : foods_) {
            search.starts.append(search.texts.size());
            search.texts.append(food->searchText());
        }
        search.starts.append(search.texts.size());
    });
    return QStringView(search.texts).mid(search.starts[index], search.starts[index + 1] - search.starts[index]);
}

namespace {

json::Document decode(const QByteArray& text, const char* asset)
{
    json::ParseError error;
    std::optional<json::Document> doc = json::Document::parse(text, json::Document::defaultMaxDepth, &error);
    if (!doc) // a syntax error, too deep, or a number too large for a double
        throw CatalogError(QStringLiteral("%1: not valid JSON (%2)").arg(QLatin1String(asset), error.message()));
    if (!doc->root().isObject())
        throw CatalogError(QStringLiteral("%1: expected a JSON object").arg(QLatin1String(asset)));
    return std::move(*doc);
}

QList<Catalog::RecipePtr> readRecipes(const json::Object& doc)
{
    const json::Array rows = json::requiredArray(doc, "recipes");
    QList<Catalog::RecipePtr> out;
    qsizetype index = 0;
    try {
        for (const json::Value& row : rows) {
            out.append(std::make_shared<const Recipe>(Recipe::fromAsset(json::requireObject(row, "recipes"))));
            // Counted up after the row is stored, so when a row throws, `index` is still that
            // row's zero-based place.
            ++index;
        }
    } catch (const JsonReadError& e) {
        throw CatalogError(
            QStringLiteral("recipes.json: \"recipes\"[%1]: %2").arg(index).arg(QString::fromUtf8(e.what())));
    }
    return out;
}

// A failure of a top-level key, named with its asset.
template <typename Read>
auto readIn(const char* asset, Read&& read) -> decltype(read())
{
    // A CatalogError from inside `read` is not caught here, so a food row's own message passes
    // unchanged and is not prefixed twice.
    try {
        return read();
    } catch (const JsonReadError& e) {
        throw CatalogError(QStringLiteral("%1: %2").arg(QLatin1String(asset), QString::fromUtf8(e.what())));
    }
}

QByteArray readAsset(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogError(QStringLiteral("%1: cannot read the asset (%2)").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace

Catalog Catalog::parse(const QByteArray& recipesText, const QByteArray& foodsText)
{
    const json::Document recipesChecked = decode(recipesText, "recipes.json");
    const json::Object recipesDoc(recipesChecked.root());
    FoodsAsset foods = readIn("foods.json", [&] { return readFoodsAsset(foodsText); });
    QList<RecipePtr> recipes = readIn("recipes.json", [&] { return readRecipes(recipesDoc); });
    QStringList pantry = readIn("recipes.json", [&] {
        // Refuses a missing pantry or one that is not a list before the texts are taken from it.
        json::requiredArray(recipesDoc, "pantry");
        return json::textList(recipesDoc, "pantry");
    });
    QString accessed = readIn("recipes.json", [&] {
        // The recipe collection's attribution is required beside it, though not kept.
        json::requiredText(recipesDoc, "source");
        return json::requiredText(recipesDoc, "accessed");
    });
    // The attribution kept is that of the foods asset, while the access date comes from the
    // recipes asset.
    return Catalog(std::move(recipes), std::move(foods.foods), std::move(foods.builderFoods), std::move(pantry),
                   std::move(foods.source), std::move(accessed));
}

Catalog Catalog::load()
{
    const QByteArray recipes = readAsset(QStringLiteral(":/assets/data/recipes.json"));
    const QByteArray foods = readAsset(QStringLiteral(":/assets/data/foods.json"));
    return parse(recipes, foods);
}

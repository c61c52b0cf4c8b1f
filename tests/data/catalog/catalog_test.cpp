/*
 * Checks how the food and recipe assets become a Catalog, how measure texts are turned into
 * labels, and which units a food offers. The parsing tests build small valid assets as Json,
 * change one thing, turn them into bytes and pass them through Catalog::parse, then look at the
 * foods or at the text of the CatalogError. The label and unit tests call their functions directly
 * with tables of inputs and expected results. The last group loads the shipped assets and compares
 * them with a separate reading by Qt's JSON classes, or with known foods and recipes.
 */
#include "data/catalog/catalog.h"
#include "domain/recipe_scaler/recipe_scaler.h"

#include "support/qt_printers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ::testing::HasSubstr;

// [id, name, group, kcal, protein, fat, carbs, fibre, sugars, sodium, potassium,
//  saturated, mono, poly, measures, common]
Json foodRow(Json id)
{
    // Sixteen positions, 0 to 15, all valid, so that a test can overwrite a single one by index
    // and know that any failure comes from it. Group "1" is one of the two that foodsAsset
    // defines.
    return Json::array({std::move(id), "Test food", "1", 100, 10, 5, 8, 1.5, 2, 300, 400, 1, 2, 0.5, Json::array(), 0});
}

// The id has to match a food row in the same asset for the entry to be kept.
Json builderRow(Json id)
{
    return Json{{"id", std::move(id)}, {"label", "Souffle"}, {"role", "eggs"}, {"min", 50},
                {"max", 200},          {"step", 25},         {"def", 100},     {"flags", Json::array({"eggs"})}};
}

// Wraps rows in an otherwise valid asset. Only group codes 1 and 7 are defined, so any other code
// is an unknown one. The braces around "groups" make an object, since each inner pair starts with
// a text.
Json foodsAsset(Json rows, Json builder = Json::array())
{
    return Json{{"groups", {{"1", "Dairy and Egg Products"}, {"7", "Sausages and Luncheon meats"}}},
                {"source", "Canadian Nutrient File, 2015"},
                {"basis", "values per 100 g"},
                {"licence", "Use freely, naming the source."},
                {"foods", std::move(rows)},
                {"builder", std::move(builder)}};
}

// One complete recipe and a two-item pantry, valid as they stand; the failure tests remove or
// replace single keys.
Json recipesAsset()
{
    const Json omelette = {{"id", "omelette"},
                           {"name", "Omelette"},
                           {"cat", "Breakfast"},
                           {"servings", 1},
                           {"kcal", 300},
                           {"p", 20},
                           {"f", 22},
                           {"c", 3},
                           {"fib", 1},
                           {"ing", Json::array({"2 eggs"})}};
    return Json{{"recipes", Json::array({omelette})},
                {"pantry", Json::array({"eggs", "butter"})},
                {"source", "Written for this application"},
                {"accessed", "2024-01-02"}};
}

QByteArray bytes(const Json& doc)
{
    return QByteArray::fromStdString(doc.dump());
}

// Takes the foods first, because most tests vary only those, while Catalog::parse takes the
// recipes first. Swapping the arguments by mistake would still compile.
Catalog parse(const Json& foods, const Json& recipes = recipesAsset())
{
    return Catalog::parse(bytes(recipes), bytes(foods));
}

// For catalogs with exactly one food. The size check does not stop the function, so an empty
// catalog must not be passed. The reference points into the catalog, and with a temporary catalog
// it may be used only within the same expression.
const Food& onlyFood(const Catalog& catalog)
{
    EXPECT_EQ(catalog.foods().size(), 1);
    return *catalog.foods().front();
}

// A food measured per 100 g whose only varying part is its measures, given as finished labels:
// nothing here goes through measureLabel.
Food catalogFood(QList<Measure> measures)
{
    return Food{
        .id = "cnf:1", .name = "Milk", .basisLabel = "100 g", .basisGrams = 100, .measures = std::move(measures)};
}

} // namespace

TEST(CatalogParse, BuildsEachFoodFromItsRow)
{
    // The nutrient values all differ, so two positions read in the wrong order cannot cancel out.
    // The first measure is written with spaces and lower-case "ml" to show that labels are tidied
    // during parsing.
    const Json row =
        Json::array({2, "Cheese souffle", "1", 204, 9.54, 15.7, 5.91, 0.1, 2.66, 318, 119, 5.742, 5.82, 2.77,
                     Json::array({Json::array({" 100ml ", 40.152}), Json::array({"1 slice", 30})}), 1});
    const Catalog catalog = parse(foodsAsset(Json::array({row})));

    // Shows what is derived rather than copied: the number 2 becomes "cnf:2", group code "1"
    // becomes its name, " 100ml " becomes "100 mL", and the source note joins the asset's source
    // and basis texts.
    const Food expected{.id = "cnf:2",
                        .name = "Cheese souffle",
                        .group = "Dairy and Egg Products",
                        .basis = Nutrients({.kcal = 204,
                                            .protein = 9.54,
                                            .fat = 15.7,
                                            .carbs = 5.91,
                                            .fibre = 0.1,
                                            .sugar = 2.66,
                                            .sodium = 318,
                                            .potassium = 119,
                                            .satFat = 5.742,
                                            .monoFat = 5.82,
                                            .polyFat = 2.77}),
                        .basisLabel = "100 g",
                        .basisGrams = 100,
                        .measures = {{"100 mL", 40.152}, {"1 slice", 30}},
                        .source = DataSource::verified,
                        .common = true,
                        .sourceNote = "Canadian Nutrient File, 2015 — values per 100 g"};
    EXPECT_EQ(onlyFood(catalog), expected);
    // Compares pointers, not values: the lookup must give the very object in the list. An unknown
    // id gives null.
    EXPECT_EQ(catalog.food("cnf:2").get(), catalog.foods().front().get());
    EXPECT_EQ(catalog.food("cnf:3"), nullptr);
    EXPECT_EQ(catalog.source(), "Canadian Nutrient File, 2015");

    ASSERT_EQ(catalog.recipes().size(), 1);
    EXPECT_EQ(catalog.recipes().front()->id, "omelette");
    EXPECT_FALSE(catalog.recipes().front()->custom);
    EXPECT_EQ(catalog.pantry(), QStringList({"eggs", "butter"}));
    EXPECT_EQ(catalog.accessed(), "2024-01-02");
}

TEST(CatalogParse, NullNutrientsAreUnreported)
{
    Json row = foodRow(1);
    // Positions 7 to 13 run from fibre to polyunsaturated fat, the nutrients that may be null.
    // Energy, at position 3, may not, as the failure cases show.
    for (std::size_t position = 7; position <= 13; ++position)
        row[position] = nullptr;
    const Catalog catalog = parse(foodsAsset(Json::array({row})));
    const Nutrients& basis = onlyFood(catalog).basis;
    // Fibre reads as 0 when unreported, so fibreKnown() is the only way to tell it from a measured
    // 0. The other nutrients come back as empty optionals.
    EXPECT_EQ(basis.fibre(), 0);
    EXPECT_FALSE(basis.fibreKnown());
    EXPECT_EQ(basis.sugar(), std::nullopt);
    EXPECT_EQ(basis.sodium(), std::nullopt);
    EXPECT_EQ(basis.potassium(), std::nullopt);
    EXPECT_EQ(basis.satFat(), std::nullopt);
    EXPECT_EQ(basis.monoFat(), std::nullopt);
    EXPECT_EQ(basis.polyFat(), std::nullopt);
    // Nulls in a row do not put a nutrient on the incomplete list.
    EXPECT_TRUE(basis.incomplete().isEmpty());

    row[7] = 0;
    EXPECT_TRUE(onlyFood(parse(foodsAsset(Json::array({row})))).basis.fibreKnown()) << "a fibre of 0 is a known 0";
}

TEST(CatalogParse, CommonOnlyWhenTheFlagEqualsOne)
{
    // The flag is compared as a JSON value: 1.0 equals 1, but the text "1" and the boolean true do
    // not, and neither raises an error.
    const struct {
        Json flag;
        bool common;
    } cases[] = {{1, true}, {1.0, true}, {0, false}, {2, false}, {"1", false}, {true, false}, {nullptr, false}};
    for (const auto& c : cases) {
        Json row = foodRow(1);
        row[15] = c.flag;
        EXPECT_EQ(onlyFood(parse(foodsAsset(Json::array({row})))).common, c.common) << c.flag.dump();
    }
}

TEST(CatalogParse, IdsAndGroupCodesAreTextOrNumbers)
{
    // A number and a text with the same digits lead to the same id or group. Code "99" is not in
    // the asset's groups, which leaves the food without a group instead of failing the parse.
    const struct {
        Json id;
        Json group;
        QString expectedId;
        std::optional<QString> expectedGroup;
    } cases[] = {
        {7, 7, "cnf:7", "Sausages and Luncheon meats"},
        {"A12", "7", "cnf:A12", "Sausages and Luncheon meats"},
        {502087, "99", "cnf:502087", std::nullopt},
    };
    for (const auto& c : cases) {
        Json row = foodRow(c.id);
        row[2] = c.group;
        const Catalog catalog = parse(foodsAsset(Json::array({row})));
        const Food& food = onlyFood(catalog);
        EXPECT_EQ(food.id, c.expectedId);
        EXPECT_EQ(food.group, c.expectedGroup) << "group code " << c.group.dump();
    }
}

// A repeated id is not an error. Both foods stay in the list in row order, and only the lookup by
// id prefers the later one.
TEST(CatalogParse, LaterFoodWithTheSameIdWinsTheIndex)
{
    Json second = foodRow(5);
    second[1] = "Second";
    const Catalog catalog = parse(foodsAsset(Json::array({foodRow(5), second})));
    ASSERT_EQ(catalog.foods().size(), 2);
    EXPECT_EQ(catalog.food("cnf:5")->name, "Second");
    EXPECT_EQ(catalog.food("cnf:5").get(), catalog.foods()[1].get());
}

TEST(CatalogParse, BuilderFoodsShareTheirCatalogFoodAndSkipUnknownOnes)
{
    // The unknown one has none of the other keys: it is skipped before they are read.
    const Json builder = Json::array({Json{{"id", 999}}, builderRow(2), builderRow("3")});
    const Catalog catalog = parse(foodsAsset(Json::array({foodRow(2), foodRow(3)}), builder));

    ASSERT_EQ(catalog.builderFoods().size(), 2);
    const BuilderFood& first = *catalog.builderFoods()[0];
    // The builder entry holds the catalog's own food object, not a copy of it.
    EXPECT_EQ(first.food.get(), catalog.food("cnf:2").get());
    EXPECT_EQ(first.label, "Souffle");
    EXPECT_EQ(first.role, "eggs");
    EXPECT_EQ(first.minGrams, 50);
    EXPECT_EQ(first.maxGrams, 200);
    EXPECT_EQ(first.stepGrams, 25);
    EXPECT_EQ(first.defaultGrams, 100);
    EXPECT_EQ(first.flags, QStringList{"eggs"});
    // The builder row says "3" as text and the food row 3 as a number, so both kinds of id must
    // lead to the same key.
    EXPECT_EQ(catalog.builderFoods()[1]->food.get(), catalog.food("cnf:3").get());
}

// Each case breaks one thing in valid assets and expects a CatalogError whose text leads to the
// spot: the asset, the key or list index, and for food rows the position.
TEST(CatalogParse, FailsNamingWhatBroke)
{
    using Edit = std::function<void(Json & foods, Json & recipes)>;
    const struct {
        const char* what;
        Edit edit;
        // Parts that must all occur in the message, in any order.
        std::vector<const char*> message;
    } cases[] = {
        {"short row",
         [](Json& f, Json&) { f["foods"][1].erase(15); },
         {"foods.json", "\"foods\"[1]", "15 positions, 16 are required"}},
        {"energy missing",
         [](Json& f, Json&) { f["foods"][0][3] = nullptr; },
         {"\"foods\"[0]", "position 3 (energy): required value is missing"}},
        {"protein as text",
         [](Json& f, Json&) { f["foods"][0][4] = "9.5"; },
         {"position 4 (protein): expected a number"}},
        {"fibre as text", [](Json& f, Json&) { f["foods"][0][7] = "n/a"; }, {"position 7 (fibre)"}},
        {"name as number", [](Json& f, Json&) { f["foods"][0][1] = 12; }, {"position 1 (name): expected a text"}},
        {"id missing", [](Json& f, Json&) { f["foods"][0][0] = nullptr; }, {"position 0 (catalog id)"}},
        {"group code as list",
         [](Json& f, Json&) { f["foods"][0][2] = Json::array({7}); },
         {"position 2 (group code)"}},
        {"measures not a list", [](Json& f, Json&) { f["foods"][0][14] = nullptr; }, {"position 14 (measures)"}},
        {"measure without grams",
         [](Json& f, Json&) { f["foods"][0][14] = Json::array({Json::array({"1 cup"})}); },
         {"position 14 (measures): measure 0"}},
        {"measure grams as text",
         [](Json& f, Json&) {
             // The first measure is valid, so the message has to name index 1, the one whose grams
             // are text.
             f["foods"][0][14] = Json::array({Json::array({"1 cup", 240}), Json::array({"1 tbsp", "15"})});
         },
         {"measure 1"}},
        {"row not a list",
         [](Json& f, Json&) {
             // An object in place of a row is refused for its type, without a word about
             // positions.
             f["foods"][1] = Json{{"id", 4}};
         },
         {"\"foods\"[1]: expected a food row"}},
        {"licence not a text",
         [](Json& f, Json&) { f["licence"] = 1; },
         {"foods.json", "\"licence\"", "expected a text"}},
        {"licence missing", [](Json& f, Json&) { f.erase("licence"); }, {"\"licence\"", "missing"}},
        {"groups missing", [](Json& f, Json&) { f.erase("groups"); }, {"\"groups\""}},
        {"foods not a list", [](Json& f, Json&) { f["foods"] = Json::object(); }, {"\"foods\"", "expected a list"}},
        {"known builder food without role",
         [](Json& f, Json&) { f["builder"][0].erase("role"); },
         {"\"builder\"[0]", "\"role\""}},
        {"recipes source not a text",
         [](Json&, Json& r) { r["source"] = Json::array(); },
         {"recipes.json", "\"source\"", "expected a text"}},
        {"recipe without energy",
         [](Json&, Json& r) { r["recipes"][0].erase("kcal"); },
         {"recipes.json", "\"recipes\"[0]", "\"kcal\""}},
        {"pantry holds a number", [](Json&, Json& r) { r["pantry"].push_back(3); }, {"\"pantry\""}},
        {"accessed missing", [](Json&, Json& r) { r.erase("accessed"); }, {"\"accessed\""}},
        {"foods asset not an object",
         [](Json& f, Json&) { f = Json::array({f}); },
         {"foods.json: expected a JSON object"}},
        {"recipes asset not an object",
         [](Json&, Json& r) { r = "recipes"; },
         {"recipes.json: expected a JSON object"}},
    };
    for (const auto& c : cases) {
        // Built afresh for each case so that one edit cannot leak into the next. Index 0 is food 2
        // and index 1 is food 3. The builder row refers to food 2; had its food been unknown, the
        // entry would be skipped and its missing role never noticed.
        Json foods = foodsAsset(Json::array({foodRow(2), foodRow(3)}), Json::array({builderRow(2)}));
        Json recipes = recipesAsset();
        c.edit(foods, recipes);
        try {
            parse(foods, recipes);
            // Reached only when parse returns normally. An exception of another type is not caught
            // below and fails the test through the framework.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const CatalogError& e) {
            for (const char* part : c.message)
                EXPECT_THAT(e.what(), HasSubstr(part)) << c.what;
        }
    }
}

TEST(CatalogParse, FailsOnTextThatIsNotJson)
{
    // Both assets are valid here, and each check damages just one of them, so the file named in
    // the message must be the damaged one.
    const QByteArray foods = bytes(foodsAsset(Json::array({foodRow(2)})));
    const QByteArray recipes = bytes(recipesAsset());
    EXPECT_THAT([&] { Catalog::parse(recipes, foods.left(foods.size() / 2)); },
                ::testing::ThrowsMessage<CatalogError>(HasSubstr("foods.json: not valid JSON")));
    EXPECT_THAT([&] { Catalog::parse(recipes.left(recipes.size() - 1), foods); },
                ::testing::ThrowsMessage<CatalogError>(HasSubstr("recipes.json: not valid JSON")));
    // Empty input counts as broken JSON, not as a catalog without foods.
    EXPECT_THAT([&] { Catalog::parse(recipes, QByteArray()); },
                ::testing::ThrowsMessage<CatalogError>(HasSubstr("foods.json: not valid JSON")));
    // A number beyond the double's range is the JSON library's other error type.
    EXPECT_THAT([&] { Catalog::parse(QByteArrayLiteral(R"({"recipes":[1e999]})"), foods); },
                ::testing::ThrowsMessage<CatalogError>(HasSubstr("recipes.json: not valid JSON")));
    // The same for a negative number, and in the foods asset.
    EXPECT_THAT([&] { Catalog::parse(recipes, QByteArrayLiteral(R"({"groups":{},"foods":[-1e999]})")); },
                ::testing::ThrowsMessage<CatalogError>(HasSubstr("foods.json: not valid JSON")));
}

// A text that starts with a number and "ml" in any letter case gets the "mL" spelling, and some
// household sizes also get a name, as 250 does with "1 cup". Anything else is only trimmed.
TEST(CatalogMeasureLabel, NamesHouseholdMillilitres)
{
    // What follows the unit is joined by a single comma and space: "100ml diced" gives "100 mL,
    // diced", and a bare trailing comma is dropped. "250mls" is left alone because the unit must
    // end there. The number is compared by value, so "0250ml" is still a cup. Digits of other
    // scripts do not count, and a 24-digit number, too large for 64 bits, keeps its digits instead
    // of failing or wrapping.
    const struct {
        const char* raw;
        const char* label;
    } cases[] = {
        {"250 ml", "1 cup (250 mL)"},
        {"15ml, chopped", "1 tbsp (15 mL), chopped"},
        {"100 ML", "100 mL"},
        {"  1 slice  ", "1 slice"},
        {"100ml diced", "100 mL, diced"},
        {"250ml,  sifted", "1 cup (250 mL), sifted"},
        {"250ml,", "1 cup (250 mL)"},
        {"5ml", "1 tsp (5 mL)"},
        {"30Ml", "2 tbsp (30 mL)"},
        {"60ml", "¼ cup (60 mL)"},
        {"75ml", "⅓ cup (75 mL)"},
        {"125ml", "½ cup (125 mL)"},
        {"175ml", "¾ cup (175 mL)"},
        {"0250ml", "1 cup (250 mL)"},
        {"0 ml", "0 mL"},
        {"250mls", "250mls"},
        {"1 can (355 ml)", "1 can (355 ml)"},
        {"about 250 ml", "about 250 ml"},
        {"١٢ ml", "١٢ ml"},
        {"123456789012345678901234 ml", "123456789012345678901234 mL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Catalog::measureLabel(QString::fromUtf8(c.raw)), QString::fromUtf8(c.label)) << c.raw;
}

// Covers the order of the units, the grams behind each one and the quantity first suggested for
// it.
TEST(UnitsFor, OffersUnitsInOrder)
{
    const FoodUnit& g = FoodUnit::gramUnit();
    const FoodUnit& oz = FoodUnit::ounceUnit();
    // Unlike the catalog foods, its basis is a serving, "1 bar" of 30 g, so that serving is
    // offered as a unit of its own ahead of grams.
    Food bar{
        .id = "u-1", .name = "Protein bar", .basisLabel = "1 bar", .basisGrams = 30, .measures = {{"1 piece", 10}}};
    // Two variants of the bar that cannot be converted to grams, one with no weight and one with a
    // weight of 0. Both keep the "1 piece" measure, to show that it is not offered either.
    Food withoutWeight = bar;
    withoutWeight.basisGrams.reset();
    Food zeroWeight = bar;
    zeroWeight.basisGrams = 0;

    // Grams per mL come from the first measure that states a usable volume: 240 g for 250 mL gives
    // 0.96, and the tablespoon after it is ignored. A label with text after a comma is passed
    // over, so 90 g for 100 mL gives 0.9. So is a volume of 0, by which nothing can be divided,
    // and the next measure gives 4 / 5 = 0.8. The mL unit comes last and suggests 250.
    const struct {
        const char* what;
        Food food;
        QList<FoodUnit> units;
    } cases[] = {
        {"catalog food: g, oz, measures, then mL from the first millilitre measure",
         catalogFood({{"1 cup (250 mL)", 240}, {"1 tbsp (15 mL)", 15}}),
         {g, oz, {"1 cup (250 mL)", 240, 1}, {"1 tbsp (15 mL)", 15, 1}, {"mL", 0.96, 250}}},
        {"a user food offers its own serving first", bar, {{"1 bar", 30, 1}, g, oz, {"1 piece", 10, 1}}},
        {"no basis grams: the basis alone, whatever the measures", withoutWeight, {{"1 bar", std::nullopt, 1}}},
        {"a 0 g basis cannot be scaled either", zeroWeight, {{"1 bar", std::nullopt, 1}}},
        {"a measure with a comma is offered but gives no density",
         catalogFood({{"2 tbsp (30 mL), melted", 28}, {"100 mL", 90}}),
         {g, oz, {"2 tbsp (30 mL), melted", 28, 1}, {"100 mL", 90, 1}, {"mL", 0.9, 250}}},
        {"only comma measures: no mL",
         catalogFood({{"2 tbsp (30 mL), melted", 28}}),
         {g, oz, {"2 tbsp (30 mL), melted", 28, 1}}},
        {"a 0 mL measure gives no density; the next one does",
         catalogFood({{"0 mL", 5}, {"1 tsp (5 mL)", 4}}),
         {g, oz, {"0 mL", 5, 1}, {"1 tsp (5 mL)", 4, 1}, {"mL", 0.8, 250}}},
        {"lower-case ml in parentheses is not a density",
         catalogFood({{"1 can (355 ml)", 356}, {"1 slice", 20}}),
         {g, oz, {"1 can (355 ml)", 356, 1}, {"1 slice", 20, 1}}},
    };
    for (const auto& c : cases) {
        const QList<FoodUnit> units = unitsFor(c.food);
        // Stops the test when the lengths differ, because the loop indexes both lists with the
        // same number.
        ASSERT_EQ(units.size(), c.units.size()) << c.what;
        for (qsizetype i = 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i].label, c.units[i].label) << c.what;
            // Compared before the values, so that a missing weight is reported as a mismatch; the
            // condition below then keeps either side from being dereferenced when empty.
            EXPECT_EQ(units[i].grams.has_value(), c.units[i].grams.has_value()) << c.what;
            if (units[i].grams && c.units[i].grams) {
                // The mL value is the result of a division, so it is compared with a tolerance for
                // rounding.
                EXPECT_DOUBLE_EQ(*units[i].grams, *c.units[i].grams) << c.what << ": " << units[i].label.toStdString();
            }
            EXPECT_EQ(units[i].defaultQuantity, c.units[i].defaultQuantity) << c.what;
        }
    }
}

namespace {

// The shipped foods asset read independently of the catalog, as the reference.
QJsonObject shippedAsset(const char* name)
{
    // Reads from the resources built into the program. If the file cannot be opened the result is
    // an empty object, which the size checks of the caller turn into a failure.
    QFile file(QStringLiteral(":/assets/data/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Gives the weight of the first unit with this label. The result is empty both when no unit has
// the label and when the unit has no weight, so a caller that dereferences it relies on both being
// there.
std::optional<double> gramsOf(const QList<FoodUnit>& units, const QString& label)
{
    for (const FoodUnit& unit : units) {
        if (unit.label == label)
            return unit.grams;
    }
    return std::nullopt;
}

} // namespace

TEST(CatalogLoad, ReadsTheShippedAssets)
{
    const Catalog catalog = Catalog::load();
    const QJsonObject foods = shippedAsset("foods.json");
    const QJsonArray rows = foods.value("foods").toArray();

    // The exact number of shipped foods, to be changed together with the asset. Both counts are
    // asserted before the loop, which uses one index for the rows and the catalog and so also
    // needs them in the same order.
    ASSERT_EQ(catalog.foods().size(), 5690);
    ASSERT_EQ(rows.size(), 5690);
    // Counted from the raw rows, to be compared with the flags the catalog set.
    qsizetype common = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        const Food& food = *catalog.foods()[i];
        // The checks in this loop end the test at the first difference; otherwise a shift by one
        // row would report thousands.
        ASSERT_EQ(food.id, "cnf:" + QString::number(row[0].toInteger())) << i;
        ASSERT_EQ(food.name, row[1].toString()) << i;
        ASSERT_EQ(food.measures.size(), row[14].toArray().size()) << i;
        ASSERT_EQ(catalog.searchText(i).toString(), food.searchText()) << i; // the side-by-side copy the search reads
        common += row[15].toInt() == 1 ? 1 : 0;
    }
    EXPECT_EQ(std::count_if(catalog.foods().begin(), catalog.foods().end(), [](const auto& f) { return f->common; }),
              common);
    EXPECT_EQ(catalog.source(), foods.value("source").toString());

    // Without this the loop below would pass on an empty list.
    EXPECT_FALSE(catalog.builderFoods().isEmpty());
    for (const auto& builder : catalog.builderFoods())
        EXPECT_EQ(builder->food.get(), catalog.food(builder->food->id).get());
    EXPECT_EQ(catalog.recipes().size(), shippedAsset("recipes.json").value("recipes").toArray().size());
}

TEST(CatalogLoad, EveryAmountInParenthesesOfABuiltInRecipeScalesWithItsServings)
{
    // "(1 1/2 lb)" must change at double servings as the line's leading amount does, or the
    // page and the shopping list keep the weight of the original servings. A percentage, a
    // ratio ("80/20") or a size in inches is no amount and stays as written.
    const QRegularExpression parenthesis(QStringLiteral(R"(\([^()]*\))"));
    // A digit, optional spaces, then a letter that does not begin "inch" and is not the whole word
    // "cm" or "mm". "(1 1/2 lb)" matches at "2 l"; "(80/20)" and a percentage such as "(10%)" have
    // no letter after the digit; "(2 inches)" is excluded because the lookahead sees "inch".
    const QRegularExpression amount(QStringLiteral(R"(\d\s*(?!inch|cm\b|mm\b)[A-Za-z])"));
    const Catalog catalog = Catalog::load();
    int amounts = 0;
    for (const auto& recipe : catalog.recipes()) {
        for (const IngredientLine& line : recipe->ingredients) {
            const QString doubled = RecipeScaler::scaleLine(line.text, 2);
            for (const QRegularExpressionMatch& group : parenthesis.globalMatch(line.text)) {
                // Parentheses without an amount, such as a plain remark, may stay the same and are
                // not counted.
                if (!amount.match(group.captured()).hasMatch())
                    continue;
                ++amounts;
                // Looks for the original parenthesis, unchanged, in the doubled line. It does not
                // check that the new amount is right, only that the old one is gone.
                EXPECT_FALSE(doubled.contains(group.captured()))
                    << recipe->id.toStdString() << ": " << line.text.toStdString() << " -> " << doubled.toStdString();
            }
        }
    }
    // Keeps the test from passing because the patterns or the recipes no longer yield anything to
    // check.
    EXPECT_GT(amounts, 22); // the weights and cup measures written after a count are among them
}

TEST(CatalogLoad, RealFoodsOfferHouseholdMeasuresAndMillilitres)
{
    const Catalog catalog = Catalog::load();
    // An id the catalog does not know gives an empty list instead of dereferencing null.
    const auto units = [&](const char* id) {
        const Catalog::FoodPtr food = catalog.food(QString::fromUtf8(id));
        return food ? unitsFor(*food) : QList<FoodUnit>();
    };

    // Butter, regular: "100ml" 95.947 g comes first among its millilitre measures.
    const QList<FoodUnit> butter = units("cnf:118");
    QStringList labels;
    for (const FoodUnit& u : butter)
        labels << u.label;
    // Grams and ounces lead, the measures follow in the order of the asset, and mL closes the
    // list. "10g" shows that a label without millilitres is kept as it is.
    EXPECT_EQ(labels, QStringList({"g", "oz", "1 stick", "100 mL", "1 tbsp (15 mL)", "1 cup (250 mL)", "1 tsp (5 mL)",
                                   "1 pat (2.54cm x 2.54cm x 0.85cm)", "10g", "mL"}));
    // 95.947 g for 100 mL is 0.95947 g per mL; the spoon and cup measures after it play no part.
    EXPECT_DOUBLE_EQ(*gramsOf(butter, "mL"), 95.947 / 100);
    EXPECT_EQ(butter.back().defaultQuantity, 250);

    // Cheese, gjetost: "100ml diced" becomes "100 mL, diced", which gives no density.
    const QList<FoodUnit> gjetost = units("cnf:31");
    // This weight is handed through from the asset without arithmetic, so it can be compared
    // exactly.
    EXPECT_EQ(gramsOf(gjetost, "100 mL, diced"), 55.79);
    // The density comes from a 250 mL measure instead: 139.475 / 250 = 0.5579 g per mL.
    EXPECT_DOUBLE_EQ(*gramsOf(gjetost, "mL"), 139.475 / 250);

    // Club soda: "1 can (355 ml)" stays as written and gives no density; "100ml" does.
    const QList<FoodUnit> soda = units("cnf:2853");
    EXPECT_EQ(gramsOf(soda, "1 can (355 ml)"), 355.6);
    // The can would give nearly the same density, 355.6 / 355 = 1.00169 against 1.0017, but the
    // comparison is tight enough to tell the two apart.
    EXPECT_DOUBLE_EQ(*gramsOf(soda, "mL"), 100.17 / 100);
}

/*
 * Checks how a Food is read from JSON, written back, scaled to a weight and turned into search
 * text, and how a BuilderFood combines a stored row with a shared catalog food. Tables of stored
 * text drive most tests: good records are compared with the JSON they write, broken ones must
 * throw an error naming the key at fault. Small helpers build the sample food, normalise expected
 * JSON and check the failures.
 */
#include "domain/meal_engine/builder_food.h"
#include "domain/models/food.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Parsing and dumping strips the layout of a raw literal but keeps the difference between 200 and
// 200.0, so number types are compared too.
std::string canonicalFood(const char* text)
{
    return Json::parse(text).dump();
}

// Read is any callable taking a Json. Only JsonReadError is caught here, so another kind of
// exception leaves the helper and fails the whole test instead of passing as the expected failure.
template <typename Read>
void expectReadFails(Read read, const char* stored, const char* key)
{
    try {
        read(Json::parse(stored));
        // Reached only when the read returned normally. It records a failure without ending the
        // test, so the remaining cases still run.
        ADD_FAILURE() << "read did not fail: " << stored;
    } catch (const JsonReadError& e) {
        EXPECT_EQ(e.key(), QString::fromUtf8(key)) << stored;
    }
}

// The nutrients passed in count for 100 g. Tests that need another basis weight, or none,
// overwrite basisGrams afterwards.
Food per100g(Nutrients basis)
{
    return Food{.id = "cnf:1", .name = "Oats", .basis = std::move(basis), .basisLabel = "100 g", .basisGrams = 100};
}

} // namespace

TEST(Food, ReadThenWrittenBack)
{
    // Absent texts and weights are left out when written, while the label, measures and source are
    // written with their defaults. The integer 200 comes back as 200.0, and macros missing from
    // the basis come back as 0.0.
    const struct {
        const char* what;
        const char* stored;
        const char* written;
    } cases[] = {
        {"minimal food: one serving without weight, no measures, user entered",
         R"({"id":"f1","name":"Protein bar","basis":{"kcal":200}})",
         R"({"id":"f1","name":"Protein bar","basis":{"kcal":200.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},
             "basisLabel":"1 serving","measures":[],"source":"userEntered"})"},
        {"every key, in field order; common is never stored",
         R"({"sourceNote":"label","barcode":"0123","common":true,"source":"calculated",
             "measures":[{"g":30,"l":"1 bar"}],"basisGrams":30,"basisLabel":"1 bar",
             "basis":{"kcal":210,"p":20},"group":"Snacks","brand":"Acme","name":"Bar","id":"f2"})",
         R"({"id":"f2","name":"Bar","brand":"Acme","group":"Snacks",
             "basis":{"kcal":210.0,"p":20.0,"f":0.0,"c":0.0,"fib":0.0},"basisLabel":"1 bar","basisGrams":30.0,
             "measures":[{"l":"1 bar","g":30.0}],"source":"calculated","barcode":"0123","sourceNote":"label"})"},
        {"nulls and unknown or non-text source names take the defaults",
         R"({"id":"f3","name":"x","brand":null,"group":null,"basis":{},"basisLabel":null,"basisGrams":null,
             "measures":null,"source":3,"barcode":null,"sourceNote":null})",
         R"({"id":"f3","name":"x","basis":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},
             "basisLabel":"1 serving","measures":[],"source":"userEntered"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Food::fromJson(Json::parse(c.stored)).toJson().dump(), canonicalFood(c.written)) << c.what;

    // The written form cannot show whether common was read, since it is left out there, so the
    // flag is checked on the object: a stored true is ignored.
    EXPECT_FALSE(Food::fromJson(Json::parse(R"({"id":"f","name":"x","basis":{},"common":true})")).common);
}

TEST(Food, RoundTripKeepsEveryStoredField)
{
    // Every member set here is one that gets stored. Two measures, one with a fractional weight,
    // show that the list keeps its order and its decimals.
    const Food f{.id = "f1",
                 .name = "Granola",
                 .brand = "Acme",
                 .group = "Cereals",
                 .basis = Nutrients({.kcal = 450, .protein = 10, .fat = 18, .carbs = 60, .fibre = 7, .sugar = 20}),
                 .basisLabel = "1 cup",
                 .basisGrams = 110,
                 .measures = {{"1 cup", 110}, {"1 tbsp", 7.5}},
                 .source = DataSource::estimated,
                 .barcode = "0001",
                 .sourceNote = "from the box"};
    EXPECT_EQ(Food::fromJson(f.toJson()), f);
}

TEST(Food, BrokenRecordsFailNamingTheKey)
{
    // The result is dropped because only the exception matters.
    const auto read = [](const Json& j) { Food::fromJson(j); };
    // For a fault inside a measure the error names the inner key, "g" or "l". An element that is
    // not an object at all is reported under the list's key, "measures".
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {R"({"name":"x","basis":{}})", "id"},
        {R"({"id":"f","basis":{}})", "name"},
        {R"({"id":"f","name":"x"})", "basis"},
        {R"({"id":"f","name":"x","basis":5})", "basis"},
        {R"({"id":"f","name":"x","basis":{},"brand":1})", "brand"},
        {R"({"id":"f","name":"x","basis":{},"basisGrams":"100"})", "basisGrams"},
        {R"({"id":"f","name":"x","basis":{},"measures":{}})", "measures"},
        {R"({"id":"f","name":"x","basis":{},"measures":[{"l":"1 cup"}]})", "g"},
        {R"({"id":"f","name":"x","basis":{},"measures":[{"g":240}]})", "l"},
        {R"({"id":"f","name":"x","basis":{},"measures":["1 cup"]})", "measures"},
    };
    for (const auto& c : cases)
        expectReadFails(read, c.stored, c.key);
}

TEST(Food, NonFiniteNumbersAreNeverWritten)
{
    Food f = per100g(Nutrients({.kcal = 100}));
    f.basisGrams = std::numeric_limits<double>::infinity();
    f.measures = {{"1 cup", std::numeric_limits<double>::quiet_NaN()}};
    // The trip through text matters: a Json value can hold an infinity as a number in memory, and
    // only the dumped text shows whether it turned into null.
    const Json j = Json::parse(f.toJson().dump());
    // A null basisGrams would read as no weight without any error, so the type is checked directly
    // and not left to the read below.
    EXPECT_TRUE(j["basisGrams"].is_number());
    // The measure's weight is required, so a NaN that had become null there would make this read
    // throw.
    EXPECT_NO_THROW(Food::fromJson(j));
}

// The expected amounts follow grams divided by basis grams: 380 * 50 / 100 = 190 and 380 * 60 / 30
// = 760. Without a usable basis weight the basis is returned unscaled, so 50 g still gives 380.
TEST(Food, ForGramsScalesFromTheBasisWeight)
{
    const Nutrients basis({.kcal = 380, .protein = 13, .fat = 7, .carbs = 68, .fibre = 10, .sodium = 6});
    const struct {
        const char* what;
        std::optional<double> basisGrams;
        double grams;
        double kcal;
    } cases[] = {
        {"half of a 100 g basis", 100, 50, 190},
        {"twice a 30 g serving", 30, 60, 760},
        {"0 g of a weighed basis", 100, 0, 0},
        {"no basis weight: the basis whatever the grams", std::nullopt, 50, 380},
        // A 0 g basis used to divide by zero and give infinite amounts; it counts as no weight.
        {"a 0 g basis counts as no weight", 0, 50, 380},
        {"a negative basis weight counts as no weight", -10, 50, 380},
    };
    for (const auto& c : cases) {
        Food f = per100g(basis);
        f.basisGrams = c.basisGrams;
        const Nutrients n = f.forGrams(c.grams);
        EXPECT_DOUBLE_EQ(n.kcal(), c.kcal) << c.what;
        EXPECT_TRUE(std::isfinite(n.sodium().value())) << c.what;
        // Sodium must scale by the same factor as energy: in the first case 6 * 190 / 380 = 3. The
        // value() call also throws if scaling loses this optional nutrient.
        EXPECT_DOUBLE_EQ(n.sodium().value(), 6 * c.kcal / 380) << c.what;
    }
}

// Name and brand are joined by one space, which stays when there is no brand, hence "oats " with a
// trailing space. Lower casing reaches beyond ASCII, as É becomes é.
TEST(Food, SearchTextIsLowerCasedNameAndBrand)
{
    const Food branded{.name = "Greek Yogurt", .brand = "ÉCO Farms"};
    const Food unbranded{.name = "Oats"};
    EXPECT_EQ(branded.searchText(), "greek yogurt éco farms");
    EXPECT_EQ(unbranded.searchText(), "oats ");
}

TEST(Food, SearchTextIsKeptAndNeverCarriedIntoAnEditedCopy)
{
    const Food original{.name = "Oats", .brand = "Acme"};
    // Asking for the text before the copy is made is essential: the original then already holds
    // its kept text, which a careless copy would take along.
    const QString& first = original.searchText();
    EXPECT_EQ(&original.searchText(), &first); // computed once, then kept

    Food edited = original;
    edited.name = "Rolled oats";
    // A copy that had taken over the kept text would still answer "oats acme" here, despite its
    // new name.
    EXPECT_EQ(edited.searchText(), "rolled oats acme");
    EXPECT_EQ(original.searchText(), "oats acme");
    EXPECT_EQ(edited, Food(edited)); // the kept text is no part of the value
}

TEST(FoodUnit, TheTwoConstantUnits)
{
    EXPECT_EQ(FoodUnit::gramUnit(), (FoodUnit{"g", 1.0, 100}));
    // An ounce is 28.349523125 g by definition, and the constant carries all its digits instead of
    // a rounded 28.35.
    EXPECT_EQ(FoodUnit::ounceUnit(), (FoodUnit{"oz", 28.349523125, 3}));
}

TEST(BuilderFood, ReadsARowForItsCatalogFood)
{
    auto food = std::make_shared<const Food>(per100g(Nutrients({.kcal = 165, .protein = 31})));
    const Json row = Json::parse(R"({"id":1,"label":"Chicken breast","role":"protein","min":100,"max":250,
                                     "step":25,"def":150,"flags":["chicken"]})");
    const BuilderFood b = BuilderFood::fromJson(row, food);
    // Compares the pointers, so the builder food must share the very same object and not hold an
    // equal copy.
    EXPECT_EQ(b.food, food);
    EXPECT_EQ(b.label, "Chicken breast");
    EXPECT_EQ(b.role, "protein");
    EXPECT_EQ(b.minGrams, 100);
    EXPECT_EQ(b.maxGrams, 250);
    EXPECT_EQ(b.stepGrams, 25);
    EXPECT_EQ(b.defaultGrams, 150);
    EXPECT_EQ(b.flags, QStringList({"chicken"}));

    // The builder food keeps its food alive after the catalog's own handle is gone.
    const std::weak_ptr<const Food> watch = food;
    // Drops the test's own handle. The weak pointer made before does not own the food, so it stays
    // unexpired only if b.food does.
    food.reset();
    EXPECT_FALSE(watch.expired());
    // 31 g of protein per 100 g gives 31 * 150 / 100 = 46.5 g.
    EXPECT_DOUBLE_EQ(b.food->forGrams(150).protein(), 46.5);
}

TEST(BuilderFood, BrokenOrUnusableRowsFail)
{
    const auto food = std::make_shared<const Food>(per100g(Nutrients({.kcal = 25})));
    // A valid food is passed each time, so these failures can come only from the row.
    const auto read = [&](const Json& j) { BuilderFood::fromJson(j, food); };
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {R"({"role":"salad","min":30,"max":90,"step":10,"def":60,"flags":[]})", "label"},
        {R"({"label":"Lettuce","min":30,"max":90,"step":10,"def":60,"flags":[]})", "role"},
        {R"({"label":"Lettuce","role":"salad","min":"30","max":90,"step":10,"def":60,"flags":[]})", "min"},
        {R"({"label":"Lettuce","role":"salad","min":30,"max":90,"step":10,"flags":[]})", "def"},
        {R"({"label":"Lettuce","role":"salad","min":30,"max":90,"step":10,"def":60})", "flags"},
        {R"({"label":"Lettuce","role":"salad","min":30,"max":90,"step":10,"def":60,"flags":[1]})", "flags"},
        // The builder divides by the step and walks the range: these rows would hang or misbehave.
        {R"({"label":"Lettuce","role":"salad","min":30,"max":90,"step":0,"def":60,"flags":[]})", "step"},
        {R"({"label":"Lettuce","role":"salad","min":30,"max":90,"step":-5,"def":60,"flags":[]})", "step"},
        {R"({"label":"Lettuce","role":"salad","min":100,"max":90,"step":10,"def":60,"flags":[]})", "min"},
    };
    for (const auto& c : cases)
        expectReadFails(read, c.stored, c.key);

    // Without a catalog food the read must throw and not return a record holding a null pointer.
    // The error then names "id".
    const auto noFood = [](const Json& j) { BuilderFood::fromJson(j, nullptr); };
    expectReadFails(noFood, R"({"label":"L","role":"salad","min":1,"max":2,"step":1,"def":1,"flags":[]})", "id");
}

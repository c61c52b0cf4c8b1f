/*
 * Checks the JSON forms of recipes and the texts derived from them. Two readers are covered:
 * fromAsset() takes flat rows with the nutrients at the top level and is strict about missing
 * keys, while fromJson() takes user recipes with the nutrients nested under "n" and fills in more
 * defaults. Only the user form is written, so going through toJson() loses the asset-only fields.
 * assetRow() and dinner() supply valid starting data that the tests alter, and expectReadFails()
 * checks which key a failed read names.
 */
#include "domain/models/recipe.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Parsing and dumping again removes the layout of the literal, so expected texts can span several
// lines. Key order and number forms, such as 300.0 against 300, still count in the comparison.
std::string canonicalRecipe(const char* text)
{
    return Json::parse(text).dump();
}

// Taking the reader as a parameter lets both the user and the asset format share this check. Only
// JsonReadError is caught; any other exception leaves the function and fails the calling test.
template <typename Read>
void expectReadFails(Read read, const Json& stored, const char* key)
{
    try {
        read(stored);
        ADD_FAILURE() << "read did not fail: " << stored.dump();
    } catch (const JsonReadError& e) {
        EXPECT_EQ(e.key(), QString::fromUtf8(key)) << stored.dump();
    }
}

// A complete asset row; tests break one key at a time.
Json assetRow()
{
    // Some values are chosen for later checks: 15.9 minutes for truncation, spaces around the
    // serving note to show it is stored untrimmed, and capitals in the ingredients for the
    // lower-case search text.
    return Json::parse(R"({
        "id":"r1","name":"Beef Tacos","cat":"Dinner","servings":4,
        "kcal":420.5,"p":31,"f":25,"c":14,"fib":6,
        "prep":10,"cook":15.9,"total":25,"cuisine":"Mexican","url":"https://example.org/tacos",
        "ing":[{"h":"For the filling"},"1 lb Ground BEEF","2 tbsp Taco seasoning"],
        "steps":["Brown the beef.","Season."],"img":"tacos.jpg","alt":"Three tacos","servingNote":" 2 tacos ",
        "tags":["Gluten Free","Air Fryer"],"allergens":["dairy"],"contains":["beef"],"equip":["skillet"],
        "temps":[[350,175],[400,200]],"keys":["beef","cheese"],"difficulty":"Easy"})");
}

Recipe dinner()
{
    // Fields not named here keep their defaults, so this recipe has no times, cuisine, tags,
    // ingredients or description, and tests add just the one they examine.
    return Recipe{.id = "r",
                  .name = "Bowl",
                  .category = "Dinner",
                  .servings = 1,
                  .nutrients = Nutrients({.kcal = 400, .protein = 30, .fat = 20, .carbs = 10, .fibre = 4})};
}

} // namespace

TEST(Recipe, UserRecipeReadThenWrittenBack)
{
    // The second row lists its keys in exactly the reverse of the written order, so a writer that
    // kept the input order would fail. Missing times are written as null, whereas a missing
    // description leaves its key out.
    const struct {
        const char* what;
        const char* stored;
        const char* written;
    } cases[] = {
        {"minimal user recipe: the defaults, times written as null, no desc",
         R"({"id":"u1","name":"Omelette","n":{"kcal":300}})",
         R"({"id":"u1","name":"Omelette","cat":"Dinner","servings":1,
             "n":{"kcal":300.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"prep":null,"cook":null,"total":null,
             "ing":[],"steps":[],"tags":[],"allergens":[],"contains":[],"keys":[],"difficulty":"Moderate",
             "source":"userEntered","custom":true,"items":[]})"},
        {"every key, written in the fixed order; integers truncated toward zero; desc kept untrimmed",
         R"({"items":[{"unit":"g","qty":100,"n":{"kcal":155},"name":"Egg","foodId":"cnf:9"}],
             "desc":" Fluffy ","custom":false,"source":"calculated","difficulty":"Easy","keys":["egg"],
             "contains":[],"allergens":["eggs"],"tags":["Breakfast"],"steps":["Whisk."],
             "ing":["2 eggs",{"h":"Topping"}],"total":12.9,"cook":-3.7,"prep":2,"n":{},
             "servings":3.99,"cat":"Breakfast","name":"Omelette","id":"u2"})",
         R"({"id":"u2","name":"Omelette","cat":"Breakfast","servings":3,
             "n":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"prep":2,"cook":-3,"total":12,
             "ing":["2 eggs",{"h":"Topping"}],"steps":["Whisk."],"tags":["Breakfast"],"allergens":["eggs"],
             "contains":[],"keys":["egg"],"difficulty":"Easy","source":"calculated","custom":false,
             "desc":" Fluffy ",
             "items":[{"foodId":"cnf:9","name":"Egg","qty":100.0,"unit":"g",
                       "n":{"kcal":155.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0}}]})"},
        {"asset-only keys are neither read nor written; a non-text source falls back; 0 servings kept",
         R"({"id":"u3","name":"x","n":{},"servings":0,"cuisine":"Thai","url":"u","img":"x.jpg","alt":"a",
             "servingNote":"n","equip":["pan"],"temps":[[350,175]],"source":7,"desc":null})",
         R"({"id":"u3","name":"x","cat":"Dinner","servings":0,
             "n":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"prep":null,"cook":null,"total":null,
             "ing":[],"steps":[],"tags":[],"allergens":[],"contains":[],"keys":[],"difficulty":"Moderate",
             "source":"userEntered","custom":true,"items":[]})"},
    };
    // Each stored text is read, written and dumped, then compared with the cleaned-up expectation
    // as plain text.
    for (const auto& c : cases)
        EXPECT_EQ(Recipe::fromJson(Json::parse(c.stored)).toJson().dump(), canonicalRecipe(c.written)) << c.what;
}

TEST(Recipe, UserJsonDropsAssetOnlyFields)
{
    const Recipe builtIn = Recipe::fromAsset(assetRow());
    // Reading the written form back shows what is really stored, which a look at builtIn alone
    // wouldn't.
    const Recipe back = Recipe::fromJson(builtIn.toJson());
    EXPECT_FALSE(back.cuisine || back.url || back.imageName || back.imageAlt || back.servingNote);
    EXPECT_TRUE(back.equipment.isEmpty());
    EXPECT_TRUE(back.temperatures.isEmpty());

    // Starting from the full recipe and clearing just the seven asset-only fields means that a
    // loss of anything else, such as the source or the custom flag, makes the comparison below
    // fail.
    Recipe expected = builtIn;
    expected.cuisine.reset();
    expected.url.reset();
    expected.imageName.reset();
    expected.imageAlt.reset();
    expected.servingNote.reset();
    expected.equipment.clear();
    expected.temperatures.clear();
    EXPECT_EQ(back, expected); // everything else survives
}

TEST(Recipe, BrokenUserRecipesFailNamingTheKey)
{
    const auto read = [](const Json& j) { Recipe::fromJson(j); };
    // A user recipe must have id, name and n; the other rows give optional keys a wrong type.
    // Errors inside a nested object name the inner key: an ingredient object without a heading
    // text reports "h", and an item without nutrients reports "n". A plain number in the
    // ingredient list reports "ing".
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {R"({"name":"x","n":{}})", "id"},
        {R"({"id":"u","n":{}})", "name"},
        {R"({"id":"u","name":"x"})", "n"},
        {R"({"id":"u","name":"x","n":{},"servings":"4"})", "servings"},
        {R"({"id":"u","name":"x","n":{},"prep":"10"})", "prep"},
        {R"({"id":"u","name":"x","n":{},"ing":"2 eggs"})", "ing"},
        {R"({"id":"u","name":"x","n":{},"ing":[3]})", "ing"},
        {R"({"id":"u","name":"x","n":{},"ing":[{"text":"Topping"}]})", "h"},
        {R"({"id":"u","name":"x","n":{},"steps":["a",2]})", "steps"},
        {R"({"id":"u","name":"x","n":{},"tags":"Vegetarian"})", "tags"},
        {R"({"id":"u","name":"x","n":{},"custom":"yes"})", "custom"},
        {R"({"id":"u","name":"x","n":{},"desc":5})", "desc"},
        {R"({"id":"u","name":"x","n":{},"items":[{"foodId":"f","name":"y","qty":1,"unit":"g"}]})", "n"},
        {R"({"id":"u","name":"x","n":{},"items":[{"name":"y","qty":1,"unit":"g","n":{}}]})", "foodId"},
    };
    for (const auto& c : cases)
        expectReadFails(read, Json::parse(c.stored), c.key);
}

TEST(Recipe, FromAssetReadsEveryField)
{
    const Recipe r = Recipe::fromAsset(assetRow());
    EXPECT_EQ(r.id, "r1");
    EXPECT_EQ(r.category, "Dinner");
    EXPECT_EQ(r.servings, 4);
    // The row keeps its five nutrient values at the top level, and the reader gathers them into
    // one object.
    EXPECT_EQ(r.nutrients, Nutrients({.kcal = 420.5, .protein = 31, .fat = 25, .carbs = 14, .fibre = 6}));
    EXPECT_EQ(r.prep, 10);
    EXPECT_EQ(r.cook, 15); // truncated
    EXPECT_EQ(r.total, 25);
    EXPECT_EQ(r.cuisine, "Mexican");
    EXPECT_EQ(r.url, "https://example.org/tacos");
    // The flag marks a heading: the object with "h" gives true, the two plain strings give false.
    EXPECT_EQ(r.ingredients,
              (QList<IngredientLine>{
                  {true, "For the filling"}, {false, "1 lb Ground BEEF"}, {false, "2 tbsp Taco seasoning"}}));
    EXPECT_EQ(r.steps, QStringList({"Brown the beef.", "Season."}));
    EXPECT_EQ(r.imageName, "tacos.jpg");
    EXPECT_EQ(r.imageAlt, "Three tacos");
    EXPECT_EQ(r.servingNote, " 2 tacos ");
    EXPECT_EQ(r.tags, QStringList({"Gluten Free", "Air Fryer"}));
    EXPECT_EQ(r.allergens, QStringList({"dairy"}));
    EXPECT_EQ(r.contains, QStringList({"beef"}));
    EXPECT_EQ(r.equipment, QStringList({"skillet"}));
    EXPECT_EQ(r.temperatures, (QList<std::pair<int, int>>{{350, 175}, {400, 200}}));
    EXPECT_EQ(r.keys, QStringList({"beef", "cheese"}));
    EXPECT_EQ(r.difficulty, "Easy");
    // The row holds neither a source nor a custom flag. Assets get calculated and false, the
    // opposite of a minimal user recipe, which gets userEntered and true.
    EXPECT_EQ(r.source, DataSource::calculated);
    EXPECT_FALSE(r.custom);
    EXPECT_FALSE(r.description);
    EXPECT_TRUE(r.items.isEmpty());

    // Removes all the optional keys at once; what remains is the set that the next test shows to
    // be required.
    Json sparse = assetRow();
    for (const char* key : {"prep", "cook", "total", "cuisine", "url", "steps", "img", "alt", "servingNote", "tags",
                            "allergens", "contains", "equip", "temps", "keys", "difficulty"})
        sparse.erase(key);
    const Recipe s = Recipe::fromAsset(sparse);
    EXPECT_FALSE(s.prep || s.cook || s.total || s.cuisine || s.url || s.imageName || s.imageAlt || s.servingNote);
    EXPECT_TRUE(s.steps.isEmpty() && s.tags.isEmpty() && s.equipment.isEmpty() && s.temperatures.isEmpty());
    EXPECT_EQ(s.difficulty, "Moderate");
}

TEST(Recipe, BrokenAssetRowsFail)
{
    const auto read = [](const Json& j) { Recipe::fromAsset(j); };
    // Keys a user recipe may leave out are required in the asset.
    for (const char* key : {"id", "name", "cat", "servings", "kcal", "p", "f", "c", "fib", "ing"}) {
        // A fresh row on each pass, so that exactly one key is missing and the reported name can't
        // come from an earlier removal.
        Json row = assetRow();
        row.erase(key);
        expectReadFails(read, row, key);
    }
    // A null doesn't satisfy a required key, as "fib" shows. Faults in the temperatures are
    // reported as "temps" at whatever depth they lie: a fraction, a pair with one number, a list
    // without pairs, numbers given as text, or an object in place of the list.
    const struct {
        const char* key;
        const char* value;
        const char* failing;
    } cases[] = {
        {"servings", R"("4")", "servings"},
        {"fib", "null", "fib"},
        {"cat", "3", "cat"},
        {"prep", R"("10 min")", "prep"},
        {"ing", R"({"h":"x"})", "ing"},
        {"temps", "[[350.5,175]]", "temps"}, // temperatures are whole numbers
        {"temps", "[[350]]", "temps"},
        {"temps", "[350,175]", "temps"},
        {"temps", R"([["350","175"]])", "temps"},
        {"temps", R"({"F":350})", "temps"},
        {"equip", R"("skillet")", "equip"},
        {"difficulty", "2", "difficulty"},
    };
    for (const auto& c : cases) {
        Json row = assetRow();
        // Replaces one value in an otherwise valid row, so the failure can only come from this
        // key.
        row[c.key] = Json::parse(c.value);
        expectReadFails(read, row, c.failing);
    }
}

TEST(IngredientLine, JsonForms)
{
    const Json list = Json::parse(R"(["1 cup Spinach",{"h":"Dressing"},"2 tbsp OLIVE Oil"])");
    QList<IngredientLine> lines;
    for (const Json& v : list)
        lines.append(IngredientLine::fromJson(v));
    EXPECT_EQ(lines,
              (QList<IngredientLine>{{false, "1 cup Spinach"}, {true, "Dressing"}, {false, "2 tbsp OLIVE Oil"}}));

    Json written = Json::array();
    for (const IngredientLine& line : lines)
        written.push_back(line.toJson());
    // Headings go back to objects and plain lines to strings, so the list comes out equal to the
    // one that was read.
    EXPECT_EQ(written, list);

    // Any object is a heading; extra keys are ignored.
    EXPECT_EQ(IngredientLine::fromJson(Json::parse(R"({"h":"Sauce","x":1})")), (IngredientLine{true, "Sauce"}));
    // Only strings and objects are accepted as a line; a null isn't taken for an empty one.
    for (const char* bad : {"3", "null", "[\"a\"]", "true"})
        EXPECT_THROW(IngredientLine::fromJson(Json::parse(bad)), JsonReadError) << bad;
    EXPECT_THROW(IngredientLine::fromJson(Json::parse(R"({"h":2})")), JsonReadError);
}

TEST(Recipe, IngredientAndSearchTexts)
{
    const Recipe r = Recipe::fromAsset(assetRow());
    // The heading "For the filling" is left out, the rest is in lower case, and lines are joined
    // by a line break.
    EXPECT_EQ(r.ingredientText(), "1 lb ground beef\n2 tbsp taco seasoning");
    // The parts are the name, the tags, the cuisine and the ingredient text, in that order, with
    // one space between them.
    EXPECT_EQ(r.searchText(), "beef tacos gluten free air fryer mexican 1 lb ground beef\n2 tbsp taco seasoning");

    Recipe plain = dinner(); // no tags, cuisine or ingredients: the empty parts still take their spaces
    EXPECT_EQ(plain.ingredientText(), "");
    // Three separators follow the name because the three parts after it are empty.
    EXPECT_EQ(plain.searchText(), "bowl   ");

    // Texts are kept once computed, and a copy edited afterwards computes its own.
    const QString& kept = r.ingredientText();
    // Comparing addresses proves that the second call returns the same stored string and not an
    // equal new one.
    EXPECT_EQ(&r.ingredientText(), &kept);
    // The copy is made after both texts of r were computed. If it took them over and kept them,
    // the edited recipe would still be found under beef.
    Recipe edited = r;
    edited.ingredients = {{false, "Tofu"}};
    edited.name = "Tofu Tacos";
    EXPECT_EQ(edited.ingredientText(), "tofu");
    EXPECT_EQ(edited.searchText(), "tofu tacos gluten free air fryer mexican tofu");
}

TEST(Recipe, ServingSizeAndServingsCount)
{
    // Notes are trimmed before they are put in brackets, and one made of spaces counts as none.
    // The count and the text agree: four servings give "1/4", one gives "the whole recipe".
    const struct {
        int servings;
        std::optional<QString> note;
        const char* text;
        int count;
    } cases[] = {
        {4, std::nullopt, "1/4 of the recipe", 4},
        {4, QString("   "), "1/4 of the recipe", 4},
        {4, QString(" 2 tacos "), "1/4 of the recipe (2 tacos)", 4},
        {1, std::nullopt, "the whole recipe", 1},
        {1, QString("about 2 cups"), "the whole recipe (about 2 cups)", 1},
        // Stored counts below 1 are kept as read but count as one serving wherever they divide.
        {0, std::nullopt, "the whole recipe", 1},
        {-2, std::nullopt, "the whole recipe", 1},
    };
    for (const auto& c : cases) {
        Recipe r = dinner();
        r.servings = c.servings;
        r.servingNote = c.note;
        EXPECT_EQ(r.servingSize(), c.text) << c.servings;
        EXPECT_EQ(r.servingsCount(), c.count) << c.servings;
    }
    // A missing count reads as 1, so it gives the same text as an explicit single serving.
    const Recipe noServings = Recipe::fromJson(Json::parse(R"({"id":"u","name":"x","n":{}})"));
    EXPECT_EQ(noServings.servings, 1);
    EXPECT_EQ(noServings.servingSize(), "the whole recipe");
}

TEST(Recipe, Summary)
{
    Recipe tacos = dinner();
    tacos.cuisine = "Mexican";
    tacos.total = 25;
    // Net carbs are 14 - 6 = 8. The sugar alcohols are set to show that this sentence doesn't
    // subtract them; taking off 5 more would give 3.
    tacos.nutrients =
        Nutrients({.kcal = 420, .protein = 31, .carbs = 14, .fibre = 6, .sugarAlcohols = 5, .erythritol = 5});
    EXPECT_EQ(tacos.summary(),
              "A Mexican-inspired low-carb dinner ready in 25 min with 31 g protein and 8 g net carbs per serving.");

    Recipe plain = dinner();
    plain.category = "Breakfast";
    // From an hour upward the time is split, so 95 minutes become 1 h 35 min. With no cuisine the
    // sentence drops the "-inspired" part altogether.
    plain.total = 95;
    // 12.5 g of protein is shown as 13, and 3 - 5 = -2 net carbs is raised to 0.
    plain.nutrients = Nutrients({.protein = 12.5, .carbs = 3, .fibre = 5}); // net carbs never below 0
    EXPECT_EQ(plain.summary(),
              "A low-carb breakfast ready in 1 h 35 min with 13 g protein and 0 g net carbs per serving.");

    Recipe blank = dinner();
    // A description of only spaces counts as missing, so the sentence is generated. As no total
    // time is set, "ready in" is left out too.
    blank.description = "   ";
    blank.nutrients = Nutrients({.protein = 30, .carbs = 10, .fibre = 4});
    EXPECT_EQ(blank.summary(), "A low-carb dinner with 30 g protein and 6 g net carbs per serving.");

    Recipe described = blank;
    described.description = " Quick and easy. ";
    EXPECT_EQ(described.summary(), " Quick and easy. "); // the description itself, untrimmed
}

TEST(Recipe, SummaryWritesAnBeforeACuisineThatStartsWithAVowel)
{
    // The article depends on the first letter alone, in either case: "indian" gets "An" just as
    // "Italian" does.
    const struct {
        const char* cuisine;
        const char* start;
    } cases[] = {{"Italian", "An Italian-inspired low-carb dinner"},
                 {"American", "An American-inspired low-carb dinner"},
                 {"Eastern European", "An Eastern European-inspired low-carb dinner"},
                 {"Oaxacan", "An Oaxacan-inspired low-carb dinner"},
                 {"Umbrian", "An Umbrian-inspired low-carb dinner"},
                 {"indian", "An indian-inspired low-carb dinner"},
                 {"Greek", "A Greek-inspired low-carb dinner"},
                 {"Thai", "A Thai-inspired low-carb dinner"},
                 {"Chinese-American", "A Chinese-American-inspired low-carb dinner"}};
    for (const auto& c : cases) {
        Recipe r = dinner();
        r.cuisine = QString::fromUtf8(c.cuisine);
        // Only the beginning is compared, since the remaining text is covered by the previous
        // test.
        EXPECT_TRUE(r.summary().startsWith(QString::fromUtf8(c.start))) << r.summary().toStdString();
    }
}

TEST(Recipe, TagsAndImage)
{
    Recipe r = dinner();
    r.tags = {"Vegetarian", "Air Fryer"};
    // A tag matches only as a whole and with the same capitals: neither "vegetarian" nor the part
    // "Air" is found.
    EXPECT_TRUE(r.hasTag("Vegetarian"));
    EXPECT_FALSE(r.hasTag("vegetarian"));
    EXPECT_FALSE(r.hasTag("Air"));

    EXPECT_FALSE(r.imageAsset());
    r.imageName = "";
    EXPECT_FALSE(r.imageAsset()); // no file name, no picture
    r.imageName = "bowl.jpg";
    // The result is the stored file name with the "images/" folder in front.
    EXPECT_EQ(r.imageAsset(), "images/bowl.jpg");
}

/*
 * Checks how diary entries and saved meals are read from stored JSON, written back and turned into
 * portion texts and nutrient totals. The JSON tests send a stored text through fromJson and toJson
 * and compare the dumped result with an expected text made compact by the same library. Reading
 * fills in defaults for some absent keys, while a broken record throws an error that carries the
 * name of the offending key. A saved meal holds whole diary entries, so its items follow the same
 * defaults and failures, and its totals build on each entry's scaled nutrients.
 */
#include "domain/models/diary_entry.h"
#include "domain/models/saved_meal.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Compact JSON of a text, so expectations can be written with spaces; real numbers stay
// real ("2.0") and integers stay integers, which the comparison then checks too.
std::string canonical(const char* text)
{
    return Json::parse(text).dump();
}

// Works for any type with a static fromJson and a toJson, which lets both record types share it.
// The result shows defaults that were filled in and keys that were dropped.
template <typename T>
std::string rewritten(const char* stored)
{
    return T::fromJson(Json::parse(stored)).toJson().dump();
}

template <typename T>
void expectReadFails(const char* stored, const char* key)
{
    // The exception is caught by hand because EXPECT_THROW alone would check its type but not the
    // key it carries. An exception of another type isn't caught here and fails the test.
    try {
        T::fromJson(Json::parse(stored));
        ADD_FAILURE() << "read did not fail: " << stored;
    } catch (const JsonReadError& e) {
        EXPECT_EQ(e.key(), QString::fromUtf8(key)) << stored;
    }
}

DiaryEntry fullEntry()
{
    // The optional ref, gramsPerUnit and group are all set, so a field lost in a round trip or a
    // copy shows up as a difference. The nutrients are for one unit, not for the 1.5 units eaten,
    // and sugar is left unreported on purpose for the scaling test.
    DiaryEntry e;
    e.id = "e1";
    e.date = "2024-03-05";
    e.meal = MealType::lunch;
    e.name = "Greek yogurt";
    e.quantity = 1.5;
    e.unit = "1 cup";
    e.unitNutrients = Nutrients({.kcal = 150, .protein = 20, .fat = 4, .carbs = 9, .fibre = 0, .sodium = 80});
    e.kind = "recipe";
    e.ref = "cnf:123";
    e.source = DataSource::verified;
    e.gramsPerUnit = 245;
    e.group = "Chicken breast with broccoli";
    return e;
}

} // namespace

TEST(DiaryEntry, ReadThenWrittenBack)
{
    struct Case {
        const char* what;
        const char* stored;
        const char* written;
    };
    // Absent or unusable meal and source values become snack and userEntered, so "Lunch" with a
    // capital is not recognised. An empty "n" is valid: the five main nutrients are written as
    // 0.0, while unreported ones such as sodium stay out.
    const Case cases[] = {
        {"minimal entry: food kind under snack, user entered, quantity as a real number",
         R"({"id":"e1","date":"2024-03-05","name":"Apple","qty":2,"unit":"g","n":{}})",
         R"({"id":"e1","date":"2024-03-05","meal":"snack","name":"Apple","qty":2.0,"unit":"g",
             "n":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"kind":"food","source":"userEntered"})"},
        {"every key, written in field order whatever the stored order",
         R"({"group":"Lunch box","gpu":30,"source":"verified","ref":"cnf:5","kind":"recipe",
             "n":{"kcal":10},"unit":"1 slice","qty":0.5,"name":"Bread","meal":"breakfast",
             "date":"2024-12-31","id":"e2"})",
         R"({"id":"e2","date":"2024-12-31","meal":"breakfast","name":"Bread","qty":0.5,"unit":"1 slice",
             "n":{"kcal":10.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"kind":"recipe","ref":"cnf:5",
             "source":"verified","gpu":30.0,"group":"Lunch box"})"},
        {"unknown, differently cased or non-text enumeration names fall back",
         R"({"id":"e3","date":"2024-03-05","meal":"Lunch","name":"x","qty":1,"unit":"g","n":{},
             "source":5})",
         R"({"id":"e3","date":"2024-03-05","meal":"snack","name":"x","qty":1.0,"unit":"g",
             "n":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"kind":"food","source":"userEntered"})"},
        {"nulls read as absent and are left out",
         R"({"id":"e4","date":"2024-03-05","meal":5,"name":"x","qty":1,"unit":"g","n":{},"kind":null,
             "ref":null,"source":"nope","gpu":null,"group":null})",
         R"({"id":"e4","date":"2024-03-05","meal":"snack","name":"x","qty":1.0,"unit":"g",
             "n":{"kcal":0.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"kind":"food","source":"userEntered"})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rewritten<DiaryEntry>(c.stored), canonical(c.written)) << c.what;
}

TEST(DiaryEntry, RoundTripKeepsEveryField)
{
    const DiaryEntry e = fullEntry();
    EXPECT_EQ(DiaryEntry::fromJson(e.toJson()), e);

    DiaryEntry bare = fullEntry();
    bare.ref.reset();
    bare.gramsPerUnit.reset();
    bare.group.reset();
    const Json j = bare.toJson();
    // Unset optional fields leave their keys out instead of writing null.
    EXPECT_FALSE(j.contains("ref"));
    EXPECT_FALSE(j.contains("gpu"));
    EXPECT_FALSE(j.contains("group"));
    EXPECT_EQ(DiaryEntry::fromJson(j), bare);
}

TEST(DiaryEntry, BrokenRecordsFailNamingTheKey)
{
    // An unusable meal or source falls back to a default, but a kind of the wrong type is an
    // error. The optional ref, gpu and group may be null or absent, yet a value of the wrong type
    // still fails. The date must be a real calendar day, and qty must be a number: "1" as text is
    // refused.
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {R"({"date":"2024-03-05","name":"x","qty":1,"unit":"g","n":{}})", "id"},
        {R"({"id":"e","date":"2024-02-30","name":"x","qty":1,"unit":"g","n":{}})", "date"}, // no such day
        {R"({"id":"e","date":"5 March","name":"x","qty":1,"unit":"g","n":{}})", "date"},
        {R"({"id":"e","date":20240305,"name":"x","qty":1,"unit":"g","n":{}})", "date"},
        {R"({"id":"e","date":"2024-03-05","qty":1,"unit":"g","n":{}})", "name"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":"1","unit":"g","n":{}})", "qty"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":null,"unit":"g","n":{}})", "qty"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"n":{}})", "unit"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g"})", "n"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g","n":[]})", "n"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g","n":{},"kind":1})", "kind"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g","n":{},"ref":7})", "ref"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g","n":{},"gpu":"30"})", "gpu"},
        {R"({"id":"e","date":"2024-03-05","name":"x","qty":1,"unit":"g","n":{},"group":false})", "group"},
    };
    for (const auto& c : cases)
        expectReadFails<DiaryEntry>(c.stored, c.key);
    // An array has no keys to name, so only the exception type is checked.
    EXPECT_THROW(DiaryEntry::fromJson(Json::parse("[1]")), JsonReadError);
}

TEST(DiaryEntry, NonFiniteNumbersAreNeverWritten)
{
    DiaryEntry e = fullEntry();
    // JSON has no way to write NaN or infinity, and the library dumps such numbers as null. They
    // have to be replaced before that, in toJson.
    e.quantity = std::numeric_limits<double>::quiet_NaN();
    e.gramsPerUnit = std::numeric_limits<double>::infinity();
    const Json j = e.toJson();
    // is_number alone is not enough, as it also holds for a NaN kept in memory. Only the trip
    // through dump and parse below shows that the text has a usable number.
    EXPECT_TRUE(j["qty"].is_number());
    EXPECT_TRUE(j["gpu"].is_number());
    // The written document must read back: a null quantity would fail the whole day.
    EXPECT_NO_THROW(DiaryEntry::fromJson(Json::parse(j.dump())));
}

TEST(DiaryEntry, QuantityText)
{
    // There are three forms. "serving" takes a plural for any quantity other than 1, even 0.5; g,
    // mL and oz follow the number directly; any other unit is treated as a portion name and joined
    // with a multiplication sign. Numbers show at most two decimals and no trailing zeros, so
    // 2.345 becomes 2.35 and 100 stays 100.
    const struct {
        double quantity;
        const char* unit;
        const char* text;
    } cases[] = {
        {1, "serving", "1 serving"},
        {1.5, "serving", "1.5 servings"},
        {0.5, "serving", "0.5 servings"},
        {2, "serving", "2 servings"},
        {100, "g", "100 g"},
        {250, "mL", "250 mL"},
        {3, "oz", "3 oz"},
        {2.345, "g", "2.35 g"},
        {2, "1 cup", "2 \u00D7 1 cup"},
        {1, "ml", "1 \u00D7 ml"}, // units compare exactly
    };
    for (const auto& c : cases) {
        DiaryEntry e;
        e.quantity = c.quantity;
        e.unit = c.unit;
        EXPECT_EQ(e.quantityText(), QString::fromUtf8(c.text)) << c.quantity << " " << c.unit;
    }
}

TEST(DiaryEntry, NutrientsScaleOneUnitByTheQuantity)
{
    const DiaryEntry e = fullEntry(); // 1.5 units
    const Nutrients n = e.nutrients();
    // 150 kcal x 1.5 is 225, 20 g of protein gives 30 and 80 of sodium gives 120. Sugar was never
    // reported and must stay unknown instead of turning into 0.
    EXPECT_DOUBLE_EQ(n.kcal(), 225);
    EXPECT_DOUBLE_EQ(n.protein(), 30);
    EXPECT_DOUBLE_EQ(n.sodium().value(), 120);
    EXPECT_FALSE(n.sugar().has_value());
}

TEST(DiaryEntry, CopyWithChangesOnlyIdAndWhatIsGiven)
{
    const DiaryEntry e = fullEntry();

    // The expected entry is built up step by step: the new id, then the date, then the meal. Each
    // comparison covers the whole entry, so an unintended change to another field fails too.
    DiaryEntry expected = e;
    expected.id = "e9";
    EXPECT_EQ(e.copyWith("e9"), expected);

    expected.date = "2024-03-06";
    EXPECT_EQ(e.copyWith("e9", {.date = QString("2024-03-06")}), expected);

    expected.meal = MealType::dinner;
    EXPECT_EQ(e.copyWith("e9", {.date = QString("2024-03-06"), .meal = MealType::dinner}), expected);

    // Starting again from the original shows that giving only a meal leaves the date alone.
    DiaryEntry mealOnly = e;
    mealOnly.id = "e9";
    mealOnly.meal = MealType::breakfast;
    EXPECT_EQ(e.copyWith("e9", {.meal = MealType::breakfast}), mealOnly);
}

TEST(SavedMeal, ReadThenWrittenBack)
{
    // The stored item lacks meal, kind and source, and the written one has their defaults, so
    // reading a meal normalises its items just like separate entries.
    const char* const entry =
        R"({"id":"e1","date":"2024-03-05","name":"Egg","qty":2,"unit":"1 large","n":{"kcal":70}})";
    const char* const entryWritten =
        R"({"id":"e1","date":"2024-03-05","meal":"snack","name":"Egg","qty":2.0,"unit":"1 large",
            "n":{"kcal":70.0,"p":0.0,"f":0.0,"c":0.0,"fib":0.0},"kind":"food","source":"userEntered"})";
    const std::string withoutFav = std::string(R"({"items":[)") + entry + R"(],"name":"Eggs","id":"m1"})";
    const std::string favourite = std::string(R"({"id":"m2","name":"Eggs","fav":true,"items":[)") + entry + "]}";

    EXPECT_EQ(
        rewritten<SavedMeal>(withoutFav.c_str()),
        canonical((std::string(R"({"id":"m1","name":"Eggs","fav":false,"items":[)") + entryWritten + "]}").c_str()));
    EXPECT_EQ(
        rewritten<SavedMeal>(favourite.c_str()),
        canonical((std::string(R"({"id":"m2","name":"Eggs","fav":true,"items":[)") + entryWritten + "]}").c_str()));
    // A null fav reads as false, as a missing one does, and is written out explicitly. An empty
    // item list is valid.
    EXPECT_EQ(rewritten<SavedMeal>(R"({"id":"m3","name":"Empty","fav":null,"items":[]})"),
              canonical(R"({"id":"m3","name":"Empty","fav":false,"items":[]})"));
}

TEST(SavedMeal, BrokenRecordsFailNamingTheKey)
{
    const struct {
        const char* stored;
        const char* key;
    } cases[] = {
        {R"({"id":"m","name":"x"})", "items"},
        {R"({"id":"m","name":"x","items":null})", "items"},
        {R"({"id":"m","name":"x","items":{}})", "items"},
        {R"({"name":"x","items":[]})", "id"},
        {R"({"id":"m","items":[]})", "name"},
        {R"({"id":"m","name":"x","fav":1,"items":[]})", "fav"},
        // one broken item fails the whole meal
        {R"({"id":"m","name":"x","items":[{"id":"e","date":"2024-03-05","name":"x","unit":"g","n":{}}]})", "qty"},
    };
    for (const auto& c : cases)
        expectReadFails<SavedMeal>(c.stored, c.key);
}

TEST(SavedMeal, NutrientsSumEveryItemsWholePortion)
{
    // Assigning unitNutrients replaces the whole set from fullEntry, so toast has no sodium at
    // all.
    DiaryEntry eggs = fullEntry();
    eggs.quantity = 2;
    eggs.unitNutrients = Nutrients({.kcal = 70, .protein = 6, .sodium = 60});
    DiaryEntry toast = fullEntry();
    toast.quantity = 0.5;
    toast.unitNutrients = Nutrients({.kcal = 160, .carbs = 30, .fibre = 4});

    SavedMeal meal{.id = "m", .name = "Breakfast", .items = {eggs, toast}};
    const Nutrients total = meal.nutrients();
    // Each item is scaled by its own quantity before adding: 2 x 70 + 0.5 x 160 = 220 kcal. Carbs
    // come from toast alone, 0.5 x 30 = 15.
    EXPECT_DOUBLE_EQ(total.kcal(), 220);
    EXPECT_DOUBLE_EQ(total.protein(), 12);
    EXPECT_DOUBLE_EQ(total.carbs(), 15);
    // Sodium is the sum of what was reported, 2 x 60, and the total marks it as incomplete so that
    // it isn't taken for the full amount.
    EXPECT_DOUBLE_EQ(total.sodium().value(), 120);
    EXPECT_TRUE(total.incomplete().contains("sodium")); // toast did not report it

    EXPECT_EQ(SavedMeal{}.nutrients(), Nutrients::zero());
    // Both items share the id "e1" from fullEntry and still come back as two separate items.
    EXPECT_EQ(SavedMeal::fromJson(meal.toJson()), meal);
}

/*
 * Pins the stored JSON form of the log records: water, weight, exercise, reminders, shopping
 * items, plan items and check-ins. Function templates turn each type's fromJson and toJson into
 * plain function pointers, so one table can mix record types. Good input is read, written and
 * compared as text, while bad input must throw a JsonReadError naming the key. The check-in tests
 * start from one minimal record and change a single key, or fill every field to check order and
 * round trip.
 */
#include "domain/models/check_in.h"
#include "domain/models/log_entries.h"
#include "domain/models/plan_item.h"
#include "domain/models/reminder.h"
#include "domain/models/shopping_item.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each instance has the same signature whatever T is, which lets a table store it as a function
// pointer. The text it returns shows defaults, key order and number types at once.
template <typename T>
std::string rewritten(const Json& stored)
{
    return T::fromJson(stored).toJson().dump();
}

// Throws away the record, for tests that ask only whether the read throws.
template <typename T>
void readOnly(const Json& stored)
{
    T::fromJson(stored);
}

// Compact JSON of a text, so expectations can be written with spaces; real numbers stay
// real ("250.0") and integers stay integers, which the comparison then checks too.
std::string canonicalLog(const char* text)
{
    return Json::parse(text).dump();
}

// There is no "custom" key, so reading this also exercises the default of an empty list. The net
// value agrees with the others, 60 - 25 = 35, but it is a stored key of its own and not worked out
// on reading.
const char* const kTargets = R"({"kcal":1800,"p":120,"f":80,"c":60,"fib":25,"net":35})";

// Leaves out activity, goal, decision and every optional measurement, so the reader has to fill
// them in. Each call builds a new object, which callers may change freely.
Json minimalCheckIn()
{
    Json j = Json::parse(R"({"id":"c1","date":"2024-03-05","kg":82.4,"goalKg":70})");
    for (const char* key : {"before", "suggested", "after"})
        j[key] = Json::parse(kTargets);
    return j;
}

// Follows the object's own iteration order. The expected list is not alphabetical, so the
// comparison relies on a Json type that keeps the order of insertion.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

// Reading a stored object and writing it back shows the defaults and fallbacks taken, the
// keys written and their order in one go.
TEST(LogRecords, ReadThenWrittenBack)
{
    struct Case {
        const char* what;
        // Holds rewritten<T> for the record type under test, so the loop needs no knowledge of the
        // type.
        std::string (*rewrite)(const Json&);
        const char* stored;
        const char* written;
    };
    // Unknown or non-text enum names fall back to a default instead of failing. Heart rate, hour
    // and minute are cut to whole numbers, so 141.7 gives 141, while kg or km become real numbers.
    // Hour and minute are then clamped separately, without carrying over: 25 and -5 give 23 and 0,
    // and -1 and 75 give 0 and 59, not 0 and 15.
    const Case cases[] = {
        {"water, integer ml becomes a real number", rewritten<WaterEntry>,
         R"({"ml":250,"date":"2024-03-05","id":"w1"})", R"({"id":"w1","date":"2024-03-05","ml":250.0})"},

        {"weight, only the required keys", rewritten<WeightEntry>, R"({"id":"k1","date":"2024-03-05","kg":80.5})",
         R"({"id":"k1","date":"2024-03-05","kg":80.5})"},
        {"weight, null optionals stay unwritten", rewritten<WeightEntry>,
         R"({"id":"k1","date":"2024-03-05","kg":80,"waist":null,"bf":null,"notes":null})",
         R"({"id":"k1","date":"2024-03-05","kg":80.0})"},
        {"weight, every key, stored out of order", rewritten<WeightEntry>,
         R"({"notes":"after run","bf":22,"waist":81.5,"kg":80,"date":"2024-03-05","id":"k1"})",
         R"({"id":"k1","date":"2024-03-05","kg":80.0,"waist":81.5,"bf":22.0,"notes":"after run"})"},

        {"exercise, intensity defaults to moderate", rewritten<ExerciseEntry>,
         R"({"id":"e1","date":"2024-03-05","type":"Running","min":30,"kg":70,"met":9.8,"kcal":343})",
         R"({"id":"e1","date":"2024-03-05","type":"Running","min":30.0,"int":"moderate","kg":70.0,"met":9.8,
             "kcal":343.0})"},
        {"exercise, unknown intensity name (case counts)", rewritten<ExerciseEntry>,
         R"({"id":"e1","date":"2024-03-05","type":"Yoga","min":30,"int":"Vigorous","kg":70,"met":2.5,"kcal":88})",
         R"({"id":"e1","date":"2024-03-05","type":"Yoga","min":30.0,"int":"moderate","kg":70.0,"met":2.5,
             "kcal":88.0})"},
        {"exercise, intensity that is not a text", rewritten<ExerciseEntry>,
         R"({"id":"e1","date":"2024-03-05","type":"Yoga","min":30,"int":2,"kg":70,"met":2.5,"kcal":88})",
         R"({"id":"e1","date":"2024-03-05","type":"Yoga","min":30.0,"int":"moderate","kg":70.0,"met":2.5,
             "kcal":88.0})"},
        {"exercise, every key, heart rate truncated", rewritten<ExerciseEntry>,
         R"({"notes":"hills","hr":141.7,"km":10,"kcal":770,"met":11,"kg":70,"int":"vigorous","min":60,
             "type":"Running","date":"2024-03-05","id":"e2"})",
         R"({"id":"e2","date":"2024-03-05","type":"Running","min":60.0,"int":"vigorous","kg":70.0,"met":11.0,
             "kcal":770.0,"km":10.0,"hr":141,"notes":"hills"})"},

        {"reminder, only the kind: off at 8:00", rewritten<Reminder>, R"({"kind":"water"})",
         R"({"kind":"water","on":false,"h":8,"m":0})"},
        {"reminder, nulls take the defaults", rewritten<Reminder>, R"({"kind":"water","on":null,"h":null,"m":null})",
         R"({"kind":"water","on":false,"h":8,"m":0})"},
        {"reminder, real hour and minute truncate", rewritten<Reminder>,
         R"({"m":30.9,"h":12.9,"on":true,"kind":"lunch"})", R"({"kind":"lunch","on":true,"h":12,"m":30})"},
        {"reminder, time off the clock is kept on it", rewritten<Reminder>, R"({"kind":"dinner","h":25,"m":-5})",
         R"({"kind":"dinner","on":false,"h":23,"m":0})"},
        {"reminder, negative hour and minute past the hour", rewritten<Reminder>, R"({"kind":"dinner","h":-1,"m":75})",
         R"({"kind":"dinner","on":false,"h":0,"m":59})"},

        {"shopping, only id and name", rewritten<ShoppingItem>, R"({"id":"s1","name":"Eggs"})",
         R"({"id":"s1","name":"Eggs","qty":"","cat":"Other","done":false})"},
        {"shopping, nulls take the defaults", rewritten<ShoppingItem>,
         R"({"id":"s1","name":"Eggs","qty":null,"cat":null,"done":null,"recipe":null})",
         R"({"id":"s1","name":"Eggs","qty":"","cat":"Other","done":false})"},
        {"shopping, every key, stored out of order", rewritten<ShoppingItem>,
         R"({"recipe":"Frittata","done":true,"cat":"Dairy & Eggs","qty":"6","name":"Eggs","id":"s1"})",
         R"({"id":"s1","name":"Eggs","qty":"6","cat":"Dairy & Eggs","done":true,"recipe":"Frittata"})"},

        {"plan, meal and servings default", rewritten<PlanItem>, R"({"recipe":"r1","date":"2024-03-05","id":"p1"})",
         R"({"id":"p1","date":"2024-03-05","meal":"dinner","recipe":"r1","servings":1.0})"},
        {"plan, unknown meal name", rewritten<PlanItem>,
         R"({"id":"p1","date":"2024-03-05","meal":"brunch","recipe":"r1","servings":2})",
         R"({"id":"p1","date":"2024-03-05","meal":"dinner","recipe":"r1","servings":2.0})"},
        {"plan, meal that is not a text", rewritten<PlanItem>,
         R"({"id":"p1","date":"2024-03-05","meal":0,"recipe":"r1"})",
         R"({"id":"p1","date":"2024-03-05","meal":"dinner","recipe":"r1","servings":1.0})"},
        {"plan, a known meal", rewritten<PlanItem>,
         R"({"id":"p1","date":"2024-03-05","meal":"lunch","recipe":"r1","servings":0.5})",
         R"({"id":"p1","date":"2024-03-05","meal":"lunch","recipe":"r1","servings":0.5})"},
    };
    // The label goes into the message because all cases share this one line.
    for (const Case& c : cases)
        EXPECT_EQ(c.rewrite(Json::parse(c.stored)), canonicalLog(c.written)) << c.what;
}

// The defaults exist twice, as member initialisers of the structs and as fallbacks in fromJson.
// These comparisons tie them together: changing one alone, such as the reminder's 8:00 or the
// plan's single serving, fails here.
TEST(LogRecords, NewRecordsEqualMinimalReads)
{
    EXPECT_EQ(ShoppingItem::fromJson(Json::parse(R"({"id":"s1","name":"Eggs"})")),
              (ShoppingItem{.id = "s1", .name = "Eggs"}));
    EXPECT_EQ(Reminder::fromJson(Json::parse(R"({"kind":"water"})")), Reminder{.kind = "water"});
    EXPECT_EQ(PlanItem::fromJson(Json::parse(R"({"id":"p1","date":"2024-03-05","recipe":"r1"})")),
              (PlanItem{.id = "p1", .date = "2024-03-05", .recipe = "r1"}));

    // Intensity is left out on both sides, so the struct's default has to match the reader's
    // moderate. The 45.5 minutes show that a duration keeps its fraction, unlike an hour or a
    // heart rate.
    const ExerciseEntry e = ExerciseEntry::fromJson(
        Json::parse(R"({"id":"e1","date":"2024-03-05","type":"Walking","min":45.5,"kg":70,"met":3.5,"kcal":186})"));
    EXPECT_EQ(
        e,
        (ExerciseEntry{
            .id = "e1", .date = "2024-03-05", .type = "Walking", .minutes = 45.5, .kg = 70, .met = 3.5, .kcal = 186}));
}

TEST(LogRecords, ReadFailures)
{
    struct Case {
        // Holds readOnly<T>, so records of different types fit in one table.
        void (*read)(const Json&);
        const char* stored;
        const char* key; // the key the error names
    };
    // Optional keys may be absent, but a value of the wrong type still fails, and nothing is
    // converted: "81" is not a number and 1 is not true. Dates must be real days in zero-padded
    // year-month-day form, which rules out 2024-02-30 and 2024-3-5. A value that is no object has
    // no key to blame, so the error names the record, "water entry".
    const Case cases[] = {
        {readOnly<WaterEntry>, R"({"id":"w1","date":"2024-03-05"})", "ml"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":"2024-03-05","ml":null})", "ml"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":"2024-03-05","ml":"250"})", "ml"},
        {readOnly<WaterEntry>, R"({"id":7,"date":"2024-03-05","ml":250})", "id"},
        {readOnly<WaterEntry>, R"({"id":"w1","ml":250})", "date"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":"2024-02-30","ml":250})", "date"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":"5.3.2024","ml":250})", "date"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":"2024-3-5","ml":250})", "date"},
        {readOnly<WaterEntry>, R"({"id":"w1","date":20240305,"ml":250})", "date"},
        {readOnly<WaterEntry>, R"([])", "water entry"},

        {readOnly<WeightEntry>, R"({"id":"k1","date":"2024-03-05"})", "kg"},
        {readOnly<WeightEntry>, R"({"id":"k1","date":"","kg":80})", "date"},
        {readOnly<WeightEntry>, R"({"id":"k1","date":"2024-03-05","kg":80,"waist":"81"})", "waist"},
        {readOnly<WeightEntry>, R"({"id":"k1","date":"2024-03-05","kg":80,"bf":false})", "bf"},
        {readOnly<WeightEntry>, R"({"id":"k1","date":"2024-03-05","kg":80,"notes":3})", "notes"},

        {readOnly<ExerciseEntry>, R"({"id":"e1","date":"2024-03-05","min":30,"kg":70,"met":9.8,"kcal":343})", "type"},
        {readOnly<ExerciseEntry>, R"({"id":"e1","date":"2024-03-05","type":"Run","kg":70,"met":9.8,"kcal":343})",
         "min"},
        {readOnly<ExerciseEntry>, R"({"id":"e1","date":"2024-03-05","type":"Run","min":30,"met":9.8,"kcal":343})",
         "kg"},
        {readOnly<ExerciseEntry>, R"({"id":"e1","date":"2024-03-05","type":"Run","min":30,"kg":70,"kcal":343})", "met"},
        {readOnly<ExerciseEntry>, R"({"id":"e1","date":"2024-03-05","type":"Run","min":30,"kg":70,"met":9.8})", "kcal"},
        {readOnly<ExerciseEntry>,
         R"({"id":"e1","date":"2024-13-01","type":"Run","min":30,"kg":70,"met":9.8,"kcal":343})", "date"},
        {readOnly<ExerciseEntry>,
         R"({"id":"e1","date":"2024-03-05","type":"Run","min":30,"kg":70,"met":9.8,"kcal":343,"hr":"140"})", "hr"},
        {readOnly<ExerciseEntry>,
         R"({"id":"e1","date":"2024-03-05","type":"Run","min":30,"kg":70,"met":9.8,"kcal":343,"km":true})", "km"},

        {readOnly<Reminder>, R"({"on":true,"h":8,"m":0})", "kind"},
        {readOnly<Reminder>, R"({"kind":"water","on":"yes"})", "on"},
        {readOnly<Reminder>, R"({"kind":"water","on":1})", "on"},
        {readOnly<Reminder>, R"({"kind":"water","h":"8"})", "h"},
        {readOnly<Reminder>, R"({"kind":"water","m":[0]})", "m"},

        {readOnly<ShoppingItem>, R"({"id":"s1"})", "name"},
        {readOnly<ShoppingItem>, R"({"id":"s1","name":"Eggs","qty":6})", "qty"},
        {readOnly<ShoppingItem>, R"({"id":"s1","name":"Eggs","done":"no"})", "done"},
        {readOnly<ShoppingItem>, R"({"id":"s1","name":"Eggs","recipe":{}})", "recipe"},

        {readOnly<PlanItem>, R"({"id":"p1","date":"2024-03-05","meal":"lunch"})", "recipe"},
        {readOnly<PlanItem>, R"({"id":"p1","date":"2024-03-05","recipe":null})", "recipe"},
        {readOnly<PlanItem>, R"({"id":"p1","date":"tomorrow","recipe":"r1"})", "date"},
        {readOnly<PlanItem>, R"({"id":"p1","date":"2024-03-05","recipe":"r1","servings":"2"})", "servings"},
    };
    for (const Case& c : cases) {
        try {
            // Should return only by throwing. The line after it runs when the reader accepted the
            // broken record.
            c.read(Json::parse(c.stored));
            ADD_FAILURE() << "read without failure: " << c.stored;
        } catch (const JsonReadError& e) {
            // Matching the key, and not just the exception type, makes sure the read failed for
            // the intended reason.
            EXPECT_EQ(e.key(), QString::fromUtf8(c.key)) << c.stored;
        }
    }
}

TEST(CheckInRecord, MinimalReadWritesEveryKeyWithNulls)
{
    const CheckIn c = CheckIn::fromJson(minimalCheckIn());
    // Keys absent from the stored record take these fallbacks: light, lose and kept.
    EXPECT_EQ(c.activity, ActivityLevel::light);
    EXPECT_EQ(c.goal, Goal::lose);
    EXPECT_EQ(c.decision, CheckInDecision::kept);
    EXPECT_EQ(c.after.netCarbs, 35);
    // No "custom" list was stored, so no target counts as changed by hand.
    EXPECT_FALSE(c.after.isCustomized());

    // The integers of the stored targets come back as real numbers, and the empty custom list is
    // written out rather than left out.
    const std::string targets = R"({"kcal":1800.0,"p":120.0,"f":80.0,"c":60.0,"fib":25.0,"net":35.0,"custom":[]})";
    // Unlike the weight or exercise records, which skip an absent optional, a check-in writes each
    // one as null. Comparing a single string covers the values, the nulls and the key order
    // together.
    const std::string expected = R"({"id":"c1","date":"2024-03-05","kg":82.4,"activity":"light","goal":"lose",)"
                                 R"("goalKg":70.0,"before":)" +
                                 targets + R"(,"suggested":)" + targets + R"(,"after":)" + targets +
                                 R"(,"decision":"kept","reasons":[],"notes":[],"waist":null,"bf":null,)"
                                 R"("exDays":null,"steps":null,"adherence":null,"body":null,"bmi":null,)"
                                 R"("tdee":null,"weekly":null})";
    EXPECT_EQ(c.toJson().dump(), expected);
    // Reading the written form back meets explicit nulls where the first read met missing keys.
    // Both must give the same record.
    EXPECT_EQ(CheckIn::fromJson(c.toJson()), c);
}

TEST(CheckInRecord, FullRecordRoundTripsInFieldOrder)
{
    // The values are positional, in the order kcal, protein, fat, carbs, fibre, net and customised
    // names. Reordering the numeric members of Targets would still compile here but change what
    // each number means.
    const Targets before{1900, 130, 85, 70, 25, 45, {}};
    const Targets suggested{1750, 130, 80, 60, 25, 35, {}};
    // The list names the two values that differ from the suggestion: kcal went from 1750 to 1800
    // and protein from 130 to 140. It uses "protein", not the short JSON key "p".
    const Targets after{1800, 140, 80, 60, 25, 35, {"kcal", "protein"}};
    // Every optional is filled, so one lost or swapped between toJson and fromJson breaks the
    // comparison at the end.
    const CheckIn c{.id = "c2",
                    .date = "2024-04-02",
                    .kg = 79.2,
                    .activity = ActivityLevel::very,
                    .goal = Goal::maintain,
                    .goalKg = 75,
                    .before = before,
                    .suggested = suggested,
                    .after = after,
                    .decision = CheckInDecision::customized,
                    .reasons = {"Weight is trending down as planned."},
                    .notes = {"Keep protein high.", "Walk daily."},
                    .waist = 84.5,
                    .bodyFat = 24.1,
                    .exerciseDays = 3.5,
                    .steps = 8421,
                    .adherence = Adherence::not_,
                    .body = BodyStyle::veryLean,
                    .bmi = 25.9,
                    .tdee = 2310,
                    .weeklyChange = -0.45};
    const Json written = c.toJson();
    // Compares the keys alone, so a change of order or a missing key is reported without the
    // values around it.
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"id",        "date",  "kg",        "activity", "goal",  "goalKg", "before",
                                        "suggested", "after", "decision",  "reasons",  "notes", "waist",  "bf",
                                        "exDays",    "steps", "adherence", "body",     "bmi",   "tdee",   "weekly"}));
    // The enumerator's underscore must not reach the stored text.
    EXPECT_EQ(written["adherence"], "not");
    EXPECT_EQ(written["body"], "veryLean");
    // Compared as dumped text, because 8421 and 8421.0 would be equal as numbers and the step
    // count has to stay an integer.
    EXPECT_EQ(written["steps"].dump(), "8421");
    EXPECT_EQ(CheckIn::fromJson(written), c);
}

// One stored key changed from the minimal check-in, and what the check-in then writes under it.
TEST(CheckInRecord, KeyFallbacksAndTruncation)
{
    struct Case {
        // Names both the key changed before reading and the key looked at after writing.
        const char* key;
        const char* stored;
        const char* written;
    };
    // For the optional enums, absent and unreadable are different things: null stays null, but an
    // unknown name or a wrong type becomes "mostly" for adherence and "average" for body. Case
    // counts, so "Very" is unknown. Steps are cut and not rounded, 9876.9 to 9876. A null list
    // becomes an empty one, and repeated notes are both kept.
    const Case cases[] = {
        {"adherence", "null", "null"},
        {"adherence", R"("somewhat")", R"("somewhat")"},
        {"adherence", R"("not")", R"("not")"},
        {"adherence", R"("Very")", R"("mostly")"},
        {"adherence", "3", R"("mostly")"},
        {"body", R"("lean")", R"("lean")"},
        {"body", R"("muscular")", R"("average")"},
        {"body", "true", R"("average")"},
        {"decision", R"("rejected")", R"("kept")"},
        {"decision", R"("noChange")", R"("noChange")"},
        {"decision", "1", R"("kept")"},
        {"activity", R"("active")", R"("light")"},
        {"activity", R"("extreme")", R"("extreme")"},
        {"goal", R"("bulk")", R"("lose")"},
        {"goal", "2", R"("lose")"},
        {"steps", "9876.9", "9876"},
        {"steps", "null", "null"},
        {"exDays", "2", "2.0"},
        {"weekly", "-0.4", "-0.4"},
        {"reasons", "null", "[]"},
        {"notes", R"(["a","a"])", R"(["a","a"])"},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps one changed key from leaking into the next.
        Json stored = minimalCheckIn();
        stored[c.key] = Json::parse(c.stored);
        // canonicalLog also accepts a bare value such as 2.0 or null. Comparing text keeps 2 and
        // 2.0 apart, which a numeric comparison would not.
        EXPECT_EQ(CheckIn::fromJson(stored).toJson()[c.key].dump(), canonicalLog(c.written))
            << c.key << " stored as " << c.stored;
    }
}

TEST(CheckInRecord, ReadFailures)
{
    struct Case {
        const char* key;
        const char* stored; // "-" removes the key
        // Differs from key when the fault lies inside a nested object: targets without their net
        // value fail as "net", not as "after".
        const char* failingKey;
    };
    // The three sets of targets are required, and an array or a text in their place is reported
    // under the outer key. The date 2023-02-29 fails because 2023 is not a leap year. Optional
    // numbers such as steps or bf may be missing but not stored as text.
    const Case cases[] = {
        {"after", "-", "after"},
        {"after", "null", "after"},
        {"before", "[]", "before"},
        {"suggested", R"("1800")", "suggested"},
        {"after", R"({"kcal":1800,"p":120,"f":80,"c":60,"fib":25})", "net"},
        {"before", R"({"kcal":1800,"p":120,"f":80,"c":60,"fib":25,"net":35,"custom":"kcal"})", "custom"},
        {"id", "-", "id"},
        {"date", R"("2023-02-29")", "date"},
        {"kg", R"("82")", "kg"},
        {"goalKg", "-", "goalKg"},
        {"reasons", R"("one")", "reasons"},
        {"notes", "[1]", "notes"},
        {"steps", R"("9000")", "steps"},
        {"bf", R"("20")", "bf"},
        {"tdee", "{}", "tdee"},
    };
    for (const Case& c : cases) {
        Json stored = minimalCheckIn();
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses. The marker cannot clash with a stored value, since a lone "-" is not valid
        // JSON.
        if (std::string(c.stored) == "-")
            stored.erase(c.key);
        else
            stored[c.key] = Json::parse(c.stored);
        try {
            // The result is dropped. Returning normally is the failure, recorded on the next line.
            CheckIn::fromJson(stored);
            ADD_FAILURE() << "read without failure: " << c.key << " = " << c.stored;
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.key(), QString::fromUtf8(c.failingKey)) << c.key << " = " << c.stored;
        }
    }
}

TEST(LogRecords, FullRecordsRoundTrip)
{
    const WaterEntry water{.id = "w1", .date = "2024-03-05", .ml = 330.5};
    // The notes hold characters beyond ASCII, which must survive the change between QString and
    // the JSON text.
    const WeightEntry weight{
        .id = "k1", .date = "2024-03-05", .kg = 80.25, .waist = 81.5, .bodyFat = 22.5, .notes = "Morning, ünïcode ✓"};
    const ExerciseEntry exercise{.id = "e1",
                                 .date = "2024-03-05",
                                 .type = "My circuit",
                                 .minutes = 42.5,
                                 .intensity = Intensity::light,
                                 .kg = 80.25,
                                 .met = 3.3,
                                 .kcal = 187.6,
                                 .km = 0,
                                 .heartRate = 0,
                                 .notes = ""};
    // The last minute of the day is the upper limit the reader clamps to, so these values must
    // come back unchanged.
    const Reminder reminder{.kind = "weighin", .enabled = true, .hour = 23, .minute = 59};
    const ShoppingItem item{
        .id = "s1", .name = "Almond flour", .quantity = "1½ cups", .category = "Baking", .done = true, .recipe = ""};
    const PlanItem plan{.id = "p1", .date = "2024-12-31", .meal = MealType::snack, .recipe = "r9", .servings = 2.5};

    // The Json object goes straight into the reader without being dumped. These checks cover the
    // mapping of fields to keys, not the printed text.
    EXPECT_EQ(WaterEntry::fromJson(water.toJson()), water);
    EXPECT_EQ(WeightEntry::fromJson(weight.toJson()), weight);
    // Zero and empty optional values are present values: they are written and read back.
    EXPECT_EQ(ExerciseEntry::fromJson(exercise.toJson()), exercise);
    EXPECT_EQ(Reminder::fromJson(reminder.toJson()), reminder);
    EXPECT_EQ(ShoppingItem::fromJson(item.toJson()), item);
    EXPECT_EQ(PlanItem::fromJson(plan.toJson()), plan);
}

// JSON has no NaN or infinity: written as they are they would become null, and the next read
// of a required number would fail (or an optional one would silently vanish).
TEST(LogRecords, NonFiniteNumbersAreNeverWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // Starting from a valid record leaves only the spoiled fields in doubt. They cover a required
    // number, two optional ones and one inside nested targets.
    CheckIn check = CheckIn::fromJson(minimalCheckIn());
    check.kg = nan;
    check.tdee = inf;
    check.weeklyChange = -inf;
    check.after.kcal = nan;

    struct Case {
        const char* what;
        Json written;
        void (*read)(const Json&);
        // The keys to follow from the record down to the number, so {"after", "kcal"} reaches the
        // energy inside the nested targets.
        std::vector<const char*> path;
    };
    // The exercise record appears twice with the same two bad numbers, once to look at the
    // required kcal and once at the optional km. Each check-in row likewise looks at one spoiled
    // field of the same record.
    const Case cases[] = {
        {"water ml", WaterEntry{.id = "w", .date = "2024-03-05", .ml = nan}.toJson(), readOnly<WaterEntry>, {"ml"}},
        {"weight waist",
         WeightEntry{.id = "k", .date = "2024-03-05", .kg = 80, .waist = inf}.toJson(),
         readOnly<WeightEntry>,
         {"waist"}},
        {"exercise kcal",
         ExerciseEntry{.id = "e", .date = "2024-03-05", .type = "Run", .kcal = inf, .km = nan}.toJson(),
         readOnly<ExerciseEntry>,
         {"kcal"}},
        {"exercise km",
         ExerciseEntry{.id = "e", .date = "2024-03-05", .type = "Run", .kcal = inf, .km = nan}.toJson(),
         readOnly<ExerciseEntry>,
         {"km"}},
        {"plan servings",
         PlanItem{.id = "p", .date = "2024-03-05", .recipe = "r", .servings = -inf}.toJson(),
         readOnly<PlanItem>,
         {"servings"}},
        {"check-in kg", check.toJson(), readOnly<CheckIn>, {"kg"}},
        {"check-in tdee", check.toJson(), readOnly<CheckIn>, {"tdee"}},
        {"check-in weekly", check.toJson(), readOnly<CheckIn>, {"weekly"}},
        {"check-in after kcal", check.toJson(), readOnly<CheckIn>, {"after", "kcal"}},
    };
    for (const Case& c : cases) {
        // A pointer is used because it can be moved to the next level, which a reference cannot.
        // Each key on the path has to exist in the written record, as a lookup in a const object
        // cannot add it.
        const Json* value = &c.written;
        for (const char* key : c.path)
            value = &(*value)[key];
        // A missing optional or a null would stop here. This alone is not enough, since a NaN held
        // in memory is still of number type.
        EXPECT_TRUE(value->is_number()) << c.what << ": " << value->dump();
        // Catches the NaN or infinity that passes the type check above.
        EXPECT_TRUE(std::isfinite(value->get<double>())) << c.what;
        // Dumps and parses first, because a non-finite number turns into null only in the text.
        // The whole record has to be readable afterwards, not just the one number.
        EXPECT_NO_THROW(c.read(Json::parse(c.written.dump()))) << c.what;
    }
}

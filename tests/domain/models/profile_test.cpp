/*
 * Checks how a Profile turns into JSON and back, and the values worked out from it: the age on a
 * day, the active meals and the meal split. Tests either parse short JSON texts through read() and
 * look at single fields, or start from everyFieldSet() and compare whole profiles. Two outcomes
 * for bad input are kept apart: unknown enumeration values and impossible birth dates fall back,
 * while wrong JSON types elsewhere throw JsonReadError with the key. The tests share no state, so
 * they can run in any order.
 */
#include "domain/models/profile.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

// Failures show the profile's stored form rather than raw bytes.
static void PrintTo(const Profile& p, std::ostream* os)
{
    *os << p.toJson().dump();
}

namespace {

Profile read(const char* text)
{
    return Profile::fromJson(Json::parse(text));
}

// Goes through toJson() so that enumerations of different types can be compared by their stored
// name. A null, which an unset body style gives, becomes the text "null"; any other value must be
// a string, or get() throws.
QString storedName(const Profile& p, const char* key)
{
    const Json j = p.toJson();
    return j[key].is_null() ? QStringLiteral("null") : json::toQString(j[key].get<std::string>());
}

// Every field away from its default, the split and the preferences out of declaration order.
Profile everyFieldSet()
{
    Profile p;
    p.firstName = QStringLiteral("Zoë");
    p.birthDate = QStringLiteral("1979-11-23");
    p.sex = Sex::male;
    p.heightCm = 181.5;
    p.startWeightKg = 102.4;
    p.currentWeightKg = 96.25;
    p.goalWeightKg = 85;
    p.units = UnitSystem::imperial;
    p.goal = Goal::maintain;
    p.activity = ActivityLevel::very;
    p.mealsPerDay = 2;
    p.snacks = true;
    // The three values add up to 100 (10 + 50 + 40) and belong to the meals that two meals a day
    // plus snacks make active.
    p.mealSplit.set(MealType::snack, 10);
    p.mealSplit.set(MealType::dinner, 50);
    p.mealSplit.set(MealType::lunch, 40);
    p.mealSplitCustom = true;
    p.dietPrefs = {DietPref::nutFree, DietPref::keto};
    p.likes = {QStringLiteral("eggs"), QStringLiteral("salmon")};
    p.dislikes = {QStringLiteral("okra")};
    p.allergies = {QStringLiteral("treenuts"), QStringLiteral("sulphites")};
    p.avoid = {QStringLiteral("bread")};
    p.lowCarb = LowCarbLevel::custom;
    p.customNet = 45;
    p.startBody = BodyStyle::overweight;
    p.currentBody = BodyStyle::veryLean;
    p.bodyDate = QStringLiteral("2024-03-01");
    p.startDate = QStringLiteral("2024-01-02");
    p.startBmi = 31.26;
    // Positions follow the stored keys kcal, p, f, c, fib, net, custom. The six numbers all
    // differ, so two swapped fields would show up.
    p.startTargets = Targets{2100, 150, 120, 60, 25, 35, {QStringLiteral("protein")}};
    p.checkInDays = 14;
    p.lastCheckIn = QStringLiteral("2024-02-27");
    p.nextCheckIn = QStringLiteral("2024-03-12");
    p.exerciseAdjustPct = 50;
    p.waterGoalMl = 3000;
    p.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf;
    p.textScale = 1.3;
    p.highContrast = true;
    p.onboarded = true;
    p.disclaimer = true;
    return p;
}

} // namespace

TEST(Profile, DefaultProfileWritesAll37KeysInFieldOrder)
{
    const Json j = Profile().toJson();
    // A new field changes this count as well as the text below; the count fails first with a short
    // message.
    EXPECT_EQ(j.size(), 37u);
    // Comparing the dumped text also fixes what equality can't see: the key order, 165.0 for a
    // real number against 3 for a whole one, and null written out instead of the key being left
    // away.
    EXPECT_EQ(j.dump(), R"({"firstName":"","birthDate":"1986-01-01","sex":"female","heightCm":165.0,)"
                        R"("startWeightKg":80.0,"currentWeightKg":80.0,"goalWeightKg":70.0,"units":"metric",)"
                        R"("goal":"lose","activity":"light","mealsPerDay":3,"snacks":false,"mealSplit":{},)"
                        R"("mealSplitCustom":false,"dietPrefs":["standard"],"likes":[],"dislikes":[],"allergies":[],)"
                        R"("avoid":[],"lowCarb":"low","customNet":80.0,"startBody":null,"currentBody":null,)"
                        R"("bodyDate":null,"startDate":"","startBmi":0.0,"startTargets":null,"checkInDays":7,)"
                        R"("lastCheckIn":null,"nextCheckIn":null,"exerciseAdjustPct":0.0,"waterGoalMl":2500.0,)"
                        R"("sugarAlcohol":"none","textScale":1.0,"highContrast":false,"onboarded":false,)"
                        R"("disclaimer":false})");
    // An empty startDate survives reading, whereas an empty birthDate would be replaced by the
    // default day.
    EXPECT_EQ(Profile::fromJson(j), Profile());
}

TEST(Profile, RoundTripKeepsEveryFieldAndOrder)
{
    const Profile p = everyFieldSet();
    const Json written = p.toJson();
    // The Json object is handed over directly, without passing through text, so this covers the
    // mapping of fields and not the parsing of numbers.
    const Profile back = Profile::fromJson(written);
    EXPECT_EQ(back, p);
    // Equality of profiles is only as complete as its operator; comparing the written text as well
    // catches a field that the operator might leave out.
    EXPECT_EQ(back.toJson().dump(), written.dump());
    // Insertion order, not declaration order, is what the file keeps.
    EXPECT_EQ(written["mealSplit"].dump(), R"({"snack":10.0,"dinner":50.0,"lunch":40.0})");
    EXPECT_EQ(written["dietPrefs"].dump(), R"(["nutFree","keto"])");
    EXPECT_EQ(written["startTargets"].dump(),
              R"({"kcal":2100.0,"p":150.0,"f":120.0,"c":60.0,"fib":25.0,"net":35.0,"custom":["protein"]})");
}

TEST(Profile, EmptyObjectGivesDefaultsExceptDietPrefs)
{
    Profile expected;
    // A new Profile starts with "standard" in dietPrefs, but a record without that key reads as an
    // empty list, so the expected value has to be cleared here.
    expected.dietPrefs.clear();
    EXPECT_EQ(read("{}"), expected);
    // Null is the same as missing everywhere.
    Json allNull = Profile().toJson();
    // Here value refers to the element inside allNull, so assigning to it changes the object while
    // its keys stay in place.
    for (auto& [key, value] : allNull.items())
        value = nullptr;
    EXPECT_EQ(Profile::fromJson(allNull), expected);
}

TEST(Profile, ReadingFollowsTheDocumentedFallbacks)
{
    // A check per row lets each case look only at the fields its text touches.
    struct Case {
        const char* json;
        std::function<void(const Profile&)> check;
    };
    // In the first two rows a missing current weight takes the start weight just read, 90, and not
    // the default of 80; a stored 88 takes precedence over it.
    const Case cases[] = {
        {R"({"startWeightKg":90})", [](const Profile& p) { EXPECT_EQ(p.currentWeightKg, 90); }},
        {R"({"startWeightKg":90,"currentWeightKg":88})", [](const Profile& p) { EXPECT_EQ(p.currentWeightKg, 88); }},
        {R"({"mealsPerDay":2.9,"checkInDays":-3.7})",
         [](const Profile& p) {
             // Fractions are cut toward zero: 2.9 gives 2, and -3.7 gives -3 where rounding down
             // would give -4. The negative result is kept, not clamped.
             EXPECT_EQ(p.mealsPerDay, 2);
             EXPECT_EQ(p.checkInDays, -3);
         }},
        // Names compare exactly, and a number is not a name.
        {R"({"sex":"Male","goal":1,"activity":"extreme","units":"imperial"})",
         [](const Profile& p) {
             // "Male" differs from the stored name in its capital letter, so the default applies;
             // the two valid names in the same text are still read.
             EXPECT_EQ(p.sex, Sex::female);
             EXPECT_EQ(p.goal, Goal::lose);
             EXPECT_EQ(p.activity, ActivityLevel::extreme);
             EXPECT_EQ(p.units, UnitSystem::imperial);
         }},
        {R"({"startBody":null,"currentBody":"chubby"})",
         [](const Profile& p) {
             // Null leaves a body style unset, but a value that is present and unknown becomes
             // average. The next case shows the same for a number.
             EXPECT_FALSE(p.startBody.has_value());
             EXPECT_EQ(p.currentBody, BodyStyle::average);
         }},
        {R"({"startBody":"lean","currentBody":3})",
         [](const Profile& p) {
             EXPECT_EQ(p.startBody, BodyStyle::lean);
             EXPECT_EQ(p.currentBody, BodyStyle::average);
         }},
        // An unknown meal counts as dinner: the later of the two entries wins, in dinner's place.
        {R"({"mealSplit":{"brunch":30,"dinner":40}})",
         [](const Profile& p) {
             // "brunch" first stores 30 under dinner, then the real "dinner" entry overwrites it
             // with 40, leaving one entry.
             ASSERT_EQ(p.mealSplit.size(), 1);
             EXPECT_EQ(p.mealSplit.get(MealType::dinner), 40);
         }},
        {R"({"mealSplit":{"dinner":40,"lunch":35,"brunch":30}})",
         [](const Profile& p) {
             // Dinner enters first with 40 and lunch second; "brunch" then changes dinner to 30
             // without moving it behind lunch.
             const QList<MealSplit::Entry> expected{{MealType::dinner, 30}, {MealType::lunch, 35}};
             EXPECT_EQ(p.mealSplit.entries(), expected);
         }},
        {R"({"dietPrefs":["keto","paleo","keto","standard"]})",
         [](const Profile& p) {
             // A repeated preference keeps its first position, and "paleo" leads to no entry of
             // its own, so four names end as two.
             EXPECT_EQ(p.dietPrefs, QList<DietPref>({DietPref::keto, DietPref::standard}));
         }},
        {R"({"dietPrefs":[]})", [](const Profile& p) { EXPECT_TRUE(p.dietPrefs.isEmpty()); }},
        {R"({"sugarAlcohol":"erythritolOnly","lowCarb":"veryLow"})",
         [](const Profile& p) {
             EXPECT_EQ(p.sugarAlcohol, SugarAlcoholPolicy::erythritolOnly);
             EXPECT_EQ(p.lowCarb, LowCarbLevel::veryLow);
         }},
        {R"({"birthDate":"2000-02-29","bodyDate":"anything","startDate":"2024-01-01"})",
         [](const Profile& p) {
             // 29 February 2000 is a real day and is kept. The body date isn't checked against the
             // calendar, so any text passes through.
             EXPECT_EQ(p.birthDate, "2000-02-29");
             EXPECT_EQ(p.bodyDate, "anything");
             EXPECT_EQ(p.startDate, "2024-01-01");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // An ASSERT inside a check returns only from that lambda, so the remaining rows still run.
        c.check(read(c.json));
    }
}

TEST(Profile, BirthDateThatIsNoRealDayReadsAsMissing)
{
    // A stored profile must always give an age; the rest of the record is kept.
    for (const char* birth : {"", "1990-02-30", "1990-13-01", "1990-5-1", "soon", "1990-05-01T00:00"}) {
        SCOPED_TRACE(birth);
        // Built anew on each pass, so that only the birth date differs from a valid record. The
        // rejected forms include days and months that don't exist, missing zero padding and a
        // trailing time.
        Json j = everyFieldSet().toJson();
        j["birthDate"] = birth;
        const Profile p = Profile::fromJson(j);
        EXPECT_EQ(p.birthDate, "1986-01-01");
        EXPECT_EQ(p.firstName, "Zoë");
        // The age comes from the replacement date: 1986-01-01 to 2024-06-01 is 38 full years.
        EXPECT_EQ(p.ageOn(QDate(2024, 6, 1)), 38);
    }
}

TEST(Profile, WrongJsonTypesFailNamingTheKey)
{
    struct Case {
        const char* json;
        const char* key;
    };
    // Null is absent at the top level because it reads as missing there; inside mealSplit it is an
    // error. Problems within a split are reported under "mealSplit" and not under the meal, while
    // a target lacking its net value is reported under the inner key "net".
    const Case cases[] = {
        {R"({"firstName":5})", "firstName"},
        {R"({"birthDate":19860101})", "birthDate"},
        {R"({"startDate":true})", "startDate"},
        {R"({"bodyDate":1})", "bodyDate"},
        {R"({"lastCheckIn":[]})", "lastCheckIn"},
        {R"({"nextCheckIn":{}})", "nextCheckIn"},
        {R"({"heightCm":"165"})", "heightCm"},
        {R"({"currentWeightKg":false})", "currentWeightKg"},
        {R"({"textScale":"1"})", "textScale"},
        {R"({"mealsPerDay":"3"})", "mealsPerDay"},
        {R"({"checkInDays":true})", "checkInDays"},
        {R"({"snacks":1})", "snacks"},
        {R"({"disclaimer":"yes"})", "disclaimer"},
        {R"({"mealSplit":[]})", "mealSplit"},
        {R"({"mealSplit":{"dinner":null}})", "mealSplit"},
        {R"({"mealSplit":{"lunch":30,"dinner":"40"}})", "mealSplit"},
        {R"({"likes":"eggs"})", "likes"},
        {R"({"allergies":["soy",1]})", "allergies"},
        {R"({"dietPrefs":"keto"})", "dietPrefs"},
        {R"({"dietPrefs":[3]})", "dietPrefs"},
        {R"({"startTargets":5})", "startTargets"},
        {R"({"startTargets":{"kcal":2000,"p":1,"f":1,"c":1,"fib":1}})", "net"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            read(c.json);
            // Reached only when nothing was thrown. An exception of another type isn't caught
            // below and fails the test by itself.
            ADD_FAILURE() << "read did not fail";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.key(), QString::fromUtf8(c.key));
        }
    }
    // With a root that isn't an object no particular key is at fault, so just the exception type
    // is checked.
    EXPECT_THROW(read("[]"), JsonReadError);
}

TEST(Profile, EnumerationKeysNeverFail)
{
    // Pairs each key with the name expected after a bad value. For the two body styles that is
    // "average", although their default is null.
    const struct {
        const char* key;
        const char* fallback;
    } keys[] = {{"sex", "female"},  {"units", "metric"},      {"goal", "lose"},         {"activity", "light"},
                {"lowCarb", "low"}, {"sugarAlcohol", "none"}, {"startBody", "average"}, {"currentBody", "average"}};
    // Null is left out on purpose: it would leave the body styles unset instead of giving their
    // fallback.
    for (const char* raw : {"5", "true", "[]", R"({"a":1})", R"("Unknown")", "2.5"}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(k.key) + " = " + raw);
            Json j = Json::object();
            j[k.key] = Json::parse(raw);
            Profile p;
            // Stopping here on an exception matters, since p would still hold the defaults and
            // most of the comparisons below would then pass by accident.
            ASSERT_NO_THROW(p = Profile::fromJson(j));
            EXPECT_EQ(storedName(p, k.key), k.fallback);
        }
    }
}

TEST(Profile, NonFiniteNumbersAreNeverWritten)
{
    // Covers NaN and both infinities, in plain fields, in the split and in the nested targets.
    Profile p;
    p.heightCm = std::numeric_limits<double>::quiet_NaN();
    p.textScale = std::numeric_limits<double>::infinity();
    p.mealSplit.set(MealType::lunch, -std::numeric_limits<double>::infinity());
    p.startTargets = Targets{std::nan(""), 1, 1, 1, 1, 1};
    const Json j = p.toJson();
    // The zero must already be in the Json object: a NaN kept there would be dumped as null.
    EXPECT_EQ(j["heightCm"], 0);
    EXPECT_EQ(j["textScale"], 0);
    EXPECT_EQ(j["mealSplit"]["lunch"], 0);
    // The written form must read back: a null number would fail the next load.
    const Profile back = Profile::fromJson(Json::parse(j.dump()));
    EXPECT_EQ(back.heightCm, 0);
    EXPECT_EQ(back.startTargets->kcal, 0);
}

TEST(Profile, AgeCountsWholeYearsAndClamps)
{
    struct Case {
        const char* birth;
        QDate on;
        int age;
    };
    // Rows come in pairs around each limit. The day before a birthday gives 29 and the birthday
    // itself 30; 31 January to 1 February shows that the month counts before the day. Births after
    // the given day give 0. From 1850 it would be 174 years, cut to 130, and the 1894 rows sit
    // exactly on that limit and one day short of it.
    const Case cases[] = {
        {"1990-06-15", QDate(2020, 6, 14), 29},
        {"1990-06-15", QDate(2020, 6, 15), 30},
        {"1990-12-01", QDate(2020, 11, 30), 29},
        {"1990-01-31", QDate(2020, 2, 1), 30},
        {"2030-01-01", QDate(2024, 1, 1), 0},
        {"2024-01-02", QDate(2024, 1, 1), 0},
        {"1850-01-01", QDate(2024, 1, 1), 130},
        {"1894-01-01", QDate(2024, 1, 1), 130},
        {"1894-01-02", QDate(2024, 1, 1), 129},
        // A leap-day birthday is reached on 1 March in other years.
        {"2000-02-29", QDate(2023, 2, 28), 22},
        {"2000-02-29", QDate(2023, 3, 1), 23},
        {"2000-02-29", QDate(2024, 2, 29), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " on " + c.on.toString(Qt::ISODate).toStdString());
        Profile p;
        p.birthDate = QString::fromLatin1(c.birth);
        EXPECT_EQ(p.ageOn(c.on), c.age);
    }
    // Setting the field directly bypasses the fallback used when reading, so ageOn() meets a text
    // that is no day and throws instead of returning some age.
    Profile unset;
    unset.birthDate = QStringLiteral("not a day");
    EXPECT_THROW(unset.ageOn(QDate(2024, 1, 1)), DayKeyError);
}

TEST(Profile, ActiveMealsFollowMealsPerDayAndSnacks)
{
    using M = MealType;
    const QList<M> three{M::breakfast, M::lunch, M::dinner};
    struct Case {
        int mealsPerDay;
        bool snacks;
        QList<M> meals;
    };
    // One meal means dinner, two add lunch before it, and the snack goes last. Counts outside the
    // range, here 0, 4 and -1, give the three main meals.
    const Case cases[] = {
        {1, false, {M::dinner}},
        {1, true, {M::dinner, M::snack}},
        {2, false, {M::lunch, M::dinner}},
        {2, true, {M::lunch, M::dinner, M::snack}},
        {3, true, three + QList<M>{M::snack}},
        {0, false, three},
        {4, false, three},
        {-1, false, three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mealsPerDay << (c.snacks ? " with snacks" : ""));
        Profile p;
        p.mealsPerDay = c.mealsPerDay;
        p.snacks = c.snacks;
        EXPECT_EQ(p.activeMeals(), c.meals);
    }
}

TEST(Profile, MealSplitReplacesAMealInItsPlace)
{
    MealSplit split;
    split.set(MealType::lunch, 30);
    split.set(MealType::breakfast, 20);
    // Lunch is set a second time after breakfast, so an implementation that removed and appended
    // would give the wrong order.
    split.set(MealType::lunch, 45);
    const QList<MealSplit::Entry> expected{{MealType::lunch, 45}, {MealType::breakfast, 20}};
    EXPECT_EQ(split.entries(), expected);
    EXPECT_EQ(split.get(MealType::breakfast), 20);
    // A meal without an entry has no value at all, which differs from an entry of 0.
    EXPECT_FALSE(split.get(MealType::dinner).has_value());
}

TEST(Profile, EditingCopySharesNothingWithTheOriginal)
{
    const Profile original = everyFieldSet();
    Profile copy = Profile::fromJson(original.toJson());
    // The edits below prove something only if both start out equal.
    ASSERT_EQ(copy, original);
    copy.likes.append(QStringLiteral("tofu"));
    copy.allergies.clear();
    copy.mealSplit.set(MealType::lunch, 1);
    copy.dietPrefs.append(DietPref::vegetarian);
    // The list inside the optional targets is the deepest one, where shared storage would be
    // easiest to overlook.
    copy.startTargets->custom.append(QStringLiteral("kcal"));
    // A newly built profile serves as the reference, because the original can't vouch for itself.
    EXPECT_EQ(original, everyFieldSet());
}

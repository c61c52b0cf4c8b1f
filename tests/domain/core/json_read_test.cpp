/*
 * Reads small parsed objects through the typed readers and checks three outcomes: the value, the
 * given fallback, or a JsonReadError. Missing and null count alike, while a wrong type fails even
 * for readers with a fallback; enumerations are the exception and fall back on anything they do
 * not recognise.
 */
#include "core/json_read.h"
#include "core/units.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {
Json obj(const char* text)
{
    return Json::parse(text);
}
} // namespace

TEST(JsonRead, RequiredAndOptionalKeys)
{
    const Json j = obj(R"({"n":2,"r":2.9,"neg":-2.9,"t":"x","nul":null,"b":true,"list":["a","b","a"],
                          "big":1e30,"d":"2024-02-29","bad":"2024-02-30"})");
    EXPECT_EQ(json::requiredNumber(j, "n"), 2.0);
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, not -3; 1e30 is held at the
    // largest int.
    EXPECT_EQ(json::requiredInt(j, "r"), 2);
    EXPECT_EQ(json::requiredInt(j, "neg"), -2);
    EXPECT_EQ(json::requiredInt(j, "big"), std::numeric_limits<int>::max());
    EXPECT_EQ(json::numberOr(j, "missing", 7), 7);
    EXPECT_EQ(json::numberOr(j, "nul", 7), 7);
    EXPECT_EQ(json::textOr(j, "missing", "dflt"), "dflt");
    EXPECT_EQ(json::textList(j, "list"), QStringList({"a", "b", "a"}));
    // The second "a" is dropped and first-seen order stays.
    EXPECT_EQ(json::textSet(j, "list"), QStringList({"a", "b"}));
    EXPECT_TRUE(json::textList(j, "missing").isEmpty());
    EXPECT_EQ(json::requiredDayKey(j, "d"), "2024-02-29");

    struct Failure {
        std::function<void()> read;
        const char* key;
    };
    // 2024 is a leap year, yet February still ends at 29, so "bad" is refused.
    const Failure failures[] = {
        {[&] { json::requiredNumber(j, "missing"); }, "missing"},
        {[&] { json::requiredNumber(j, "nul"); }, "nul"},
        {[&] { json::requiredNumber(j, "t"); }, "t"},
        {[&] { json::optionalNumber(j, "t"); }, "t"}, // wrong type fails even when optional
        {[&] { json::textOr(j, "n", "x"); }, "n"},
        {[&] { json::boolOr(j, "n", false); }, "n"},
        {[&] { json::textList(j, "t"); }, "t"},
        {[&] { json::requiredDayKey(j, "bad"); }, "bad"},
        {[&] { json::requiredDayKey(j, "t"); }, "t"},
    };
    for (const auto& f : failures) {
        try {
            f.read();
            // Reached only when the read returned normally; the loop then goes on to the remaining
            // cases.
            ADD_FAILURE() << "no failure for " << f.key;
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.key(), QString::fromUtf8(f.key));
        }
    }
}

TEST(JsonRead, EnumerationsFallBackAndNeverFail)
{
    // "Imperial" differs from the accepted name by its capital alone.
    const Json j = obj(R"({"a":"imperial","b":"Imperial","c":3,"d":null})");
    EXPECT_EQ(json::enumOr(j, "a", UnitSystem::metric), UnitSystem::imperial);
    for (const char* key : {"b", "c", "d", "missing"})
        EXPECT_EQ(json::enumOr(j, key, UnitSystem::metric), UnitSystem::metric) << key;
}

TEST(JsonRead, DocumentParse)
{
    EXPECT_THROW(json::parse("{\"a\":", "profile"), JsonReadError);
    EXPECT_TRUE(json::parse("{\"a\":1}", "profile").is_object());
}

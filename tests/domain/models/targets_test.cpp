/*
 * Checks how daily targets are read from JSON, written back and copied with changes. The reading
 * tests parse one shared JSON text, alter a single entry and read it again, so a failure points at
 * that entry. The six amounts must be present as numbers, while the list of hand-set names may be
 * missing or null. Finite targets are expected to survive a write and a read unchanged.
 */
#include "domain/models/targets.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const char* const calculated = R"({"kcal":2000,"p":120,"f":140,"c":60,"fib":25,"net":35})";

} // namespace

TEST(Targets, ReadsAmountsAndTheHandSetNames)
{
    const Targets t = Targets::fromJson(Json::parse(calculated));
    EXPECT_EQ(t, (Targets{2000, 120, 140, 60, 25, 35, {}}));
    EXPECT_FALSE(t.isCustomized());

    struct Case {
        const char* custom;
        QStringList names;
    };
    // A repeated name keeps its first position: netCarbs, kcal, netCarbs is read as netCarbs,
    // kcal.
    const Case cases[] = {
        {"null", {}},
        {"[]", {}},
        {R"(["kcal"])", {"kcal"}},
        {R"(["netCarbs","kcal","netCarbs"])", {"netCarbs", "kcal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custom);
        Json j = Json::parse(calculated);
        j["custom"] = Json::parse(c.custom);
        const Targets read = Targets::fromJson(j);
        EXPECT_EQ(read.custom, c.names);
        EXPECT_EQ(read.isCustomized(), !c.names.isEmpty());
    }
}

TEST(Targets, EveryAmountIsRequired)
{
    for (const char* key : {"kcal", "p", "f", "c", "fib", "net"}) {
        for (const char* bad : {"missing", "null", R"("35")"}) {
            SCOPED_TRACE(std::string(key) + " " + bad);
            Json j = Json::parse(calculated);
            // "missing" is a marker for erasing the key, not JSON text, so it must not reach
            // Json::parse. The quoted 35 checks that a numeric string is not converted.
            if (std::string(bad) == "missing")
                j.erase(key);
            else
                j[key] = Json::parse(bad);
            try {
                Targets::fromJson(j);
                ADD_FAILURE() << "read did not fail";
            } catch (const JsonReadError& e) {
                EXPECT_EQ(e.key(), QString::fromUtf8(key));
            }
        }
    }
    for (const char* custom : {R"("kcal")", "[1]", "{}"}) {
        SCOPED_TRACE(custom);
        Json j = Json::parse(calculated);
        j["custom"] = Json::parse(custom);
        EXPECT_THROW(Targets::fromJson(j), JsonReadError);
    }
    EXPECT_THROW(Targets::fromJson(Json::array()), JsonReadError);
}

TEST(Targets, WritesShortKeysInOrderWithCustomAlways)
{
    EXPECT_EQ((Targets{2000, 120.5, 140, 60, 25, 35}).toJson().dump(),
              R"({"kcal":2000.0,"p":120.5,"f":140.0,"c":60.0,"fib":25.0,"net":35.0,"custom":[]})");
    const Targets custom{1800, 130, 120, 50, 20, 30, {"protein", "kcal"}};
    EXPECT_EQ(custom.toJson()["custom"].dump(), R"(["protein","kcal"])");
    EXPECT_EQ(Targets::fromJson(custom.toJson()), custom);

    // JSON has no NaN or infinity, and null amounts are refused on reading, so toJson has to put a
    // number in their place; both read back as 0.
    const Targets broken{std::numeric_limits<double>::quiet_NaN(), 1, 1, 1, 1, std::numeric_limits<double>::infinity()};
    const Targets back = Targets::fromJson(Json::parse(broken.toJson().dump()));
    EXPECT_EQ(back.kcal, 0);
    EXPECT_EQ(back.netCarbs, 0);
}

TEST(Targets, CopyWithChangesOnlyWhatIsGivenAndTakesTheGivenSet)
{
    const Targets base{2000, 120, 140, 60, 25, 35, {"kcal"}};
    // The first argument replaces the whole set of names instead of joining it: {"kcal"} becomes
    // {"protein"} here, and the empty set below clears it.
    const Targets changed = base.copyWith({"protein"}, {.protein = 150});
    EXPECT_EQ(changed, (Targets{2000, 150, 140, 60, 25, 35, {"protein"}}));
    EXPECT_EQ(base.protein, 120);

    const Targets cleared = base.copyWith({}, {.kcal = 1900, .netCarbs = 40});
    EXPECT_EQ(cleared, (Targets{1900, 120, 140, 60, 25, 40, {}}));
    EXPECT_FALSE(cleared.isCustomized());
}

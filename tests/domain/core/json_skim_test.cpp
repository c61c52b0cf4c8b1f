// The quick look over an unchecked text: it finds the records of the list and their member
// as a reader of the checked text does, and gives up on what it cannot follow.
#include "core/json_skim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Owned copies of what one skim reported, so cases compare by value. A record without the member
// leaves an empty string in members, while picked holds only the records the callback accepted,
// counted from zero.
struct Found {
    std::size_t count = 0;
    std::vector<std::string> members;                        // each record's, in order
    std::vector<std::pair<std::size_t, std::string>> picked; // position and raw record
};

// Skims for list "l" and member "d", noting each member the callback is handed. If the skim gives
// up, whatever was noted so far is dropped with the empty result.
std::optional<Found> skim(std::string_view text)
{
    Found found;
    const auto list = json::skimList(text, "l", "d", [&](std::string_view member) {
        found.members.emplace_back(member);
        // The member arrives as raw JSON, so the quotes are part of the comparison.
        return member == "\"yes\"";
    });
    if (!list)
        return std::nullopt;
    found.count = list->count;
    for (const json::SkimmedList::Record& r : list->picked)
        found.picked.emplace_back(r.position, std::string(r.raw));
    return found;
}

} // namespace

// The repeated list shows what can be taken back: the first list's record has already been handed
// to the callback, so members has three entries, yet count is 2 and picked holds only position 1
// of the second list.
TEST(JsonSkim, FindsTheRecordsAndTheirMemberAsAReaderDoes)
{
    const struct {
        const char* what;
        std::string text;
        std::size_t count;
        std::vector<std::string> members;
        std::vector<std::pair<std::size_t, std::string>> picked;
    } cases[] = {
        {"plain",
         R"({"a":1,"l":[{"d":"no"},{"x":2,"d":"yes"}],"b":[true]})",
         2,
         {R"("no")", R"("yes")"},
         {{1, R"({"x":2,"d":"yes"})"}}},
        {"spaced, with a byte-order mark",
         "\xEF\xBB\xBF \n{ \"l\" : [ { \"d\" : \"yes\" } , {} ] } ",
         2,
         {R"("yes")", ""},
         {{0, R"({ "d" : "yes" })"}}},
        {"quotes, brackets and backslashes inside texts",
         R"({"l":[{"s":"a\"]}[{","d":"yes","t":"\\"},{"d":[1,{"y":"}]"}],"z":"\\\""}]})",
         2,
         {R"("yes")", R"([1,{"y":"}]"}])"},
         {{0, R"({"s":"a\"]}[{","d":"yes","t":"\\"})"}}},
        {"nested lists and objects stepped over",
         R"({"l":[{"n":{"k":[[{}],[]],"d":"no"},"d":"yes"}]})",
         1,
         {R"("yes")"},
         {{0, R"({"n":{"k":[[{}],[]],"d":"no"},"d":"yes"})"}}},
        {"a repeated member counts at its last",
         R"({"l":[{"d":"yes","d":"no"},{"d":"no","d":"yes"}]})",
         2,
         {R"("no")", R"("yes")"},
         {{1, R"({"d":"no","d":"yes"})"}}},
        {"a repeated list counts at its last",
         R"({"l":[{"d":"yes"}],"l":[{},{"d":"yes"}]})",
         2,
         {R"("yes")", "", R"("yes")"},
         {{1, R"({"d":"yes"})"}}},
        {"an empty list", R"({"l":[]})", 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Found> found = skim(c.text);
        // Stops here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->count, c.count);
        EXPECT_EQ(found->members, c.members);
        EXPECT_EQ(found->picked, c.picked);
    }
}

TEST(JsonSkim, GivesUpOnWhatItCannotFollow)
{
    // The escaped keys decode to "l" and "d", the very names looked for; the skim gives up on them
    // instead of reporting the list or member as absent.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"no list", R"({"a":[{"d":"yes"}]})"},
        {"a list that is none", R"({"l":{"d":"yes"}})"},
        {"a record that is no object", R"({"l":[{"d":"yes"},3]})"},
        {"a top that is no object", R"([{"l":[]}])"},
        {"a key with escapes at the top", R"({"\u006c":[{"d":"yes"}]})"},
        {"a key with escapes in a record", R"({"l":[{"\u0064":"yes"}]})"},
        {"a missing value", R"({"l":[{"d":}]})"},
        {"a missing comma", R"({"l":[{"d":"yes"} {"d":"yes"}]})"},
        {"a text left open", R"({"l":[{"d":"yes})"},
        {"blank", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(skim(c.text).has_value());
    }
    // Cut anywhere, a text is never taken for a whole one.
    const std::string whole = R"({"l":[{"d":"yes","n":{"k":[1,2]},"s":"a\"b"},{"d":"no"}]})";
    // The uncut text must succeed first, or the refusals below would prove nothing about cutting.
    ASSERT_TRUE(skim(whole).has_value());
    // Runs from the empty text up to the one lacking just its final brace, where the list itself
    // is already complete.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(skim(std::string_view(whole).substr(0, cut)).has_value()) << cut;
}

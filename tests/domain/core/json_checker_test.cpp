// The check of a long text in parts against one pass over it: where the text can be cut
// between the records of a list of the top object, the parts accept it with the very notes
// one pass makes; where a cut falls anywhere else, or a part holds a fault, the parts give
// up and one pass decides, with its own reason.
#include "core/json_checker.h"
#include "core/json_read.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record as the diary holds them, with texts that hold brackets and commas,
// escapes, non-ASCII text, a large object one level down and, now and then, a larger list
// two levels down.
std::string partRecord(int i)
{
    std::string r = R"({"id":"e)" + std::to_string(i) + R"(","name":"caf\u00e9 },{ \"x\" [{]} )" + "\xC3\xA9" +
                    R"(","qty":)" + std::to_string(i % 97) + ".25e-1" + R"(,"n":{"kcal":125.5,"p":3.5,"f":11.625,)" +
                    R"("c":3.0,"fib":1.6,"na":0.001})";
    if (i % 5 == 0)
        r += R"(,"items":[{"a":[)" + std::string(80, '1') + R"(],"b":"},{ "},{"a":[],"b":null}])";
    return r + "}";
}

// A top object with two long lists, a map and a small list, as a logs document holds them.
std::string partDocument(int records)
{
    std::string text = R"({"small":[1,[]],"entries":[)";
    for (int i = 0; i < records; ++i)
        text += (i ? "," : "") + partRecord(i);
    text += R"(],"steps":{"2025-01-01":1,"2025-01-02":2},"water":[)";
    for (int i = 0; i < records / 2; ++i)
        text += (i ? "," : "") + partRecord(i + records);
    return text + "],\"end\":true}";
}

// Records enough that a text of them is checked in parts by checkText (above 2 MiB).
constexpr int aboveThePartFloor = 9000;

struct CheckOutcome {
    bool ok = false;
    json::ContainerEnds ends;
    json::Value root;
    json::ParseError error;
};

CheckOutcome checkedInOnePass(const std::string& text)
{
    CheckOutcome c;
    c.ok = json::checkTextInOnePass(text.data(), text.data() + text.size(), json::Document::defaultMaxDepth, c.ends,
                                    c.root, c.error);
    return c;
}

CheckOutcome checkedInParts(const std::string& text, int parts)
{
    CheckOutcome c;
    c.ok = json::checkTextInParts(text.data(), text.data() + text.size(), json::Document::defaultMaxDepth, parts,
                                  c.ends, c.root);
    return c;
}

CheckOutcome checkedEitherWay(const std::string& text)
{
    CheckOutcome c;
    c.ok = json::checkText(text.data(), text.data() + text.size(), json::Document::defaultMaxDepth, c.ends, c.root,
                           c.error);
    return c;
}

} // namespace

TEST(JsonCheckInParts, AcceptsWithTheNotesOfOnePass)
{
    const std::string text = partDocument(600);
    ASSERT_TRUE(Json::accept(text));
    const CheckOutcome one = checkedInOnePass(text);
    ASSERT_TRUE(one.ok);
    for (int parts : {2, 3, 4, 7}) {
        const CheckOutcome split = checkedInParts(text, parts);
        ASSERT_TRUE(split.ok) << parts << " parts";
        EXPECT_TRUE(split.ends == one.ends) << parts << " parts";
        EXPECT_EQ(split.root.raw(), one.root.raw()) << parts << " parts";
    }
    // A list so short that one pass notes neither it nor its records.
    const std::string tiny = R"({"a":[{"b":1},{"b":2},{"b":3}]})";
    for (int parts : {2, 3}) {
        const CheckOutcome split = checkedInParts(tiny, parts);
        ASSERT_TRUE(split.ok) << parts << " parts";
        EXPECT_TRUE(split.ends == checkedInOnePass(tiny).ends) << parts << " parts";
    }
    // White space around the root and between the tokens is no part of the cuts.
    const std::string spaced = " \n" + std::string(text).insert(text.size() - 1, "\t ") + "\r\n";
    const CheckOutcome spacedOne = checkedInOnePass(spaced);
    const CheckOutcome spacedSplit = checkedInParts(spaced, 3);
    ASSERT_TRUE(spacedSplit.ok);
    EXPECT_TRUE(spacedSplit.ends == spacedOne.ends);
    EXPECT_EQ(spacedSplit.root.raw(), spacedOne.root.raw());
}

TEST(JsonCheckInParts, CutsThatAreNoRecordBoundaryLeaveItToOnePass)
{
    // Where what looks like the start of a record ("},{" and the key the first record starts
    // with) is in a list inside a record, in a deeper list, or in a list that is no member of
    // a top object, no cut holds; one pass still accepts each of them.
    std::string inner = R"({"list":[{"k":0,"inner":[)";
    for (int i = 0; i < 300000; ++i)
        inner += R"({"k":1},)";
    inner += "{}]}]}";
    const int oneList = aboveThePartFloor * 3 / 2; // as many bytes as partDocument() gives in two
    std::string deeper = R"({"a":{"list":[)";
    for (int i = 0; i < oneList; ++i)
        deeper += (i ? "," : "") + partRecord(i);
    deeper += "]}}";
    std::string topList = "[";
    for (int i = 0; i < oneList; ++i)
        topList += (i ? "," : "") + partRecord(i);
    topList += "]";
    for (const std::string& text : {inner, deeper, topList}) {
        ASSERT_GT(text.size(), std::size_t(2) << 20);
        ASSERT_TRUE(Json::accept(text));
        EXPECT_FALSE(checkedInParts(text, 4).ok) << text.substr(0, 40);
        const CheckOutcome one = checkedInOnePass(text);
        const CheckOutcome chosen = checkedEitherWay(text);
        ASSERT_TRUE(chosen.ok);
        EXPECT_TRUE(chosen.ends == one.ends);
    }
}

TEST(JsonCheckInParts, AFaultInAnyPartIsRefusedWithTheReasonOfOnePass)
{
    const std::string good = partDocument(aboveThePartFloor);
    ASSERT_GT(good.size(), std::size_t(2) << 20);
    struct Fault {
        const char* what;
        double at; // where in the text, as a share of it
        std::string bytes;
    };
    const Fault faults[] = {
        {"a control byte in a text", 0.1, "\x01"},
        {"broken UTF-8", 0.5, "\xC3("},
        {"a lone low surrogate", 0.9, "\\udc00"},
        {"a number too large", 0.6, "\",\"x\":1e999,\"y\":\""},
        {"a missing comma", 0.8, "\" \""},
        {"nesting too deep", 0.7, "\",\"x\":" + std::string(80, '[') + std::string(80, ']') + ",\"y\":\""},
        {"the list closed early", 0.4, "\"}]}, {\""},
    };
    for (const Fault& fault : faults) {
        // Into the name of the record nearest to the share, where a text may hold anything.
        std::string text = good;
        const std::size_t name = text.find(R"("name":")", std::size_t(double(text.size()) * fault.at));
        ASSERT_NE(name, std::string::npos);
        text.insert(name + 8, fault.bytes);
        for (int parts : {2, 4})
            EXPECT_FALSE(checkedInParts(text, parts).ok) << fault.what;
        const CheckOutcome one = checkedInOnePass(text);
        const CheckOutcome chosen = checkedEitherWay(text);
        ASSERT_FALSE(one.ok) << fault.what;
        EXPECT_FALSE(chosen.ok) << fault.what;
        EXPECT_EQ(chosen.error.kind, one.error.kind) << fault.what;
        EXPECT_EQ(chosen.error.byte, one.error.byte) << fault.what;
    }
    // Cut short in the last part.
    const std::string cut = good.substr(0, good.size() - 3);
    EXPECT_FALSE(checkedInParts(cut, 3).ok);
    EXPECT_EQ(checkedEitherWay(cut).error.byte, checkedInOnePass(cut).error.byte);
}

TEST(JsonCheckInParts, ALongDocumentReadsAsItsTreeWhateverTheCheck)
{
    // Above the size from which Document::parse checks in parts.
    std::string text = partDocument(aboveThePartFloor);
    ASSERT_GT(text.size(), std::size_t(2) << 20);
    const auto document = json::Document::parse(QByteArray::fromStdString(text));
    ASSERT_TRUE(document);
    const Json tree = Json::parse(text);
    const json::Object root(document->root());
    const json::Array entries = json::requiredArray(root, "entries");
    int i = 0;
    for (const json::Value& item : entries) {
        const json::Object entry(item);
        const Json& expected = tree["entries"][std::size_t(i)];
        ASSERT_EQ(json::requiredText(entry, "name"), json::requiredText(expected, "name")) << i;
        ASSERT_EQ(json::requiredNumber(json::requiredObject(entry, "n"), "f"), 11.625) << i;
        ASSERT_EQ(json::find(entry, "items") != nullptr, expected.contains("items")) << i;
        ++i;
    }
    EXPECT_EQ(i, aboveThePartFloor);
    EXPECT_EQ(json::requiredArray(root, "water").size(), aboveThePartFloor / 2);
    EXPECT_TRUE(json::requiredBool(root, "end"));
}

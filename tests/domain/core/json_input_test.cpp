// The in-place reader against nlohmann's parser as the reference: the same texts are
// accepted and refused, and what is read is the same; nesting past the limit and very
// large objects are read without recursion and in one pass.
#include "core/json_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::optional<json::Document> parse(const QByteArray& text, int maxDepth = json::Document::defaultMaxDepth)
{
    return json::Document::parse(text, maxDepth);
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

TEST(JsonInput, AcceptsAndRefusesWhatTheReferenceParserDoes)
{
    const char* texts[] = {
        "{}",
        "[]",
        " {\"a\":1} ",
        "\xEF\xBB\xBF{\"a\":1}",
        "{\"a\":[1,2,{\"b\":null}],\"c\":true,\"d\":false}",
        "\"t\"",
        "0",
        "-0",
        "-0.5e-3",
        "1E+2",
        "123456789012345678901234567890",
        "1e308",
        "1e309",
        "-1e400",
        "0.0000001e-400",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "0x10",
        "NaN",
        "Infinity",
        "nul",
        "truex",
        "tru",
        "{\"a\":1,}",
        "[1,]",
        "[,1]",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":1",
        "[1,2",
        "[1 2]",
        "{}{}",
        "{} x",
        "\"\\u00e9\\n\\t\\\"\\\\\\/\\b\\f\\r\"",
        "\"\\ud83d\\ude00\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83d\\u0041\"",
        "\"\\x41\"",
        "\"\\u12G4\"",
        "\"a\tb\"",
        "\"caf\xC3\xA9\"",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"\xE2\x82\"",
        "",
        "   ",
        "[\"\x7F\"]",
        "{\"\\u0061\":1}",
        "\"unterminated",
    };
    for (const char* text : texts) {
        const bool reference = Json::accept(text);
        EXPECT_EQ(parse(text).has_value(), reference) << text;
    }
}

TEST(JsonInput, ReadsValuesAsTheTreeHoldsThem)
{
    const QByteArray text = R"({"i":-42,"u":18446744073709551615,"big":18446744073709551616,"f":2.5e3,"z":-0,)"
                            R"("s":"caf\u00e9 \ud83d\ude00 \"q\" \\ / \n","plain":"na\u00efve \u2013 ok","b":false,)"
                            R"("n":null,"a":[1,"x",[2],{"k":3}],"dup":1,"dup":2})";
    const Json tree = Json::parse(text.toStdString());
    const auto document = parse(text);
    ASSERT_TRUE(document);
    const json::Object object(document->root());
    for (const char* key : {"i", "u", "big", "f", "z"}) {
        const json::Value* v = object.find(key);
        ASSERT_TRUE(v) << key;
        EXPECT_EQ(v->isInteger(), tree[key].is_number_integer()) << key;
        EXPECT_EQ(v->isUnsigned(), tree[key].is_number_unsigned()) << key;
        EXPECT_EQ(v->number(), tree[key].get<double>()) << key;
        EXPECT_EQ(json::toInt(*v, key), json::toInt(tree[key], key)) << key;
    }
    EXPECT_EQ(json::requiredText(object, "s"), json::requiredText(tree, "s"));
    EXPECT_EQ(object.find("s")->textUtf8(), tree["s"].get<std::string>());
    EXPECT_EQ(json::requiredText(object, "plain"), json::requiredText(tree, "plain"));
    EXPECT_FALSE(json::requiredBool(object, "b"));
    EXPECT_EQ(json::find(object, "n"), nullptr);                           // null reads as missing
    EXPECT_EQ(json::intOr(object, "dup", 0), json::intOr(tree, "dup", 0)); // the last repeated key wins

    const json::Array list = json::requiredArray(object, "a");
    EXPECT_EQ(list.size(), 4);
    QStringList kinds;
    for (const json::Value& item : list)
        kinds << QString::fromLatin1(item.isNumber()  ? "number"
                                     : item.isText()  ? "text"
                                     : item.isArray() ? "list"
                                                      : "object");
    EXPECT_EQ(kinds, QStringList({"number", "text", "list", "object"}));
    EXPECT_EQ(json::Array(*object.find("a")).size(), json::requiredArray(tree, "a").size());

    const auto escapedKey = parse(R"({"\u0069d":"x"})");
    const json::Object escaped(escapedKey->root());
    EXPECT_EQ(json::requiredText(escaped, "id"), "x"); // a key is matched as decoded
}

// A root value ends with its own last byte: white space after it (or before it) is no
// part of it, whatever kind of value it is.
TEST(JsonInput, TheRootValueEndsWhereItsTokenEnds)
{
    const char* roots[] = {R"("a")", R"("")", R"(" a\" ")", "0",          "-12.5e3", "18446744073709551616",
                           "true",   "false", "null",       R"({"a":1})", "{}",      "[1,\"x\"]",
                           "[]"};
    const char* around[] = {" ", "\t", "\n", "\r\n", " \t\n\r "};
    for (const char* root : roots) {
        const Json reference = Json::parse(root);
        for (const char* space : around) {
            for (const QByteArray& text : {QByteArray(root) + space, space + QByteArray(root) + space}) {
                const std::string shown = text.toStdString();
                const auto document = parse(text);
                ASSERT_TRUE(document) << shown;
                const json::Value value = document->root();
                EXPECT_EQ(value.raw(), std::string_view(root)) << shown;
                if (value.isText()) {
                    EXPECT_EQ(value.textUtf8(), reference.get<std::string>()) << shown;
                }
                if (value.isNumber()) {
                    EXPECT_EQ(value.number(), reference.get<double>()) << shown;
                    EXPECT_EQ(value.isInteger(), reference.is_number_integer()) << shown;
                }
                if (value.isBool()) {
                    EXPECT_EQ(value.boolean(), reference.get<bool>()) << shown;
                }
                if (value.isObject()) {
                    EXPECT_EQ(json::Object(value).size(), qsizetype(reference.size())) << shown;
                }
                if (value.isArray()) {
                    EXPECT_EQ(json::Array(value).size(), qsizetype(reference.size())) << shown;
                }
            }
        }
    }
}

TEST(JsonInput, AWrongTypeNamesItsKeyAsTheTreeReaderDoes)
{
    const QByteArray text = R"({"qty":"2","name":3,"tags":["a",1],"n":[],"day":"2025-02-30"})";
    const Json tree = Json::parse(text.toStdString());
    const auto document = parse(text); // the values point into it
    const json::Object object(document->root());
    auto message = [](const auto& read) -> std::string {
        try {
            read();
        } catch (const JsonReadError& e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_EQ(message([&] { json::requiredNumber(object, "qty"); }), "\"qty\": expected a number");
    EXPECT_EQ(message([&] { json::requiredNumber(object, "qty"); }),
              message([&] { json::requiredNumber(tree, "qty"); }));
    EXPECT_EQ(message([&] { json::optionalText(object, "name"); }), message([&] { json::optionalText(tree, "name"); }));
    EXPECT_EQ(message([&] { json::textList(object, "tags"); }), message([&] { json::textList(tree, "tags"); }));
    EXPECT_EQ(message([&] { json::requiredObject(object, "n"); }), message([&] { json::requiredObject(tree, "n"); }));
    EXPECT_EQ(message([&] { json::requiredDayKey(object, "day"); }),
              message([&] { json::requiredDayKey(tree, "day"); }));
    EXPECT_EQ(message([&] { json::requiredText(object, "missing"); }), "\"missing\": required value is missing");
}

TEST(JsonInput, NestingPastTheLimitIsRefusedWhileReading)
{
    json::ParseError error;
    EXPECT_TRUE(json::Document::parse(nested(64), 64, &error));
    EXPECT_FALSE(json::Document::parse(nested(65), 64, &error));
    EXPECT_EQ(error.kind, json::ParseError::Kind::tooDeep);

    // Far deeper than any stack allows a recursive reader, with a key after the deep value.
    const QByteArray deep = "{\"entries\":[],\"x\":" + nested(100000) + ",\"y\":1}";
    EXPECT_FALSE(json::Document::parse(deep, 64, &error));
    EXPECT_EQ(error.kind, json::ParseError::Kind::tooDeep);
    EXPECT_EQ(error.message(), "nested too deeply");

    EXPECT_FALSE(json::Document::parse("[1e400]", 64, &error));
    EXPECT_EQ(error.kind, json::ParseError::Kind::numberTooLarge);
    EXPECT_FALSE(json::Document::parse("[1,2", 64, &error));
    EXPECT_EQ(error.kind, json::ParseError::Kind::syntax);
    EXPECT_EQ(error.byte, 5); // cut short: the byte after the end
}

TEST(JsonInput, AnObjectOfManyKeysIsReadWhole)
{
    // The size of a logs document whose steps map holds 160,000 days.
    QByteArray text = "{";
    for (int i = 0; i < 160000; ++i)
        text += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":" + QByteArray::number(i % 20000);
    text += "}";
    const auto document = parse(text);
    ASSERT_TRUE(document);
    const json::Object object(document->root());
    EXPECT_EQ(object.size(), 160000);
    qint64 sum = 0;
    int count = 0;
    json::forEachMember(object, [&](const QString&, const json::Value& v) {
        sum += json::toInt(v, "steps");
        ++count;
    });
    EXPECT_EQ(count, 160000);
    EXPECT_EQ(sum, qint64(8) * (19999 * 20000 / 2));
    EXPECT_EQ(json::requiredInt(object, "159999"), 159999 % 20000);
}

namespace {

// The value rebuilt as a tree by stepping through it as the records' readers do.
Json asTree(const json::Value& v)
{
    if (v.isObject()) {
        Json out = Json::object();
        json::Object(v).forEachMember(
            [&](const QString& key, const json::Value& m) { out[key.toStdString()] = asTree(m); });
        return out;
    }
    if (v.isArray()) {
        Json out = Json::array();
        for (const json::Value& item : json::Array(v))
            out.push_back(asTree(item));
        return out;
    }
    if (v.isText())
        return v.textUtf8();
    if (v.isNull())
        return nullptr;
    if (v.isBool())
        return v.boolean();
    return v.number();
}

} // namespace

TEST(JsonInput, SteppingOverLargeContainersLandsWhereAWalkDoes)
{
    // Large and small containers at every level the check notes and below it, next to
    // empty ones, with brackets and escaped quotes inside texts, and a container at the
    // very end of its parent.
    const std::string filler = R"("pad \"]}\" [{ \\")";
    std::string records = "[";
    for (int i = 0; i < 40; ++i) {
        const std::string inner = i % 3 == 0
                                      ? "{\"n\":{\"deep\":[[" + filler + "," + filler + "],{}]},\"t\":" + filler + "}"
                                      : "{\"q\":" + std::to_string(i) + "}";
        records += (i ? "," : "") + inner;
    }
    records += "]";
    const std::string text = "{\"small\":[1,[]],\"entries\":" + records +
                             ",\"empty\":{},\"nested\":{\"list\":" + records + ",\"last\":[" + records + "," + records +
                             "]},\"end\":" + records + "}";
    const Json tree = Json::parse(text);
    const auto document = parse(QByteArray::fromStdString(text));
    ASSERT_TRUE(document);
    EXPECT_EQ(asTree(document->root()), tree);
    const json::Object root(document->root());
    EXPECT_EQ(json::Array(*root.find("entries")).size(), 40);
    EXPECT_EQ(json::Array(*json::Object(*root.find("nested")).find("last")).size(), 2);
}

TEST(JsonInput, FindsEachKeyAsTheTreeDoes)
{
    // Far more keys than the object's small hash has values, so that keys share hashes;
    // repeated keys (the last wins), escaped ones, and keys that differ by one byte or in
    // length only.
    std::string text = "{";
    for (int i = 0; i < 300; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k7":"again","\u006b8":"escaped","a":1,"aa":2,"ab":3,"":4,"p":5,"k299":"last"})";
    const Json tree = Json::parse(text);
    const auto document = parse(QByteArray::fromStdString(text));
    ASSERT_TRUE(document);
    const json::Object object(document->root());
    std::vector<std::string> keys{"a", "aa", "ab", "b", "", "p", "q", "k7", "k8", "k299", "k300", "k29", "K1"};
    for (int i = 0; i < 300; i += 7)
        keys.push_back("k" + std::to_string(i));
    for (const std::string& key : keys) {
        const json::Value* byText = object.find(key.c_str());
        const json::Value* byView = object.find(std::string_view(key));
        ASSERT_EQ(byText != nullptr, tree.contains(key)) << key;
        ASSERT_EQ(byText, byView) << key;
        if (byText) {
            EXPECT_EQ(asTree(*byText), tree[key]) << key;
        }
    }
}

TEST(JsonInput, KeysAskedInAnyOrderAreFoundAsTheTreeFindsThem)
{
    // A record's readers ask mostly in written order, and the member after the last one
    // found is tried first: it must never give an earlier copy of a repeated key, a longer
    // or shorter key, or an escaped key read as written.
    struct Case {
        const char* text;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {R"({"a":1,"b":2,"c":3})", {"a", "b", "c", "a", "c", "b", "b"}},
        {R"({"a":1,"b":2,"a":3})", {"a", "b", "a"}},                   // the next member is a repeat
        {R"({"x":1,"a":2,"b":3,"a":4})", {"x", "a", "b", "a"}},        // a repeat after the next
        {R"({"k":1,"kk":2,"k":3,"kkk":4})", {"k", "kk", "kkk", "kk"}}, // prefixes of each other
        {R"({"id":1,"\u0069d":2,"n":3})", {"id", "n", "id"}},          // an escaped repeat
        {R"({"p":1,"\u0071":2,"r":3})", {"p", "q", "r", "q"}},         // the next member escaped
        {R"({"a":1,"b":2})", {"b", "a", "c", "", "a", "b", "ab"}},     // backwards, and absent keys
        {R"({"":1,"a":2,"":3})", {"", "a", ""}},                       // the empty key repeated
        {R"({"date":"d","meal":"m","n":{"kcal":1,"p":2},"qty":3})", {"date", "meal", "n", "qty", "unit"}},
    };
    for (const Case& c : cases) {
        const Json tree = Json::parse(c.text);
        const auto document = parse(c.text);
        ASSERT_TRUE(document) << c.text;
        const json::Object object(document->root());
        for (const std::string& key : c.asked) {
            const json::Value* found = object.find(key.c_str());
            ASSERT_EQ(found != nullptr, tree.contains(key)) << c.text << " " << key;
            if (found) {
                EXPECT_EQ(asTree(*found), tree[key]) << c.text << " " << key;
            }
            // One key asked of the object alone finds the same.
            const std::optional<json::Value> member = json::memberOf(document->root(), key);
            ASSERT_EQ(member.has_value(), tree.contains(key)) << c.text << " " << key;
            if (member) {
                EXPECT_EQ(asTree(*member), tree[key]) << c.text << " " << key;
            }
        }
    }
}

TEST(JsonInput, StepsOverLargeMembersOfRecordsAsAWalkDoes)
{
    // Records in a list of the top object whose members are large objects and lists (one
    // level below the records) holding large ones in turn, with members after them, small
    // and empty ones between, and a large member last in its record.
    const std::string filler = R"("pad \"]}\" [{ \\ ")";
    const std::string large = "[" + filler + "," + filler + "," + filler + "," + filler + "]";
    std::string records = "[";
    for (int i = 0; i < 30; ++i) {
        std::string r = "{\"id\":" + std::to_string(i);
        if (i % 2 == 0)
            r += ",\"n\":{\"big\":" + large + ",\"deeper\":{\"x\":" + large + "},\"k\":1},\"after\":" + filler;
        if (i % 3 == 0)
            r += ",\"small\":{\"a\":[]},\"list\":[" + large + ",{},[]," + large + "],\"z\":true";
        if (i % 5 == 0)
            r += ",\"last\":" + large;
        records += (i ? "," : "") + r + "}";
    }
    records += "]";
    const std::string text = "{\"entries\":" + records + ",\"more\":" + records + "}";
    const Json tree = Json::parse(text);
    const auto document = parse(QByteArray::fromStdString(text));
    ASSERT_TRUE(document);
    EXPECT_EQ(asTree(document->root()), tree);
    const json::Object root(document->root());
    int i = 0;
    for (const json::Value& item : json::requiredArray(root, "more")) {
        const json::Object record(item);
        EXPECT_EQ(json::requiredInt(record, "id"), i);
        EXPECT_EQ(record.find("after") != nullptr, i % 2 == 0) << i;
        EXPECT_EQ(record.find("z") != nullptr, i % 3 == 0) << i;
        const std::optional<json::Value> last = json::memberOf(item, "last");
        ASSERT_EQ(last.has_value(), i % 5 == 0) << i;
        if (last) {
            EXPECT_EQ(asTree(*last), tree["more"][std::size_t(i)]["last"]) << i;
        }
        if (const json::Value* n = record.find("n")) {
            EXPECT_EQ(json::requiredInt(json::Object(*n), "k"), 1) << i;
        }
        ++i;
    }
    EXPECT_EQ(i, 30);
}

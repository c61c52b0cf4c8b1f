// The stored documents read in place: what the tree reader read before reads to the same
// records, and a document as the writer wrote it is written again to the same bytes.
// A document nested far too deeply, or with a map of many thousands of keys, is read
// without a crash: the deep one refused (its ".bak" used), the large one whole.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct StoredDocument {
    const char* name;
    const char* text;
};

// Loose texts, as a hand or an older version may have left them: keys in any order,
// defaults left out, numbers in any notation, escapes and non-ASCII text.
const StoredDocument storedDocuments[] = {
    {"profile", R"({"profile":{"firstName":"Zo\u00eb \"Z\"","sex":"male","heightCm":180.5,"startWeightKg":90,
        "mealSplit":{"breakfast":25,"lunch":35,"dinner":40},"dietPrefs":["vegetarian","nope"],"likes":["tofu"],
        "startTargets":{"kcal":2000,"p":150,"f":70,"c":200,"fib":25,"net":180},"checkInDays":14.9,"units":"imperial"},
        "targets":null,"favFoods":["f1","f1","f2"],"recentFoods":["a","b"],"pantry":["salt"],
        "reminders":[{"kind":"water","on":true,"h":9,"m":30}]})"},
    {"diary", R"({"entries":[
        {"id":"e1","date":"2025-03-01","meal":"breakfast","name":"Oats \u2013 rolled","qty":0.5,"unit":"cup",
         "n":{"kcal":150,"p":5,"f":2.5,"c":27,"fib":4,"na":1e-3},"kind":"food","ref":"oats","source":"verified",
         "gpu":80},
        {"date":"2025-03-02","id":"e2","name":"Caf\u00e9 \ud83d\ude00","qty":1E2,"unit":"g","n":{},"group":"g1"},
        {"id":"e3","date":"2025-03-02","meal":"nonsense","name":"x","qty":-0,"unit":"serving","n":{"unk":["k","k"]}}
    ]})"},
    {"logs", R"({"exercise":[{"id":"x1","date":"2025-03-01","type":"Run","min":30,"int":"vigorous","kg":80,
        "met":9.8,"kcal":392,"km":5.2,"hr":150.7}],
        "weights":[{"id":"w2","date":"2025-03-02","kg":79.6},{"id":"w1","date":"2025-03-01","kg":80,"bf":21.5,
        "notes":"line\nbreak"}],
        "water":[{"id":"h1","date":"2025-03-01","ml":250}],
        "steps":{"2025-03-01":8000,"2025-03-02":12000.9,"2025-03-01":9000},"notes":{"2025-03-01":"good \t day"}})"},
    {"library", R"({"foods":[{"id":"c1","name":"My bar","basis":{"kcal":200,"p":10},
        "measures":[{"l":"bar","g":45}]}],
        "recipes":[{"id":"r1","name":"Soup","servings":4,"n":{"kcal":300},"ing":["1 onion",{"h":"Spices"}],
        "items":[{"foodId":"f1","name":"Onion","qty":1,"unit":"g","n":{"kcal":40}}],"steps":["Cook"]}],
        "meals":[{"id":"m1","name":"Breakfast","items":[{"id":"e9","date":"2025-03-01","name":"Egg","qty":2,
        "unit":"g","n":{"kcal":70}}]}],
        "shopping":[],"plan":[],"ratings":{"r1":5,"r2":3.7},"recipeNotes":{"r1":"more salt"}})"},
    {"checkins", R"({"items":[]})"},
};

QByteArray dumped(const Json& value)
{
    const std::string text = value.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The document as the tree reader reads it and the writer writes it back.
QByteArray throughTree(const QString& name, const QByteArray& text)
{
    StateData data;
    StateDocuments::read(name, Json::parse(text.toStdString()), data);
    return dumped(StateDocuments::write(name, data));
}

QByteArray inPlace(const QString& name, const QByteArray& text, StateData& data)
{
    const auto document = json::Document::parse(text);
    EXPECT_TRUE(document) << name.toStdString();
    if (document)
        StateDocuments::read(name, document->root(), data);
    return dumped(StateDocuments::write(name, data));
}

class StoredDocumentsRead : public ::testing::Test, protected StateFixture {};

} // namespace

TEST(StoredDocumentsReadInPlace, ReadsAsTheTreeReaderAndRewritesTheSameBytes)
{
    for (const StoredDocument& d : storedDocuments) {
        const QString name = QString::fromLatin1(d.name);
        const QByteArray written = throughTree(name, d.text); // what the writer has always produced
        StateData loose;
        EXPECT_EQ(inPlace(name, d.text, loose).toStdString(), written.toStdString()) << d.name;

        StateData fromTree;
        StateDocuments::read(name, Json::parse(written.toStdString()), fromTree);
        StateData fromText;
        EXPECT_EQ(inPlace(name, written, fromText).toStdString(), written.toStdString())
            << d.name << ": rewritten byte for byte";
        // The records themselves are equal, not only their text.
        EXPECT_EQ(fromText.entries.size(), fromTree.entries.size());
        for (qsizetype i = 0; i < fromText.entries.size() && i < fromTree.entries.size(); ++i)
            EXPECT_EQ(*fromText.entries[i], *fromTree.entries[i]);
        EXPECT_EQ(fromText.profile.toJson(), fromTree.profile.toJson());
        EXPECT_EQ(fromText.steps, fromTree.steps);
        EXPECT_EQ(fromText.notes, fromTree.notes);
        EXPECT_EQ(fromText.ratings, fromTree.ratings);
    }
}

TEST(StoredDocumentsReadInPlace, ABadRecordFailsWithTheTreeReadersMessage)
{
    const char* texts[] = {
        R"({"entries":[{"id":1}]})",
        R"({"entries":[{"id":"e","date":"2025-13-01","name":"x","qty":1,"unit":"g","n":{}}]})",
        R"({"entries":[{"id":"e","date":"2025-03-01","name":"x","qty":"1","unit":"g","n":{}}]})",
        R"({"entries":[{"id":"e","date":"2025-03-01","name":"x","qty":1,"unit":"g","n":[]}]})",
        R"({"entries":[7]})",
        R"({"entries":{}})",
    };
    auto failure = [](const auto& document) -> std::string {
        StateData data;
        try {
            StateDocuments::read(DocumentName::diary, document, data);
        } catch (const JsonReadError& e) {
            return e.what();
        }
        return "read";
    };
    for (const char* text : texts) {
        const auto document = json::Document::parse(text);
        ASSERT_TRUE(document);
        const std::string expected = failure(Json::parse(text));
        EXPECT_NE(expected, "read") << text;
        EXPECT_EQ(failure(document->root()), expected) << text;
    }
}

TEST_F(StoredDocumentsRead, ADocumentNestedTooDeeplyFallsBackToItsBackup)
{
    // 100,000 levels, then one more key: the shape that crashed a tree reader at start.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    writeFile("diary.json", "{\"entries\":[],\"x\":" + deep + ",\"y\":1}");
    writeFile("diary.json.bak",
              R"({"entries":[{"id":"e1","date":"2025-03-01","name":"Egg","qty":1,"unit":"g","n":{}}]})");
    auto state = makeState();
    state->load();
    ASSERT_EQ(state->entries.size(), 1);
    EXPECT_EQ(state->entries[0]->name, "Egg");
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/diary.json.corrupt-20250305-093000"));
}

TEST_F(StoredDocumentsRead, AStepsMapOfManyThousandDaysLoads)
{
    QByteArray steps;
    QDate day(1700, 1, 1);
    for (int i = 0; i < 160000; ++i, day = day.addDays(1))
        steps += (i ? ",\"" : "\"") + day.toString(Qt::ISODate).toLatin1() + "\":" + QByteArray::number(i);
    writeFile("logs.json", "{\"steps\":{" + steps + "}}");
    auto state = makeState();
    state->load();
    EXPECT_EQ(state->steps.size(), 160000);
    EXPECT_EQ(state->steps.value(QStringLiteral("1700-01-01")), 0);
    EXPECT_EQ(state->steps.value(day.addDays(-1).toString(Qt::ISODate)), 159999);
}

// Texts of a long list shared while it is read: under the keys named, the same bytes give
// one QString, held once; other keys, other threads and reads after the sharing ends decode
// each text on its own; what is read is what is written either way.
#include "core/json_read.h"
#include "core/json_shared_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <thread>

namespace {

const QByteArray sharedTextRecords = R"([
    {"date":"2025-03-01","name":"Egg","id":"a"},
    {"date":"2025-03-01","name":"Oats","id":"a"},
    {"date":"2025-03-02","name":"Egg","id":"a"},
    {"date":"2025-03-01","name":"\u0045gg","id":"a"}
])";

constexpr std::array<std::string_view, 2> sharedTextKeys{"date", "name"};

struct SharedTextsRead {
    QStringList dates, names, ids;
};

SharedTextsRead readSharedTextRecords(const json::Document& document)
{
    SharedTextsRead read;
    for (const json::Value& item : json::Array(document.root())) {
        const json::Object record(item);
        read.dates << json::requiredDayKey(record, "date");
        read.names << json::requiredText(record, "name");
        read.ids << json::textOr(record, "id", QString());
    }
    return read;
}

bool isSameCopy(const QString& a, const QString& b)
{
    return a.constData() == b.constData();
}

} // namespace

TEST(JsonSharedTexts, RepeatsUnderTheKeysNamedAreOneText)
{
    const auto document = json::Document::parse(sharedTextRecords);
    ASSERT_TRUE(document);
    SharedTextsRead read;
    {
        const json::SharedTexts shared(sharedTextKeys);
        read = readSharedTextRecords(*document);
    }
    EXPECT_EQ(read.dates, QStringList({"2025-03-01", "2025-03-01", "2025-03-02", "2025-03-01"}));
    EXPECT_EQ(read.names, QStringList({"Egg", "Oats", "Egg", "Egg"}));
    EXPECT_TRUE(isSameCopy(read.dates[0], read.dates[1])); // the record before
    EXPECT_TRUE(isSameCopy(read.dates[0], read.dates[3])); // any record before
    EXPECT_TRUE(isSameCopy(read.names[0], read.names[2]));
    EXPECT_FALSE(isSameCopy(read.names[0], read.names[3])); // the same text written otherwise
    EXPECT_FALSE(isSameCopy(read.ids[0], read.ids[1]));     // a key not named
}

TEST(JsonSharedTexts, NothingIsSharedOutsideItsScopeOrThread)
{
    const auto document = json::Document::parse(sharedTextRecords);
    ASSERT_TRUE(document);
    const auto sharesNothing = [](const SharedTextsRead& read) {
        return !isSameCopy(read.dates[0], read.dates[1]) && !isSameCopy(read.names[0], read.names[2]);
    };
    EXPECT_TRUE(sharesNothing(readSharedTextRecords(*document)));
    {
        const json::SharedTexts shared(sharedTextKeys);
        SharedTextsRead onAnotherThread;
        std::thread([&] { onAnotherThread = readSharedTextRecords(*document); }).join();
        EXPECT_TRUE(sharesNothing(onAnotherThread));
        {
            const std::array<std::string_view, 1> otherKeys{"id"};
            const json::SharedTexts inner(otherKeys);
            const SharedTextsRead read = readSharedTextRecords(*document);
            EXPECT_TRUE(sharesNothing(read));
            EXPECT_TRUE(isSameCopy(read.ids[0], read.ids[1]));
        }
        const SharedTextsRead read = readSharedTextRecords(*document); // the outer one in force again
        EXPECT_FALSE(sharesNothing(read));
        EXPECT_FALSE(isSameCopy(read.ids[0], read.ids[1]));
    }
    EXPECT_TRUE(sharesNothing(readSharedTextRecords(*document)));
}

TEST(JsonSharedTexts, SharedTextsOutliveTheirDocumentAndChangeOneAtATime)
{
    // Each record's text shares its bytes with the other records' until one is changed;
    // none points into the document, which goes before the records are used.
    SharedTextsRead read;
    {
        auto document = json::Document::parse(sharedTextRecords);
        ASSERT_TRUE(document);
        {
            const json::SharedTexts shared(sharedTextKeys);
            read = readSharedTextRecords(*document);
        }
        document.reset();
    }
    ASSERT_TRUE(isSameCopy(read.dates[0], read.dates[1]));
    read.dates[1].replace(QStringLiteral("03-01"), QStringLiteral("04-09"));
    EXPECT_EQ(read.dates, QStringList({"2025-03-01", "2025-04-09", "2025-03-02", "2025-03-01"}));
    EXPECT_TRUE(isSameCopy(read.dates[0], read.dates[3]));
    read.names[0] += QStringLiteral(" white");
    EXPECT_EQ(read.names, QStringList({"Egg white", "Oats", "Egg", "Egg"}));
}

TEST(JsonSharedTexts, ManyDifferentTextsStayApartWhileTheirRepeatsShare)
{
    // Far more different texts than the table starts with, some differing only past the
    // first eight bytes or in length, each written twice: every repeat is its first
    // copy, and no two different texts are ever given as one.
    QStringList written;
    for (int i = 0; i < 500; ++i)
        written << QStringLiteral("Food name %1").arg(i) << QStringLiteral("Food name %1 ").arg(i);
    QByteArray text = "[";
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : std::as_const(written))
            text += "{\"name\":\"" + name.toUtf8() + "\"},";
    }
    text.chop(1);
    text += "]";
    const auto document = json::Document::parse(text);
    ASSERT_TRUE(document);
    QStringList read;
    {
        const json::SharedTexts shared(sharedTextKeys);
        for (const json::Value& item : json::Array(document->root()))
            read << json::requiredText(json::Object(item), "name");
    }
    ASSERT_EQ(read, written + written);
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_TRUE(isSameCopy(read[i], read[i + written.size()])) << i;
    std::set<const QChar*> copies;
    for (qsizetype i = 0; i < written.size(); ++i)
        copies.insert(read[i].constData());
    EXPECT_EQ(copies.size(), std::size_t(written.size()));
}

TEST(JsonSharedTexts, AKeyNamedFromABufferThatChangesStillReadsEachText)
{
    // Keys are told apart by their addresses once seen: a reader that names its keys from
    // one buffer, rewritten in between, must still get each text as written.
    const auto document = json::Document::parse(R"({"date":"2025-03-01","id":"x1","name":"Egg"})");
    ASSERT_TRUE(document);
    const json::Object record(document->root());
    const json::SharedTexts shared(sharedTextKeys);
    char key[8] = {};
    const auto readUnder = [&](const char* name) {
        std::strncpy(key, name, sizeof key - 1);
        return json::requiredText(record, key);
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(readUnder("date"), QStringLiteral("2025-03-01"));
        EXPECT_EQ(readUnder("id"), QStringLiteral("x1"));
        EXPECT_EQ(readUnder("name"), QStringLiteral("Egg"));
    }
}

// Texts of a long list shared while it is read: under the keys named, the same bytes give
// one QString, held once; other keys, other threads and reads after the sharing ends decode
// each text on its own; what is read is what is written either way.
#include "core/json_read.h"
#include "core/json_shared_texts.h"

#include <gtest/gtest.h>

#include <array>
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

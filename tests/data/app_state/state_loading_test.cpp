// Loading the state with its documents read side by side: the whole history comes in, a
// long diary read in slices gives the records and the errors one pass gives, and nothing
// is written before the stored documents are in.
#include "data/app_state/app_state.h"
#include "data/app_state/state_documents.h"
#include "data/app_state/state_loader.h"
#include "support/diary_text.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Enough entries that the diary is read in several slices.
constexpr int kLongDiary = 4096;

using testing_diary::diaryText;

QByteArray loadedFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class StateLoading : public ::testing::Test, protected StateFixture {
protected:
    QString dataFile(const QString& name) const { return tmp.path() + "/data/" + name; }
};

} // namespace

TEST_F(StateLoading, TheWholeHistoryComesInAsOnePassReadsIt)
{
    writeFile("diary.json", diaryText(kLongDiary));
    writeFile("profile.json", R"({"profile":{"firstName":"Ana","onboarded":true},"targets":null})");
    writeFile("logs.json", R"({"steps":{"2020-01-01":9000},"weights":[{"id":"b","date":"2020-02-02","kg":80},)"
                           R"({"id":"a","date":"2020-01-01","kg":81}]})");
    auto state = makeState();
    state->load();

    // The records of the tree of the same text, read in one pass.
    StateData oracle;
    StateDocuments::read("diary", Json::parse(diaryText(kLongDiary).toStdString()), oracle);
    ASSERT_EQ(state->entries.size(), kLongDiary);
    for (int i = 0; i < kLongDiary; ++i)
        ASSERT_EQ(*state->entries[i], *oracle.entries[i]) << i;
    EXPECT_TRUE(state->loaded());
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_EQ(state->steps.value("2020-01-01"), 9000);
    ASSERT_EQ(state->weights.size(), 2);
    EXPECT_EQ(state->weights[0]->date, "2020-01-01"); // sorted once all is in
    EXPECT_EQ(state->reminders.size(), 8);
    EXPECT_TRUE(state->loadRecoveries().isEmpty());
    // The whole history is there for what looks across it.
    EXPECT_EQ(state->totalLoggedDays(), kLongDiary / 8);
    EXPECT_EQ(state->entriesFor("2020-01-02").size(), 8);

    // As written, it reads back in slices and is written again to the very same bytes.
    state->markChanged("diary");
    state->flush();
    const QByteArray written = loadedFileBytes(dataFile("diary.json"));
    auto again = makeState();
    again->load();
    again->markChanged("diary");
    again->flush();
    EXPECT_EQ(loadedFileBytes(dataFile("diary.json")), written);
}

TEST_F(StateLoading, ARecordKeptFromALongDiaryOutlivesTheStateThatReadIt)
{
    writeFile("diary.json", diaryText(kLongDiary));
    auto state = makeState();
    state->load();
    ASSERT_EQ(state->entries.size(), kLongDiary);
    // One from the first slice and one from the last, held past the state and its lists.
    const Shared<DiaryEntry> first = state->entries.first();
    const Shared<DiaryEntry> last = state->entries.last();
    state->entries[1]->name = QStringLiteral("Changed"); // each record is its own
    EXPECT_EQ(state->entries[0]->name, "Food 0");
    EXPECT_EQ(state->entries[2]->name, "Food 2");
    state.reset();
    EXPECT_EQ(first->id, "e0");
    EXPECT_EQ(first->name, "Food 0");
    EXPECT_EQ(last->id, QStringLiteral("e%1").arg(kLongDiary - 1));
    EXPECT_EQ(last->date, "2021-05-26");
    EXPECT_EQ(last->unitNutrients.kcal(), 1 + (kLongDiary - 1) % 7);
}

TEST_F(StateLoading, ABadRecordInALongDiaryFailsAsOnePassWould)
{
    // Two bad records in later slices; one pass stops at the first of them.
    const QByteArray firstBad = R"({"id":"x","date":"not a day","name":"X","qty":1,"unit":"g","n":{}})";
    const QByteArray laterBad = R"({"id":7})";
    const QByteArray text = diaryText(kLongDiary, {{kLongDiary / 2 + 3, firstBad}, {kLongDiary - 2, laterBad}});
    writeFile("diary.json", text);
    writeFile("diary.json.bak", diaryText(3));

    QString expected;
    try {
        StateData oracle;
        StateDocuments::read("diary", Json::parse(text.toStdString()), oracle);
    } catch (const std::exception& e) {
        expected = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(expected.isEmpty());

    auto state = makeState();
    LogCapture log;
    state->load();
    EXPECT_TRUE(log.lines().contains("Cannot read " + dataFile("diary.json") + ": " + expected))
        << log.lines().join('\n').toStdString();
    ASSERT_EQ(state->entries.size(), 3); // from the earlier copy
    EXPECT_EQ(state->entries[2]->id, "e2");
    EXPECT_TRUE(QFile::exists(dataFile("diary.json.corrupt-20250305-093000")));
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"diary"}));
}

TEST_F(StateLoading, AVeryLongDiaryIsReadWholeOrNotAtAll)
{
    // Long enough that its text is checked in parts on several threads.
    constexpr int veryLong = 24000;
    QByteArray text = diaryText(veryLong);
    ASSERT_GT(text.size(), 2 << 20);
    writeFile("diary.json", text);
    auto whole = makeState();
    whole->load();
    StateData oracle;
    StateDocuments::read("diary", Json::parse(text.toStdString()), oracle);
    ASSERT_EQ(whole->entries.size(), veryLong);
    for (int i = 0; i < veryLong; ++i)
        ASSERT_EQ(*whole->entries[i], *oracle.entries[i]) << i;
    whole.reset();

    // One control byte in the name of the last record: the part it is in is refused, and
    // the earlier copy is used, with the place one pass names.
    const qsizetype at = text.lastIndexOf("Food ");
    text[at] = '\x01';
    writeFile("diary.json", text);
    writeFile("diary.json.bak", diaryText(3));
    auto state = makeState();
    LogCapture log;
    state->load();
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("Cannot read %1: not valid JSON (at byte %2)").arg(dataFile("diary.json")).arg(at + 1)))
        << log.lines().join('\n').toStdString();
    ASSERT_EQ(state->entries.size(), 3);
    EXPECT_TRUE(QFile::exists(dataFile("diary.json.corrupt-20250305-093000")));
}

TEST_F(StateLoading, NothingIsWrittenBeforeTheStoredDocumentsAreIn)
{
    writeFile("profile.json", R"({"profile":{"firstName":"Ana","onboarded":true},"targets":null})");
    writeFile("diary.json", diaryText(40));
    writeFile("logs.json", R"({"water":[{"id":"w1","date":"2025-03-05","ml":500}]})");
    const QString folder = tmp.path() + "/data";
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    QHash<QString, QByteArray> bytes;
    for (const QString& name : before)
        bytes.insert(name, loadedFileBytes(folder + "/" + name));

    // Changes and every kind of save asked for while the state holds only defaults.
    auto state = makeState();
    state->addWater("2025-03-05", 250);
    state->updateProfile([](Profile& p) { p.firstName = "Default"; });
    state->saveInBackground();
    state->flush();
    QTest::qWait(AppState::saveDelayMs + 100); // the save timer's turn too
    state->waitForSaves();
    EXPECT_TRUE(ops->written.isEmpty()) << ops->written.join(' ').toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);
    for (const QString& name : before)
        EXPECT_EQ(loadedFileBytes(folder + "/" + name), bytes.value(name)) << name.toStdString();

    // Loaded, the stored history is what the state holds, and what it writes from then on.
    state->load();
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_EQ(state->entries.size(), 40);
    EXPECT_EQ(state->waterFor("2025-03-05"), 500);
    state->addWater("2025-03-05", 250);
    state->flush();
    auto next = makeState();
    next->load();
    EXPECT_EQ(next->profile.firstName, "Ana");
    EXPECT_EQ(next->entries.size(), 40);
    EXPECT_EQ(next->waterFor("2025-03-05"), 750);
}

TEST_F(StateLoading, ALoaderStartedBeforeTheStateGivesItTheWholeHistory)
{
    // Start-up starts reading before the window system and the state exist.
    writeFile("diary.json", diaryText(kLongDiary));
    writeFile("profile.json", R"({"profile":{"firstName":"Ana","onboarded":true},"targets":null})");
    writeFile("logs.json", "{\"water\": [");
    StateLoader reading(store(), StateLoader::stampFor(clockTime));

    auto state = makeState();
    EXPECT_FALSE(state->loaded());
    LogCapture log;
    state->load(reading);
    EXPECT_TRUE(state->loaded());
    ASSERT_EQ(state->entries.size(), kLongDiary);
    StateData oracle;
    StateDocuments::read("diary", Json::parse(diaryText(kLongDiary).toStdString()), oracle);
    for (int i = 0; i < kLongDiary; ++i)
        ASSERT_EQ(*state->entries[i], *oracle.entries[i]) << i;
    EXPECT_EQ(state->totalLoggedDays(), kLongDiary / 8);
    EXPECT_EQ(state->profile.firstName, "Ana");
    // What went wrong is told when the state takes the documents, the damaged file set aside
    // under the stamp the loader was given.
    EXPECT_TRUE(log.lines().contains("Cannot read " + dataFile("logs.json") + ": not valid JSON (at byte 12)"))
        << log.lines().join('\n').toStdString();
    ASSERT_EQ(state->loadRecoveries().size(), 1);
    EXPECT_EQ(state->loadRecoveries()[0].document, "logs");
    EXPECT_TRUE(QFile::exists(dataFile("logs.json.corrupt-20250305-093000")));

    // The first actions after the load work on the whole history and reach the disk with it.
    const DiaryEntry last = *state->entries.last();
    state->duplicateEntry(last);
    state->addWater("2025-03-05", 250);
    state->flush();
    auto next = makeState();
    next->load();
    ASSERT_EQ(next->entries.size(), kLongDiary + 1);
    for (int i = 0; i < kLongDiary; ++i)
        ASSERT_EQ(*next->entries[i], *oracle.entries[i]) << i;
    EXPECT_EQ(next->entries.last()->date, last.date);
    EXPECT_NE(next->entries.last()->id, last.id);
    EXPECT_EQ(next->waterFor("2025-03-05"), 250);
}

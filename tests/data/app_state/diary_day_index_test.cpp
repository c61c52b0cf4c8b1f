// The note beside the diary's file of where its days lie: written with every save of the
// diary, it lets start-up read only the stretches that hold the recent days; a note of any
// other file is not used, and the rest of the load checks and reads the whole file as it is.
#include "data/app_state/app_state.h"
#include "data/app_state/day_code.h"
#include "data/app_state/diary_day_index.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "data/app_state/state_loader.h"
#include "support/diary_text.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

using DiaryDayIndex::Block;

constexpr int kHistory = 3000; // a dozen blocks
const QString kFrom = QStringLiteral("2025-03-04");

// Eight entries a day from 2020 on, the last ten of a whole history dated from kFrom on, and a
// few more scattered over the list, as entries logged for a past or coming day are.
QString historyDate(int i)
{
    if (i % 1000 == 500)
        return i == 1500 ? QStringLiteral("2025-03-09") : kFrom;
    if (i >= kHistory - 10)
        return QStringLiteral("2025-03-05");
    return testing_diary::eightADay(i);
}

class DiaryDayIndexTest : public ::testing::Test, protected StateFixture {
protected:
    QString diaryFile() const { return tmp.path() + QStringLiteral("/data/diary.json"); }
    QString noteFile() const { return DiaryDayIndex::fileBeside(diaryFile()); }

    // The history written by a save of the state, with its note.
    void saveHistory(int count = kHistory)
    {
        writeFile(QStringLiteral("diary.json"), testing_diary::diaryText(count, {}, historyDate));
        auto state = makeState();
        state->load();
        state->markDirty(DocumentName::diary);
        state->flush();
        ASSERT_TRUE(QFile::exists(noteFile()));
    }

    std::unique_ptr<AppState> loadInTwoSteps()
    {
        auto state = makeState();
        StateLoader reading(store(), QStringLiteral("stamp"), kFrom);
        state->load(reading);
        return state;
    }

    // Loaded in two steps: the recent days first, then the whole diary, as one reading gives them.
    std::unique_ptr<AppState> loadAsOneReadingWould()
    {
        auto reference = makeState();
        reference->load();
        auto state = loadInTwoSteps();
        EXPECT_TRUE(state->loadPending());
        EXPECT_EQ(testing_diary::idsOf(state->entries), recentIds(reference->entries));
        state->completeLoad();
        EXPECT_EQ(testing_diary::idsOf(state->entries), testing_diary::idsOf(reference->entries));
        return state;
    }

    static QStringList recentIds(const SharedList<DiaryEntry>& whole)
    {
        QStringList ids;
        for (const Shared<DiaryEntry>& e : whole) {
            if (e->date >= kFrom)
                ids.append(e->id);
        }
        return ids;
    }

    QByteArray diaryBytes() const
    {
        QFile f(diaryFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Rewrites the diary's file in place, keeping its modification time.
    void rewriteKeepingTheTime(const QByteArray& bytes) const
    {
        const QDateTime modified = QFileInfo(diaryFile()).lastModified();
        QFile f(diaryFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(bytes), bytes.size());
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
};

} // namespace

TEST(DiaryDayIndex, ANoteReadsBackAsWrittenAndNothingElseReadsAsOne)
{
    const DiaryDayIndex::Index index{
        {5000, 1741165200000}, 600, {{12, 0, 20200101}, {1900, 256, 20250309}, {3800, 512, 20200110}}};
    EXPECT_EQ(DiaryDayIndex::decode(DiaryDayIndex::encode(index)), index);
    const DiaryDayIndex::Index empty{{14, 1}, 0, {}};
    EXPECT_EQ(DiaryDayIndex::decode(DiaryDayIndex::encode(empty)), empty);

    for (const char* text : {
             "",
             "[]",
             "not json",
             R"({"file":{"bytes":5000,"modified":1},"entries":600})",
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[[12,0]]})",
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[[12,5,20200101]]})", // not the first entry
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[[12,0,1],[12,256,1]]})",   // not past it
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[[12,0,1],[9000,256,1]]})", // past the file
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[[12,0,-1]]})",
             R"({"file":{"bytes":5000,"modified":1},"entries":0,"blocks":[[12,0,1]]})",
             R"({"file":{"bytes":5000,"modified":1},"entries":600,"blocks":[]})",
         })
        EXPECT_FALSE(DiaryDayIndex::decode(QByteArray(text))) << text;
}

TEST(DiaryDayIndex, TheStretchesHoldEveryBlockWithADayWantedAndRunOnOverNeighbours)
{
    const DiaryDayIndex::Index index{{10000, 1},
                                     1280,
                                     {{12, 0, 20200101},
                                      {2000, 256, 20250304},
                                      {4000, 512, 20250309},
                                      {6000, 768, 20200301},
                                      {8000, 1024, 20250305}}};
    const std::vector<DiaryDayIndex::Stretch> stretches = DiaryDayIndex::stretchesFrom(index, dayCode(kFrom));
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0].begin, 2000);
    EXPECT_EQ(stretches[0].end, 6000);
    EXPECT_EQ(stretches[0].position, 256);
    EXPECT_FALSE(stretches[0].last);
    EXPECT_EQ(stretches[1].begin, 8000);
    EXPECT_EQ(stretches[1].end, 10000);
    EXPECT_TRUE(stretches[1].last);
    EXPECT_TRUE(DiaryDayIndex::stretchesFrom(index, dayCode(QStringLiteral("2025-03-10"))).empty());
    // A date that is no day key is above every day: its block is always read.
    EXPECT_FALSE(isDayKeyCode(dayCode(QStringLiteral("4 March"))));
    EXPECT_GT(dayCode(QStringLiteral("4 March")), dayCode(QStringLiteral("9999-12-31")));
}

// The first step takes only the stretches of the recent days: a fault in the old part of
// the file is not seen by it, and the rest, which checks the whole file, falls back as a
// whole load would.
TEST_F(DiaryDayIndexTest, TheFirstStepReadsOnlyTheStretchesOfTheRecentDays)
{
    saveHistory();
    auto reference = makeState();
    reference->load();
    const QStringList recent = recentIds(reference->entries);
    ASSERT_EQ(recent.size(), 13);

    QByteArray damaged = diaryBytes();
    const qsizetype old = damaged.indexOf(R"({"id":"e10",)");
    ASSERT_GT(old, 0);
    damaged.replace(old, 12, "[[[[[[[[[[[["); // the same size: the note still names the file
    rewriteKeepingTheTime(damaged);

    auto state = loadInTwoSteps();
    ASSERT_TRUE(state->loadPending());
    EXPECT_EQ(testing_diary::idsOf(state->entries), recent);
    EXPECT_TRUE(state->loadRecoveries().isEmpty());
    state->completeLoad();
    ASSERT_EQ(state->loadRecoveries().size(), 1); // the earlier copy the save left
    EXPECT_EQ(testing_diary::idsOf(state->entries), testing_diary::idsOf(reference->entries));
}

// A note of another file (the file grew after it, or it is damaged or missing) is not
// used: the first step looks over the whole text instead, with the same outcome.
TEST_F(DiaryDayIndexTest, ANoteOfAnotherFileIsNotUsed)
{
    const std::pair<const char*, std::function<void(const QString& diary, const QString& note)>> cases[] = {
        {"missing", [](const QString&, const QString& note) { QFile::remove(note); }},
        {"damaged",
         [](const QString&, const QString& note) {
             QFile f(note);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("{\"file\":");
         }},
        {"the file grown",
         [](const QString& diary, const QString&) {
             QFile f(diary);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("\n");
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        QDir(tmp.path() + QStringLiteral("/data")).removeRecursively();
        saveHistory();
        ASSERT_TRUE(StateDocuments::DiaryInTwoSteps::fromDayIndex(diaryFile(), kFrom));
        change(diaryFile(), noteFile());
        EXPECT_FALSE(StateDocuments::DiaryInTwoSteps::fromDayIndex(diaryFile(), kFrom));

        const std::unique_ptr<AppState> state = loadAsOneReadingWould();
        EXPECT_TRUE(state->loadRecoveries().isEmpty());
    }
}

// The file replaced between the steps, with its note: the rest is the file as it is now,
// and the recent days' records read from the one before are not taken for its own.
TEST_F(DiaryDayIndexTest, AFileReplacedBetweenTheStepsIsReadAsItIsNow)
{
    saveHistory();
    auto state = loadInTwoSteps();
    ASSERT_TRUE(state->loadPending());
    const SharedList<DiaryEntry> recent = state->entries;
    ASSERT_FALSE(recent.isEmpty());

    QByteArray other = diaryBytes();
    other.replace(R"("name":"Food )", R"("name":"Dish )"); // every entry, the recent ones too
    rewriteKeepingTheTime(other);

    state->completeLoad();
    auto reference = makeState();
    reference->load();
    ASSERT_EQ(state->entries.size(), reference->entries.size());
    for (qsizetype i = 0; i < state->entries.size(); ++i) {
        ASSERT_EQ(*state->entries[i], *reference->entries[i]) << i;
        EXPECT_TRUE(state->entries[i]->name.startsWith(QStringLiteral("Dish"))) << i;
    }
}

// A diary with nothing from the first day wanted on, and one with no entries at all.
TEST_F(DiaryDayIndexTest, ANoteWithoutRecentDaysGivesNoneFirstAndTheWholeDiaryAfter)
{
    for (const int count : {0, 40}) {
        SCOPED_TRACE(count);
        QDir(tmp.path() + QStringLiteral("/data")).removeRecursively();
        saveHistory(count); // the first forty entries are all from 2020
        ASSERT_TRUE(StateDocuments::DiaryInTwoSteps::fromDayIndex(diaryFile(), kFrom));
        auto state = loadInTwoSteps();
        EXPECT_TRUE(state->entries.isEmpty());
        state->completeLoad();
        EXPECT_EQ(state->entries.size(), count);
    }
}

// A copy that did not keep the file's time (any copy but `cp -a`, a restore from a file
// backup), or a folder without the note: the first step finds the recent days through the note
// of the file's size or a look over the text, and the rest makes the text as this program
// writes it, for the first save to copy; a file written that way gets its note again, one
// written otherwise does not.
TEST_F(DiaryDayIndexTest, WithoutANoteOfTheFileAsItIsTheRestMakesItsTextAndNotesAFileAsWritten)
{
    // The first two members of entry e10's nutrients swapped: the same size, the same values.
    const auto writtenOtherwise = [](QByteArray text) {
        const qsizetype entry = text.indexOf(R"({"id":"e10",)");
        const qsizetype open = text.indexOf(R"("n":{)", entry) + 5;
        const qsizetype close = text.indexOf('}', open);
        const QList<QByteArray> members = text.mid(open, close - open).split(',');
        EXPECT_GE(members.size(), 2);
        QList<QByteArray> swapped = members;
        std::swap(swapped[0], swapped[1]);
        return text.replace(open, close - open, swapped.join(','));
    };
    const std::pair<const char*, std::function<void(const QString& diary, const QString& note)>> losses[] = {
        {"the file's time changed",
         [](const QString& diary, const QString&) {
             QFile f(diary);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(
                 f.setFileTime(QFileInfo(diary).lastModified().addSecs(-3600), QFileDevice::FileModificationTime));
         }},
        {"the note missing", [](const QString&, const QString& note) { QFile::remove(note); }},
    };
    for (const auto& [loss, lose] : losses) {
        for (const bool asWritten : {true, false}) {
            SCOPED_TRACE(std::string(loss) + (asWritten ? ", as this program writes it" : ", written otherwise"));
            QDir(tmp.path() + QStringLiteral("/data")).removeRecursively();
            saveHistory();
            if (!asWritten)
                rewriteKeepingTheTime(writtenOtherwise(diaryBytes()));
            lose(diaryFile(), noteFile());
            ASSERT_FALSE(DiaryDayIndex::notesTheFileAsItIs(diaryFile()));

            {
                StateLoader reading(store(), QStringLiteral("stamp"), kFrom);
                StateLoader::Result first = reading.take();
                ASSERT_TRUE(first.diaryRest.valid());
                const DiaryRead& rest = first.diaryRest.get().diary;
                ASSERT_TRUE(rest.asEncoded);
                EXPECT_EQ(rest.noteAgain, asWritten);
                const std::optional<DiaryText::Encoded> encoded = DiaryText::encodeAll(rest.entries);
                ASSERT_TRUE(encoded);
                EXPECT_TRUE(rest.text == encoded->text);
                EXPECT_EQ(rest.text == diaryBytes(), asWritten);
            }
            EXPECT_EQ(DiaryDayIndex::notesTheFileAsItIs(diaryFile()), asWritten);
            QFile::remove(noteFile());
            loadAsOneReadingWould();
            EXPECT_EQ(DiaryDayIndex::notesTheFileAsItIs(diaryFile()), asWritten);
        }
    }
}

// A first step from the checked text (where the look over it gives up) is followed by the
// same rest: the text as this program writes it.
TEST_F(DiaryDayIndexTest, TheRestOfACheckedFirstStepIsTheTextAsThisProgramWritesIt)
{
    saveHistory();
    const QByteArray file = diaryBytes();
    QByteArray otherwise = file;
    otherwise.replace(R"({"entries":[)", R"({ "entries" : [)");
    for (const QByteArray& text : {file, otherwise}) {
        FileStore::Loaded loaded = FileStore::checkDocument(text);
        ASSERT_TRUE(loaded.document);
        const DiaryRead rest = StateDocuments::DiaryInTwoSteps(std::move(*loaded.document), kFrom).whole();
        ASSERT_TRUE(rest.asEncoded);
        EXPECT_TRUE(rest.text == file);
        EXPECT_EQ(rest.noteAgain, text == file);
        EXPECT_EQ(rest.entries.size(), kHistory);
    }
}

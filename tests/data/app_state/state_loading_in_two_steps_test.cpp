// Loading with the diary read in two steps: the recent days first, the rest when the load
// is completed. Together the steps give what one whole load gives, a fault in the rest falls
// back as that load would, and nothing that writes, replaces or clears the diary acts on
// the recent days alone.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/services/backup.h"
#include "data/store/file_store.h"
#include "support/diary_text.h"
#include "support/fail_once_file_ops.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

namespace {

// Enough entries that the rest is read in several slices around the recent ones.
constexpr int kHistory = 4096;
const QString kFrom = QStringLiteral("2025-03-04"); // the fixture's clock is 2025-03-05

// Most entries are old; every ninth is dated on or after kFrom (one of them in the future),
// so that the recent days are scattered over the whole list, as entries logged for a past
// or a coming day are.
QString historyDate(int i)
{
    if (i % 9 == 4)
        return i % 27 == 4 ? QStringLiteral("2025-03-09") : (i % 2 ? kFrom : QStringLiteral("2025-03-05"));
    return QDate(2020, 1, 1).addDays(i / 8).toString(Qt::ISODate);
}

// The diary's text, with `replaced` records in place of the good ones at their indexes.
QByteArray historyText(int count, const QHash<int, QByteArray>& replaced = {})
{
    return testing_diary::diaryText(count, replaced, historyDate);
}

class StateLoadingInTwoSteps : public ::testing::Test, protected StateFixture {
protected:
    QString dataFolder() const { return tmp.path() + "/data"; }

    // The state loaded as start-up loads it: the diary's days from kFrom first.
    std::unique_ptr<AppState> loadInTwoSteps()
    {
        auto state = makeState();
        loader = std::make_unique<StateLoader>(store(), QStringLiteral("stamp"), kFrom);
        state->load(*loader);
        return state;
    }

    // The state loaded whole from a copy of the data folder as it is now: what one reading gives.
    std::unique_ptr<AppState> loadWholeCopy()
    {
        copies.push_back(std::make_unique<QTemporaryDir>());
        const QString folder = copies.back()->path() + "/data";
        QDir().mkpath(folder);
        for (const QString& name : QDir(dataFolder()).entryList(QDir::Files))
            QFile::copy(dataFolder() + '/' + name, folder + '/' + name);
        auto state = std::make_unique<AppState>(nullptr, *FileStore::openAt(folder));
        state->clock = [this] { return clockTime; };
        StateLoader whole(state->store(), QStringLiteral("stamp"));
        state->load(whole);
        return state;
    }

    QStringList writtenDiaryIds() const
    {
        StateData read;
        StateDocuments::read(DocumentName::diary, *store().read(DocumentName::diary), read);
        return testing_diary::idsOf(read.entries);
    }

    std::unique_ptr<StateLoader> loader;
    std::vector<std::unique_ptr<QTemporaryDir>> copies;
};

} // namespace

TEST_F(StateLoadingInTwoSteps, TheRecentDaysComeFirstThenTheWholeDiaryAsOneReadingGivesIt)
{
    writeFile("diary.json", historyText(kHistory));
    const auto whole = loadWholeCopy();
    auto state = loadInTwoSteps();

    ASSERT_TRUE(state->loaded());
    ASSERT_TRUE(state->loadPending());
    QStringList recentIds;
    for (const Shared<DiaryEntry>& e : whole->entries) {
        if (e->date >= kFrom)
            recentIds.append(e->id);
    }
    ASSERT_EQ(recentIds.size(), (kHistory + 4) / 9);
    EXPECT_EQ(testing_diary::idsOf(state->entries), recentIds); // in diary order, the future day's among them
    const SharedList<DiaryEntry> recent = state->entries;
    EXPECT_EQ(state->entriesFor(QStringLiteral("2025-03-05")).size(), whole->entriesFor("2025-03-05").size());

    QSignalSpy changed(state.get(), &AppState::changed);
    state->completeLoad();
    EXPECT_FALSE(state->loadPending());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(state->entries.size(), kHistory);
    qsizetype r = 0;
    for (qsizetype i = 0; i < kHistory; ++i) {
        ASSERT_EQ(*state->entries[i], *whole->entries[i]) << i;
        // The records the recent days showed are the very ones in their places.
        if (state->entries[i]->date >= kFrom) {
            EXPECT_EQ(state->entries[i].get(), recent[r++].get()) << i;
        }
    }
    EXPECT_TRUE(state->loadRecoveries().isEmpty());
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_EQ(state->totalLoggedDays(), whole->totalLoggedDays()); // nothing kept from the recent days alone

    state->completeLoad(); // once only
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StateLoadingInTwoSteps, ADateWrittenWithEscapesWaitsForTheRestAndReadsAsItsDay)
{
    const QByteArray escaped = R"({"id":"esc","date":"2025-03-0\u0035","name":"Tea","qty":1,"unit":"cup","n":{}})";
    writeFile("diary.json", historyText(40, {{3, escaped}}));
    auto state = loadInTwoSteps();
    EXPECT_FALSE(testing_diary::idsOf(state->entries).contains("esc"));
    state->completeLoad();
    ASSERT_GT(state->entries.size(), 3);
    EXPECT_EQ(state->entries[3]->id, "esc");
    EXPECT_EQ(state->entries[3]->date, "2025-03-05");
}

// A fault only the rest finds: the diary then comes from its copy, or starts empty with the
// damaged file set aside, exactly as a whole load of the same files does, and says so alike.
// The first step takes the text unchecked, so a fault of the text itself is one of those.
TEST_F(StateLoadingInTwoSteps, AFaultInTheRestFallsBackAsOneReadingWould)
{
    const struct {
        const char* what;
        QByteArray oldEntry;
    } faults[] = {
        {"a record without its quantity", R"({"id":"bad","date":"2020-01-01","name":"X","unit":"g","n":{}})"},
        {"an escape JSON does not have", R"({"id":"bad","date":"2020-01-01","name":"X\q","qty":1,"unit":"g","n":{}})"},
        {"a number of two points", R"({"id":"bad","date":"2020-01-01","name":"X","qty":1.2.3,"unit":"g","n":{}})"},
        {"a text that is no UTF-8",
         "{\"id\":\"bad\",\"date\":\"2020-01-01\",\"name\":\"\xC0\",\"qty\":1,\"unit\":\"g\",\"n\":{}}"},
    };
    for (const auto& fault : faults) {
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(std::string(fault.what) + (withCopy ? ", with a copy" : ", without a copy"));
            QDir(dataFolder()).removeRecursively();
            writeFile("diary.json", historyText(kHistory, {{kHistory - 10, fault.oldEntry}}));
            if (withCopy)
                writeFile("diary.json.bak", historyText(5));
            std::unique_ptr<AppState> whole;
            QStringList wholeLog;
            {
                LogCapture log;
                whole = loadWholeCopy();
                wholeLog = log.lines().filter("Cannot read ");
            }
            const QStringList wholeFiles = QDir(whole->store().dir()).entryList(QDir::Files);

            auto state = loadInTwoSteps();
            ASSERT_TRUE(state->loadPending());
            EXPECT_FALSE(state->entries.isEmpty()); // the recent days of the damaged file, for the first frame
            LogCapture log;
            state->completeLoad();
            EXPECT_EQ(testing_diary::idsOf(state->entries), testing_diary::idsOf(whole->entries));
            ASSERT_EQ(state->loadRecoveries().size(), 1);
            const LoadRecovery& recovery = state->loadRecoveries().first();
            const LoadRecovery& expected = whole->loadRecoveries().first();
            EXPECT_EQ(recovery.document, "diary");
            EXPECT_EQ(recovery.usedCopy.has_value(), expected.usedCopy.has_value());
            EXPECT_EQ(recovery.setAside.has_value(), expected.setAside.has_value());
            EXPECT_EQ(state->dirtyDocuments(), whole->dirtyDocuments());
            EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), wholeFiles); // the damaged file set aside alike
            const QStringList told = log.lines().filter("Cannot read " + dataFolder() + "/diary.json: ");
            ASSERT_EQ(told.size(), 1) << log.lines().join('\n').toStdString();
            ASSERT_EQ(wholeLog.size(), 1);
            EXPECT_EQ(told.first().section(": ", 1), wholeLog.first().section(": ", 1)); // the same reason
        }
    }
}

// Whatever writes, replaces or clears the diary first takes the rest in, so that the recent
// days are never taken for the whole diary.
TEST_F(StateLoadingInTwoSteps, NothingWritesReplacesOrClearsTheRecentDaysAlone)
{
    struct Case {
        const char* what;
        std::function<void(AppState&)> act;
        int entriesAfter;          // -1: the whole diary
        std::optional<int> onDisk; // the entries of the diary's file after it; -1: the whole diary
        bool writesDiary = false;
    };
    const Case cases[] = {
        {"a save",
         [](AppState& s) {
             s.markDirty("diary");
             s.flush();
         },
         -1, -1, true},
        {"the history cleared",
         [](AppState& s) {
             s.clearHistory();
             s.flush();
         },
         0, 0},
        {"a reload", [](AppState& s) { s.reload(); }, -1, -1},
        {"a restore",
         [](AppState& s) {
             Json backup = Backup::head(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
             backup["profile"] = Json::parse(R"({"profile":{"firstName":"Bo"}})");
             backup["diary"] = Json::parse(historyText(2).toStdString());
             ASSERT_TRUE(s.importAll(backup).ok);
         },
         2, 2},
        {"all data deleted", [](AppState& s) { ASSERT_TRUE(s.deleteAllData().ok); }, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dataFolder()).removeRecursively();
        writeFile("diary.json", historyText(kHistory));
        auto state = loadInTwoSteps();
        ASSERT_TRUE(state->loadPending());
        ops->written.clear();
        c.act(*state);
        if (c.writesDiary) {
            EXPECT_TRUE(ops->written.contains("diary.json.tmp")) << ops->written.join(' ').toStdString();
        }
        EXPECT_FALSE(state->loadPending());
        const int expected = c.entriesAfter < 0 ? kHistory : c.entriesAfter;
        EXPECT_EQ(state->entries.size(), expected);
        state->completeLoad(); // nothing comes back
        EXPECT_EQ(state->entries.size(), expected);
        if (!c.onDisk)
            EXPECT_FALSE(QFile::exists(dataFolder() + "/diary.json"));
        else
            EXPECT_EQ(writtenDiaryIds().size(), *c.onDisk < 0 ? kHistory : *c.onDisk);
    }
}

TEST_F(StateLoadingInTwoSteps, ABackupTakenBeforeTheRestCameHoldsTheWholeDiary)
{
    writeFile("diary.json", historyText(kHistory));
    auto state = loadInTwoSteps();
    std::optional<AppState::BackupText> backup;
    state->exportTextInBackground([&](AppState::BackupText text) { backup = std::move(text); });
    QTRY_VERIFY(backup.has_value());
    ASSERT_TRUE(backup->bytes);
    const auto read = json::Document::parse(*backup->bytes);
    ASSERT_TRUE(read);
    StateData restored;
    StateDocuments::read("diary", *json::Object(read->root()).find("diary"), restored);
    EXPECT_EQ(restored.entries.size(), kHistory);
}

// A restore asked for before the rest came, at once or in the background: the rest is read
// before the diary's file is replaced, so that a restore that succeeds holds the backup's
// records alone, and one that fails after the diary's file was replaced puts the whole
// diary back, never the recent days alone nor the backup's diary taken for the rest.
TEST_F(StateLoadingInTwoSteps, ARestoreTakenBeforeTheRestCameHoldsEveryRecord)
{
    auto failing = std::make_shared<FailOnceFileOps>();
    failing->atRename = true;
    ops = failing;
    Json backup = Backup::head(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    backup["profile"] = Json::parse(R"({"profile":{"firstName":"Bo"}})");
    backup["diary"] = Json::parse(historyText(3).replace(R"("id":"e)", R"("id":"restored)").toStdString());
    const QStringList restored{"restored0", "restored1", "restored2"};
    for (const bool inTheBackground : {false, true}) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(inTheBackground ? "in the background" : "at once") + (fails ? ", failing" : ""));
            QDir(dataFolder()).removeRecursively();
            writeFile("diary.json", historyText(kHistory));
            const QStringList whole = testing_diary::idsOf(loadWholeCopy()->entries);
            auto state = loadInTwoSteps();
            ASSERT_TRUE(state->loadPending());
            // The profile and the diary are replaced before the logs' rename is refused.
            failing->failing = fails ? QStringLiteral("logs.json.tmp") : QString();
            StoreResult result;
            if (inTheBackground) {
                std::optional<StoreResult> done;
                state->importAllInBackground(*json::Document::parse(Backup::encode(backup)),
                                             [&done](const StoreResult& r) { done = r; });
                QTRY_VERIFY(done.has_value());
                result = *done;
            } else {
                result = state->importAll(backup);
            }
            state->waitForSaves(); // what a failure puts back
            EXPECT_EQ(result.ok, !fails) << result.error.toStdString();
            EXPECT_FALSE(state->loadPending());
            const QStringList expected = fails ? whole : restored;
            EXPECT_EQ(testing_diary::idsOf(state->entries), expected);
            EXPECT_EQ(writtenDiaryIds(), expected);
            state->completeLoad(); // nothing comes back
            EXPECT_EQ(testing_diary::idsOf(state->entries), expected);
            EXPECT_EQ(testing_diary::idsOf(loadWholeCopy()->entries), expected); // as the next start-up finds it
        }
    }
}

// Not what the window does (it completes the load before any input): a change made to the
// recent days before the rest came keeps the older entries, and itself.
TEST_F(StateLoadingInTwoSteps, AnEntryLoggedBeforeTheRestCameJoinsTheWholeHistory)
{
    writeFile("diary.json", historyText(kHistory));
    auto state = loadInTwoSteps();
    const Shared<DiaryEntry> deleted = state->entries.first();
    state->deleteEntry(deleted);
    auto added = std::make_shared<DiaryEntry>(*state->entries.first());
    added->id = QStringLiteral("new");
    state->addEntry(added);
    state->completeLoad();
    const QStringList ids = testing_diary::idsOf(state->entries);
    EXPECT_EQ(ids.size(), kHistory); // one gone, one added
    EXPECT_FALSE(ids.contains(deleted->id));
    EXPECT_EQ(ids.last(), "new");
    EXPECT_EQ(ids.count("e0"), 1);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(StateLoadingInTwoSteps, ACatalogStillBeingReadIsWaitedForOnlyWhereItIsUsed)
{
    writeFile("diary.json", historyText(20));
    std::promise<std::shared_ptr<const Catalog>> reading;
    AppState state(reading.get_future().share(), store());
    state.clock = [this] { return clockTime; };
    state.load(); // would never return if loading waited for the catalog: it comes only after
    EXPECT_EQ(state.entries.size(), 20);
    std::thread reader([&reading] {
        QThread::msleep(20);
        reading.set_value(std::make_shared<const Catalog>(Catalog::load()));
    });
    const auto found = state.searchFoods(QStringLiteral("blueberries raw"));
    reader.join();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(found.first()->id.startsWith("cnf:"));
    EXPECT_FALSE(state.recipes().isEmpty());
}

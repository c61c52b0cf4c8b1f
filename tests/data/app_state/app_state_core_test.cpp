/*
 * Runs the app state against a temporary data directory, checking what it loads, when it saves,
 * which caches it drops and which signals it sends. A typical test writes JSON files, builds a
 * state, loads it, changes its fields and marks the document changed, then reads the directory,
 * the recorded writes or a second state loaded from the same files. The directory, the file
 * operations and the clock belong to the fixture, so a test steers failures and time through them.
 * Spies and hooks are attached before the step they count, because an earlier signal is lost to
 * them.
 */
#include "data/app_state/app_state.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Each test gets its own fixture, so files, recorded writes and the clock do not carry over from
// one test to the next.
class AppStateCore : public ::testing::Test, protected StateFixture {
protected:
    // Plain file names without their directory, sorted by name, as they stand on disk at the
    // moment of the call.
    QStringList dataFiles() const { return QDir(tmp.path() + "/data").entryList(QDir::Files, QDir::Name); }
};

} // namespace

TEST_F(AppStateCore, LoadOfNothingGivesDefaultsAndEightReminders)
{
    auto state = makeState();
    // Attached before load(), whose single changed() is the one counted.
    QSignalSpy spy(state.get(), &AppState::changed);
    state->load();
    EXPECT_TRUE(state->loaded());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(state->profile.onboarded);
    EXPECT_EQ(state->reminders.keys(),
              QStringList({"breakfast", "lunch", "dinner", "water", "exercise", "logging", "weighin", "checkin"}));
    const Reminder* dinner = state->reminders.find("dinner");
    ASSERT_NE(dinner, nullptr);
    EXPECT_EQ(std::make_pair(dinner->hour, dinner->minute), std::make_pair(18, 30));
    EXPECT_FALSE(dinner->enabled);
    EXPECT_EQ(state->today(), "2025-03-05");
}

TEST_F(AppStateCore, LoadReadsEveryDocument)
{
    // Three cases in one file: a null target set must load as no stored targets, the doubled
    // favourite must collapse to one, and a list with a single reminder must be filled up.
    writeFile("profile.json", R"({"profile":{"firstName":"Ana","onboarded":true},"targets":null,
        "favFoods":["cnf:1","cnf:1"],"reminders":[{"kind":"water","on":true,"h":10,"m":0}]})");
    // The weighings are stored newest first, the reverse of the order expected in memory.
    writeFile("logs.json", R"({"steps":{"2025-03-01":12.9},"notes":{"2025-03-01":"good"},
        "weights":[{"id":"b","date":"2025-03-02","kg":80},{"id":"a","date":"2025-03-01","kg":81}]})");
    auto state = makeState();
    state->load();
    EXPECT_EQ(state->profile.firstName, "Ana");
    EXPECT_FALSE(state->storedTargets.has_value());
    EXPECT_EQ(state->favFoods, QStringList({"cnf:1"}));
    // The stored reminder keeps the first place and the seven kinds the file lacks are added, 1 +
    // 7 = 8.
    EXPECT_EQ(state->reminders.keys().first(), "water");
    EXPECT_EQ(state->reminders.size(), 8);
    // A fractional step count is cut, not rounded: 12.9 gives 12, where rounding would give 13.
    EXPECT_EQ(state->steps.value("2025-03-01"), 12);
    EXPECT_EQ(state->notes.value("2025-03-01"), "good");
    ASSERT_EQ(state->weights.size(), 2);
    EXPECT_EQ(state->weights[0]->date, "2025-03-01"); // sorted after loading
}

TEST_F(AppStateCore, DebounceWritesOnce350msAfterTheLastChange)
{
    auto state = makeState();
    state->load();
    state->markChanged("logs");
    // Well inside the 350 ms delay, so the marks that follow fall while the first save is still
    // pending.
    QTest::qWait(100);
    state->markDirty("library");
    state->markChanged("logs");
    EXPECT_TRUE(ops->written.isEmpty());
    EXPECT_TRUE(state->savePending());
    QTRY_VERIFY_WITH_TIMEOUT(!state->savePending(), 3000);
    // Logs was marked twice but is written once. The names end in .tmp because the bytes go to a
    // temporary file first, which is then renamed to the real one.
    EXPECT_EQ(ops->written, QStringList({"logs.json.tmp", "library.json.tmp"}));
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_TRUE(QFile::exists(tmp.path() + "/data/logs.json"));
}

TEST_F(AppStateCore, ChangeHookDropsExactlyTheAffectedCaches)
{
    auto state = makeState();
    state->load();
    // The caches are filled by hand, so that a missing key afterwards can only mean that
    // markChanged dropped it.
    state->entriesByDay.insert("2025-03-01", {});
    state->entriesByDay.insert("2025-03-02", {});
    state->allRecipes.emplace();
    // With a day given only that day's entry list goes; the later call without a day empties the
    // whole map.
    state->markChanged("diary", QString("2025-03-01"));
    EXPECT_FALSE(state->entriesByDay.contains("2025-03-01"));
    EXPECT_TRUE(state->entriesByDay.contains("2025-03-02"));
    state->markChanged("logs");
    EXPECT_TRUE(state->allRecipes.has_value());
    state->markChanged("diary");
    EXPECT_TRUE(state->entriesByDay.isEmpty());
    state->markChanged("profile");
    EXPECT_FALSE(state->allRecipes.has_value());
}

TEST_F(AppStateCore, AFailedSaveStaysDirtyAndIsLogged)
{
    auto state = makeState();
    state->load();
    // The failure comes at the rename, after the temporary file was written: bytes on disk under
    // the wrong name must not count as saved.
    ops->failAt = FailingFileOps::Step::rename;
    QStringList log;
    // A message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through a static. The pointer is assigned separately because a static's
    // initialiser runs only once, while the list is new on each run.
    static QStringList* sink = nullptr;
    sink = &log;
    auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { sink->append(m); });
    state->profile.firstName = "Bo";
    state->markChanged("profile");
    state->flush();
    // Put back before the assertions: a failing ASSERT returns at once and would leave the handler
    // writing to a list that no longer exists.
    qInstallMessageHandler(previous);
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile"}));
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith("Save failed for profile: rename refused")) << log.last().toStdString();

    ops->failAt = FailingFileOps::Step::none;
    state->profile.firstName = "Cy";
    // No markChanged is needed here: the document is still dirty from the failed save, so flush()
    // writes it with the newer name.
    state->flush();
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    auto again = makeState();
    again->load();
    EXPECT_EQ(again->profile.firstName, "Cy");
}

TEST_F(AppStateCore, DamagedDocumentFallsBackOrIsSetAside)
{
    // The main file holds a record of the wrong type; the ".bak" is good.
    writeFile("diary.json", R"({"entries":[{"id":1}]})");
    writeFile("diary.json.bak",
              R"({"entries":[{"id":"e1","date":"2025-03-01","name":"Egg","qty":1,"unit":"g","n":{}}]})");
    // Both copies of the logs are damaged.
    writeFile("logs.json", R"({"weights":[{"id":"w","date":"not a day","kg":80}]})");
    // The logs are valid JSON, but one date that is no day is enough to refuse the document, so
    // the weights come out empty.
    auto state = makeState();
    state->load();
    ASSERT_EQ(state->entries.size(), 1);
    EXPECT_EQ(state->entries[0]->name, "Egg");
    EXPECT_TRUE(state->weights.isEmpty());
    const QStringList files = dataFiles();
    EXPECT_FALSE(files.contains("diary.json")); // set aside before anything is written
    EXPECT_TRUE(files.contains("diary.json.corrupt-20250305-093000"));
    EXPECT_TRUE(files.contains("logs.json.corrupt-20250305-093000"));

    // The next save must not copy the damaged file over the good backup.
    state->markChanged("diary");
    state->flush();
    QFile bak(tmp.path() + "/data/diary.json.bak");
    // A missing backup passes too; what must not be there is the damaged record, whose id is the
    // number 1, while the good one has the text "e1".
    EXPECT_FALSE(bak.exists() && bak.open(QIODevice::ReadOnly) && bak.readAll().contains("\"id\":1"));
}

TEST_F(AppStateCore, EveryFallbackAtLoadIsLoggedAndKeptForTheUser)
{
    const QString dir = tmp.path() + "/data/";
    // The diary's file is damaged and its ".bak" good; the library has only its ".bak"; both
    // copies of the logs are damaged; the other documents are sound.
    writeFile("profile.json", R"({"profile":{"firstName":"Ana"}})");
    writeFile("diary.json", R"({"entries":[{"id":1}]})");
    writeFile("diary.json.bak",
              R"({"entries":[{"id":"e1","date":"2025-03-01","name":"Egg","qty":1,"unit":"g","n":{}}]})");
    writeFile("library.json.bak", R"({"ratings":{"r1":4}})");
    // Cut off in the middle of the array, so this one fails at parsing, unlike the diary, which
    // parses but has an id of the wrong type.
    writeFile("logs.json", "{\"weights\": [");
    auto state = makeState();
    LogCapture log;
    state->load();

    const QString aside = ".corrupt-20250305-093000";
    const QList<AppState::LoadRecovery>& recoveries = state->loadRecoveries();
    ASSERT_EQ(recoveries.size(), 3);
    EXPECT_EQ(recoveries[0].document, "diary");
    EXPECT_EQ(recoveries[0].usedCopy, dir + "diary.json.bak");
    EXPECT_EQ(recoveries[0].setAside, dir + "diary.json" + aside);
    EXPECT_EQ(recoveries[1].document, "logs");
    // No used copy means that the document started empty.
    EXPECT_EQ(recoveries[1].usedCopy, std::nullopt);
    EXPECT_EQ(recoveries[1].setAside, dir + "logs.json" + aside);
    EXPECT_EQ(recoveries[2].document, "library");
    EXPECT_EQ(recoveries[2].usedCopy, dir + "library.json.bak");
    // Nothing was set aside because library.json did not exist; only its backup did.
    EXPECT_EQ(recoveries[2].setAside, std::nullopt);
    EXPECT_EQ(state->ratings.value("r1"), 4);

    const QStringList lines = log.lines();
    // Returns an assertion result instead of a bool, so that a failure prints the lines that were
    // captured.
    const auto logged = [&lines](const QString& line) {
        return lines.contains(line) ? ::testing::AssertionSuccess()
                                    : ::testing::AssertionFailure() << lines.join('\n').toStdString();
    };
    EXPECT_TRUE(logged(QStringLiteral("The diary document could not be read from %1diary.json; the earlier copy "
                                      "%1diary.json.bak was used; the damaged file was set aside as %1diary.json%2")
                           .arg(dir, aside)));
    EXPECT_TRUE(logged(QStringLiteral("The library document could not be read from %1library.json; the earlier copy "
                                      "%1library.json.bak was used")
                           .arg(dir)));
    EXPECT_TRUE(logged(QStringLiteral("The logs document could not be read and starts empty; the damaged file was "
                                      "kept as %1logs.json%2")
                           .arg(dir, aside)));

    // The documents read from their earlier copies get their own files again with the next
    // save, so the next start finds nothing to tell.
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"diary", "library"}));
    state->flush();
    // The logs stay out of the dirty list, and with their damaged file moved away the next load
    // finds no logs file at all, which counts as a fresh start and not as a recovery.
    auto next = makeState();
    next->load();
    EXPECT_TRUE(next->loadRecoveries().isEmpty());
    EXPECT_EQ(next->entries.size(), 1);
    EXPECT_EQ(next->ratings.value("r1"), 4);
}

TEST_F(AppStateCore, ReloadDropsPendingChangesAndDisposeWritesNothing)
{
    auto state = makeState();
    state->load();
    int resyncs = 0;
    // Set after load(), so the one call counted comes from reload().
    state->onRemindersChanged = [&] { ++resyncs; };
    state->notes.insert("2025-03-05", "unsaved");
    state->markChanged("logs");
    state->reload();
    EXPECT_FALSE(state->savePending());
    EXPECT_TRUE(state->notes.isEmpty());
    EXPECT_EQ(resyncs, 1);

    state->markChanged("logs");
    state->dispose();
    // Longer than the 350 ms delay, so a save timer that outlived dispose() would have fired by
    // now.
    QTest::qWait(450);
    EXPECT_TRUE(ops->written.isEmpty());
}

TEST_F(AppStateCore, DocumentJsonKeysAndUnknownNames)
{
    auto state = makeState();
    state->load();
    const Json profile = state->documentJson("profile");
    QStringList keys;
    for (auto it = profile.begin(); it != profile.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    // Compared as a list, so the order of the keys is pinned as well as their names.
    EXPECT_EQ(keys, QStringList({"profile", "targets", "favRecipes", "favFoods", "favExercises", "recentFoods",
                                 "recentRecipes", "recentExercises", "pantry", "customExerciseTypes", "hiddenRecipes",
                                 "reminders"}));
    EXPECT_TRUE(profile.at("targets").is_null());
    EXPECT_EQ(state->documentJson("library").dump(),
              R"({"foods":[],"recipes":[],"meals":[],"shopping":[],"plan":[],"ratings":{},"recipeNotes":{}})");
    EXPECT_THROW(state->documentJson("settings"), std::invalid_argument);
}

namespace {

// Refuses every write of one document's temporary file while `refusing` is set.
struct RefusingOneDocument : CountingFileOps {
    QString document;
    // Atomic because a background save may read it on another thread while the test changes it.
    std::atomic<bool> refusing{true};
    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        // The leading slash makes the whole file name match, not just its ending. Writes of other
        // documents pass through to the counting base.
        if (refusing && path.endsWith(QLatin1Char('/') + document + QStringLiteral(".json.tmp"))) {
            *error = QStringLiteral("No space left on device");
            return false;
        }
        return CountingFileOps::writeDurably(path, bytes, error);
    }
};

} // namespace

TEST_F(AppStateCore, ALaterSaveOfAnotherDocumentDoesNotReportTheFailedOneAsSaved)
{
    auto refusing = std::make_shared<RefusingOneDocument>();
    refusing->document = "profile";
    // Replaced before makeState(), so that the state is built with these operations; the local
    // pointer keeps the derived type, needed to lift the refusal later.
    ops = refusing;
    auto state = makeState();
    state->load();
    QSignalSpy failed(state.get(), &AppState::saveFailed);
    QSignalSpy succeeded(state.get(), &AppState::saveSucceeded);
    // The second save is handed over while the first is still being written, before its
    // outcome reaches the event loop (a slow disk).
    state->profile.firstName = "Bo";
    state->markChanged("profile");
    state->saveInBackground();
    state->setNote("2025-03-05", "Walked");
    state->saveInBackground();
    // Both saves are handed over before this wait, with no return to the event loop between them.
    state->waitForSaves();

    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile"}));
    EXPECT_EQ(succeeded.count(), 0) << "the profile is still unsaved";

    refusing->refusing = false;
    // Success is told only now, once, when no document is left unsaved.
    state->flush();
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_EQ(succeeded.count(), 1);
}

TEST_F(AppStateCore, WatchingTheDayTellsOfANewDayAtMidnightAndAfterAClockJumpOnly)
{
    // 150 ms before midnight, so the timer that watchDay() sets is due almost at once.
    clockTime = QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59, 850));
    auto state = makeState();
    state->load();
    QSignalSpy newDay(state.get(), &AppState::dayChanged);
    QSignalSpy changed(state.get(), &AppState::changed);
    state->watchDay();
    EXPECT_EQ(newDay.count(), 0); // the first look only sets out

    // Midnight passes while nothing happens: the timer set at the look sees it.
    clockTime = QDateTime(QDate(2025, 3, 6), QTime(0, 0, 0, 30));
    EXPECT_TRUE(newDay.wait(3000));
    EXPECT_EQ(newDay.count(), 1);
    // A new day is told by dayChanged() alone: no data changed, so nothing is marked for saving.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());

    // Another look on the same day tells nothing; one after a jump of days tells at once.
    clockTime = QDateTime(QDate(2025, 3, 6), QTime(7, 0));
    state->watchDay();
    EXPECT_EQ(newDay.count(), 1);
    // From the 6th to the 9th is three days but one signal, the count going from 1 to 2.
    clockTime = QDateTime(QDate(2025, 3, 9), QTime(7, 0));
    state->watchDay();
    EXPECT_EQ(newDay.count(), 2);
    // Back across midnight, as a time-zone change can put it: a new day too.
    clockTime = QDateTime(QDate(2025, 3, 8), QTime(23, 30));
    state->watchDay();
    EXPECT_EQ(newDay.count(), 3);
}

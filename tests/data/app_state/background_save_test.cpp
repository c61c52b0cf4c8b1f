// Saving off the event loop: the diary's text kept per entry must always equal the
// encoding of the whole document, documents written before read back equal and are
// written again byte for byte, and saves on the writing thread never overlap nor lose
// the latest change, also when the state is closed while one is still being written.
#include "data/app_state/app_state.h"
#include "data/app_state/state_documents.h"
#include "diary_ops_fixture.h"
#include "support/gated_file_ops.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <future>
#include <thread>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class BackgroundSave : public DiaryOpsTest {
protected:
    QString documentFile(const QString& name) const { return store().file(name); }
};

} // namespace

TEST_F(BackgroundSave, TheDiaryWrittenAfterEveryKindOfChangeIsTheWholeDocumentsEncoding)
{
    Shared<DiaryEntry> moved;
    Shared<DiaryEntry> deleted;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"three entries on two days",
         [&] {
             moved = added(day1, MealType::breakfast, 100);
             deleted = added(day1, MealType::lunch, 50);
             added(day2, MealType::dinner, 80);
         }},
        {"one quantity edited in place", [&] { state->updateEntry(moved, day1, MealType::breakfast, 125); }},
        {"one entry moved to another day", [&] { state->updateEntry(moved, day3, MealType::snack, 125); }},
        {"the moved entry edited on its new day", [&] { state->updateEntry(moved, day3, MealType::snack, 30); }},
        {"one deleted", [&] { state->deleteEntry(deleted); }},
        {"the deleted one put back", [&] { state->restoreEntry(deleted); }},
        {"one duplicated", [&] { state->duplicateEntry(*moved); }},
        {"a meal copied", [&] { state->copyMeal(day3, MealType::snack, day2, MealType::lunch); }},
        {"a text beyond ASCII",
         [&] {
             state->updateEntry(moved, day1, MealType::snack, 31);
             moved->name = "Crème brûlée ½";
             state->markChanged("diary", day1);
         }},
        {"the history cleared", [&] { state->clearHistory(); }},
        {"one added after", [&] { added(day2, MealType::breakfast, 10); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        state->flush();
        EXPECT_EQ(fileBytes(documentFile("diary")), FileStore::encode(state->documentJson("diary")));
    }
}

TEST_F(BackgroundSave, DocumentsWrittenBeforeReadBackEqualAndAreWrittenAgainByteForByte)
{
    added(day1, MealType::breakfast, 100);
    added(day2, MealType::lunch, 0.1 + 0.2); // a number whose shortest text is long
    state->setNote(day1, "ünïcode and \"quotes\"");
    state->setSteps(day1, 12000);
    state->addWater(day2, 250);
    // Each document written by the tree encoder alone, as every earlier version wrote it.
    const FileStore plain = *FileStore::openAt(tmp.path() + "/old");
    QList<QByteArray> before;
    for (const QString& name : StateDocuments::names) {
        ASSERT_TRUE(plain.write(name, state->documentJson(name)).ok) << name.toStdString();
        before.append(fileBytes(plain.file(name)));
    }

    AppState again(nullptr, plain);
    again.load();
    ASSERT_EQ(again.entries.size(), state->entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i)
        EXPECT_EQ(*again.entries[i], *state->entries[i]);
    for (const QString& name : StateDocuments::names)
        again.markDirty(name);
    again.flush();
    for (qsizetype i = 0; i < StateDocuments::names.size(); ++i)
        EXPECT_EQ(fileBytes(plain.file(StateDocuments::names[i])), before[i]) << StateDocuments::names[i].toStdString();
}

TEST(BackgroundSaveOrder, ASaveWhileAnotherIsWritingWaitsItsTurnAndTheLatestLands)
{
    QTemporaryDir tmp;
    auto gate = std::make_shared<GatedFileOps>();
    const QString dir = tmp.path() + "/data";
    AppState state(nullptr, *FileStore::openAt(dir, nullptr, gate));
    state.load();
    const QString day = "2025-03-05";

    state.setNote(day, "first");
    state.saveInBackground();
    gate->waitForWriter(); // the first save is held at the disk; the event loop goes on
    EXPECT_TRUE(state.savePending());
    state.setNote(day, "second");
    state.saveInBackground();
    state.setNote(day, "third");
    state.setSteps(day, 4000);
    EXPECT_EQ(state.dirtyDocuments(), QStringList{"logs"});

    std::thread opener([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate->open();
    });
    state.flush(); // as closing the window does: returns with everything on the disk
    opener.join();
    EXPECT_FALSE(state.savePending());
    EXPECT_TRUE(state.dirtyDocuments().isEmpty());
    EXPECT_EQ(gate->mostAtOnce(), 1);
    EXPECT_EQ(gate->written(), QStringList({"logs.json.tmp", "logs.json.tmp", "logs.json.tmp"}));
    AppState fresh(nullptr, *FileStore::openAt(dir));
    fresh.load();
    EXPECT_EQ(fresh.notes.value(day), "third");
    EXPECT_EQ(fresh.steps.value(day), 4000);
}

TEST(BackgroundSaveOrder, AStateClosedWhileASaveIsBeingWrittenStillWritesIt)
{
    QTemporaryDir tmp;
    auto gate = std::make_shared<GatedFileOps>();
    const QString dir = tmp.path() + "/data";
    std::thread opener;
    {
        AppState state(nullptr, *FileStore::openAt(dir, nullptr, gate));
        state.load();
        state.setNote("2025-03-05", "kept");
        state.saveInBackground();
        gate->waitForWriter();
        opener = std::thread([gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate->open();
        });
    } // closed while the save is still held at the disk
    opener.join();
    AppState fresh(nullptr, *FileStore::openAt(dir));
    fresh.load();
    EXPECT_EQ(fresh.notes.value("2025-03-05"), "kept");
}

TEST_F(BackgroundSave, TheTimersSaveReportsItsOutcomeThroughTheEventLoop)
{
    added(day1, MealType::breakfast, 100);
    ops->failAt = FailingFileOps::Step::rename;
    QSignalSpy failed(state.get(), &AppState::saveFailed);
    QTRY_VERIFY_WITH_TIMEOUT(!state->savePending(), 3000);
    ASSERT_EQ(failed.count(), 2); // the entry's food went to the front of the recent foods too
    EXPECT_EQ(failed[0][0].toString(), "profile");
    EXPECT_EQ(failed[1][0].toString(), "diary");
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"profile", "diary"})); // written again by the next save

    ops->failAt = FailingFileOps::Step::none;
    QSignalSpy succeeded(state.get(), &AppState::saveSucceeded);
    state->saveInBackground();
    QTRY_VERIFY_WITH_TIMEOUT(!state->savePending(), 3000);
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_EQ(fileBytes(documentFile("diary")), FileStore::encode(state->documentJson("diary")));
}

// The save copies what it writes when it is handed over: a record edited in place afterwards,
// while that save still waits for the writing thread, goes with the next save only.
TEST_F(BackgroundSave, AnEditInPlaceAfterASaveIsHandedOverReachesTheNextSaveNotThatOne)
{
    const struct {
        const char* document;
        std::function<void()> add;
        std::function<void(double)> editInPlace;
        std::function<double(const Json&)> written;
    } cases[] = {
        {"logs",
         [&] {
             auto weighing = std::make_shared<WeightEntry>();
             weighing->id = "w1";
             weighing->date = day1;
             weighing->kg = 80;
             state->saveWeight(weighing);
         },
         [&](double kg) { state->weightOn(day1)->kg = kg; },
         [](const Json& logs) { return logs.at("weights").at(0).at("kg").get<double>(); }},
        {"library",
         [&] {
             auto item = std::make_shared<ShoppingItem>();
             item->id = "s1";
             item->name = "80";
             state->saveShoppingItem(item);
         },
         [&](double n) { state->shopping.first()->name = QString::number(n); },
         [](const Json& library) { return std::stod(library.at("shopping").at(0).at("name").get<std::string>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        c.add();
        state->flush();
        const auto onDisk = [&] { return c.written(Json::parse(fileBytes(documentFile(c.document)).toStdString())); };
        ASSERT_EQ(onDisk(), 80);

        // The writing thread is held, so the save below waits for it with its copy taken.
        std::promise<void> release;
        state->runOffTheLoop([held = release.get_future().share()] { held.wait(); }, [] {});
        c.editInPlace(81);
        state->markChanged(c.document);
        state->saveInBackground();
        c.editInPlace(82); // as a check-in corrects the day's weighing
        state->markChanged(c.document);
        release.set_value();
        state->waitForSaves();
        EXPECT_EQ(onDisk(), 81);
        state->flush();
        EXPECT_EQ(onDisk(), 82);
    }
}

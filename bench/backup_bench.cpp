// Backup and restore of a heavy user (five years of daily use, or --years=N), side by side
// with loading the same five documents and with a save of the diary: the backup as the Data
// page makes it (the file made on the state's writing thread, then written through the dialog
// seam), timed on the event loop alone, with the diary's text kept, right after loading and
// right after a start-up that read the recent days first; beside it the same backup made whole
// on the event loop; the restore as the Data page runs it (the file picked through the same
// seam, read, decoded, validated, imported and written off the event loop, the state swapped
// on it), timed on the event loop alone. Every event-loop figure comes with the longest single
// step (counter "longestStepMs") and the whole from start to end ("wholeMs"). Prints the
// ratios at its end.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/services/backup.h"
#include "data/services/export_service.h"
#include "data/services/file_dialogs.h"
#include "data/services/file_writes.h"
#include "support/fastest_run_reporter.h"
#include "support/heavy_user.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QDate lastDay(2025, 3, 5);

// The dialogs of a user who always picks the same file: a save writes it durably off the
// event loop, as the application's dialogs do, an open reads it back, off the loop too.
class OneFileDialogs final : public FileDialogs {
public:
    explicit OneFileDialogs(QString path) : path_(std::move(path)) {}

    void save(const FileDialogRequest&, const QString&, const QByteArray& bytes,
              std::function<void(SaveOutcome)> done) override
    {
        if (onSave)
            onSave();
        writes_.run(
            [path = path_, bytes] {
                QString error;
                return FileOps::system()->writeDurably(path, bytes, &error) ? QString() : error;
            },
            [path = path_, done = std::move(done)](const QString& error) {
                done(error.isEmpty() ? SaveOutcome::written(path) : SaveOutcome::failure(error));
            });
    }
    void waitForWrites() { writes_.waitForDone(); }
    void open(const FileDialogRequest&, qint64 maxBytes, std::function<void(OpenOutcome)> done) override
    {
        auto outcome = std::make_shared<OpenOutcome>();
        writes_.run(
            [outcome, path = path_, maxBytes] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    *outcome = {std::nullopt, file.errorString()};
                else if (file.size() > maxBytes)
                    *outcome = {std::nullopt, {}, true};
                else
                    *outcome = {file.readAll(), {}};
                return QString();
            },
            [outcome, done = std::move(done)](const QString&) { done(std::move(*outcome)); });
    }

    std::function<void()> onSave; // called as the made file is handed over

private:
    QString path_;
    FileWrites writes_;
};
OneFileDialogs* dialogs = nullptr;

struct Fixture {
    std::shared_ptr<const Catalog> catalog;
    QString folder;        // the heavy user, never written by the benchmarks
    QString restoreFolder; // where the restores land
    QString savingFolder;  // a copy of the heavy user, for the saves
    std::unique_ptr<AppState> state;
};
Fixture* fixture = nullptr;

std::unique_ptr<AppState> loadState(const QString& folder)
{
    auto state = std::make_unique<AppState>(fixture->catalog, *FileStore::openAt(folder));
    state->load();
    return state;
}

// The state as start-up loads it: the diary's recent days first, the rest still to be read.
std::unique_ptr<AppState> startUp(const QString& folder)
{
    auto state = std::make_unique<AppState>(fixture->catalog, *FileStore::openAt(folder));
    StateLoader reading(state->store(), StateLoader::stampFor(state->now()), Day::key(state->now().date().addDays(-1)));
    state->load(reading);
    return state;
}

// The runs of a benchmark timed on the event loop alone: the loop's share is small beside the
// whole, which would otherwise be run until the share adds up to the minimum time.
constexpr int loopTurns = 3;

// The event loop's share of work spread over threads: each turn's posted work is timed, the
// waits for the threads between the turns are not.
struct LoopTime {
    qint64 total = 0;
    qint64 longest = 0;

    void step(const std::function<void()>& work)
    {
        QElapsedTimer clock;
        clock.start();
        work();
        const qint64 took = clock.nsecsElapsed();
        total += took;
        longest = std::max(longest, took);
    }
    // Turns of the loop until `finished`.
    void runUntil(const std::function<bool()>& finished)
    {
        while (!finished()) {
            step([] { QCoreApplication::sendPostedEvents(); });
            if (!finished())
                QThread::usleep(100);
        }
    }
    // The iteration's time, the longest step of the run's iterations and their average whole.
    void report(benchmark::State& state, qint64 whole) const
    {
        state.SetIterationTime(double(total) / 1e9);
        benchmark::Counter& longestStep = state.counters["longestStepMs"];
        longestStep.value = std::max(longestStep.value, double(longest) / 1e6);
        benchmark::Counter& wholeTime = state.counters["wholeMs"];
        wholeTime.value += double(whole) / 1e6;
        wholeTime.flags = benchmark::Counter::kAvgIterations;
    }
};

void LoadDocuments(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<AppState> loaded = loadState(fixture->folder);
        benchmark::DoNotOptimize(loaded->entries.size());
    }
}
BENCHMARK(LoadDocuments)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The backup as the Data page makes it, timed where it holds up the window: the call, which
// copies the records, the delivery of the made file to the dialog, which hands it to its
// writing thread, and the outcome told. Gives how long the file took to be made, from the
// call to the dialog (on a state whose load is still to complete, the rest's reading too).
qint64 backUp(AppState& loaded, benchmark::State& state)
{
    std::optional<bool> saved;
    LoopTime loop;
    QElapsedTimer clock;
    clock.start();
    qint64 made = 0;
    dialogs->onSave = [&made, &clock] { made = clock.nsecsElapsed(); };
    loop.step([&] { ExportService::saveBackup(loaded, [&saved](SaveOutcome outcome) { saved = outcome.saved; }); });
    loop.runUntil([&] { return saved.has_value(); });
    dialogs->onSave = nullptr;
    if (!*saved)
        state.SkipWithError("the backup was not saved");
    loop.report(state, clock.nsecsElapsed());
    return made;
}

// The same file made whole on the event loop and written through the same seam, the write
// waited for as if it were done there too: the whole backup before either thread.
void backUpOnTheLoop(const AppState& loaded, benchmark::State& state)
{
    bool saved = false;
    QElapsedTimer clock;
    clock.start();
    const QString name = Backup::fileName(loaded.now());
    ExportService::saveBytes(name, loaded.exportText(), [&saved](SaveOutcome outcome) { saved = outcome.saved; });
    dialogs->waitForWrites();
    QCoreApplication::sendPostedEvents();
    if (!saved)
        state.SkipWithError("the backup was not saved");
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
}

// A running app: the diary's text was made while the loop was idle after start-up (here by
// the first backup), as the saves keep it.
void BackupToFile(benchmark::State& state)
{
    for (auto _ : state)
        backUp(*fixture->state, state);
}
BENCHMARK(BackupToFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(loopTurns)->Repetitions(5);

// A backup straight after loading, the diary's text as read kept.
void BackupRightAfterLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<AppState> loaded = loadState(fixture->folder);
        backUp(*loaded, state);
    }
}
BENCHMARK(BackupRightAfterLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(loopTurns)->Repetitions(5);

// A backup asked for the moment the first frame is up, before the rest of the diary was read.
void BackupRightAfterStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<AppState> loaded = startUp(fixture->folder);
        backUp(*loaded, state);
    }
}
BENCHMARK(BackupRightAfterStartUp)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(loopTurns)
    ->Repetitions(5);

// The making of the backup file alone, off the event loop, with the diary's text kept: from
// the call to the file handed to the dialog.
void BackupFileMade(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 made = backUp(*fixture->state, state);
        state.SetIterationTime(double(made) / 1e9);
    }
}
BENCHMARK(BackupFileMade)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// A save of the diary's own document after a change to one day, as any save after a change
// writes it: from the change to the file on the disk.
void SaveDiary(benchmark::State& state)
{
    const std::unique_ptr<AppState> saving = loadState(fixture->savingFolder);
    const QString day = saving->entries.constLast()->date;
    for (auto _ : state) {
        saving->markChanged(DocumentName::diary, day);
        saving->flush();
    }
}
BENCHMARK(SaveDiary)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BackupToFileOnTheLoop(benchmark::State& state)
{
    for (auto _ : state)
        backUpOnTheLoop(*fixture->state, state);
}
BENCHMARK(BackupToFileOnTheLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

void BackupRightAfterLoadOnTheLoop(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<AppState> loaded = loadState(fixture->folder);
        backUpOnTheLoop(*loaded, state);
    }
}
BENCHMARK(BackupRightAfterLoadOnTheLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// The restore as the Data page runs it, timed where it holds up the window: the pick, the
// picked file given back read and checked, the confirmed restore handed over, and the state
// swapped for what it read.
void RestoreFromFile(benchmark::State& state)
{
    const std::unique_ptr<AppState> target = loadState(fixture->restoreFolder);
    for (auto _ : state) {
        LoopTime loop;
        QElapsedTimer whole;
        whole.start();
        std::optional<ExportService::BackupPick> pick;
        loop.step(
            [&] { ExportService::pickBackup(*target, [&](ExportService::BackupPick p) { pick = std::move(p); }); });
        loop.runUntil([&] { return pick.has_value(); });
        if (!pick->backup || pick->problem) {
            state.SkipWithError(qPrintable(pick->problem.value_or(pick->error)));
            break;
        }
        std::optional<StoreResult> result;
        loop.step([&] { target->importAllInBackground(*pick->backup, [&](StoreResult r) { result = std::move(r); }); });
        pick.reset(); // the page lets go of the picked file once the restore has it
        loop.runUntil([&] { return result.has_value(); });
        if (!result->ok)
            state.SkipWithError(qPrintable(result->error));
        loop.report(state, whole.nsecsElapsed());
    }
}
BENCHMARK(RestoreFromFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(loopTurns)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int years = yearsAsked(app.arguments());

    QTemporaryDir tmp;
    // The dialogs' folder is remembered in settings of this run, not in the user's.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.path());
    Fixture fx;
    fixture = &fx;
    fx.folder = tmp.path() + QStringLiteral("/heavy");
    fx.restoreFolder = tmp.path() + QStringLiteral("/restored");
    fx.savingFolder = tmp.path() + QStringLiteral("/saving");
    fx.catalog = std::make_shared<const Catalog>(Catalog::load());
    writeHeavyUser(fx.folder, fx.catalog, lastDay, years);
    QDir().mkpath(fx.restoreFolder);
    QDir().mkpath(fx.savingFolder);
    for (const QString& name : QDir(fx.folder).entryList(QDir::Files))
        QFile::copy(fx.folder + QLatin1Char('/') + name, fx.savingFolder + QLatin1Char('/') + name);
    fx.state = loadState(fx.folder);
    const QString backupFile = tmp.path() + QStringLiteral("/backup.json");
    auto oneFile = std::make_shared<OneFileDialogs>(backupFile);
    dialogs = oneFile.get();
    FileDialogs::install(oneFile);
    ExportService::saveBackup(*fx.state, [](SaveOutcome) {}); // the file the restores pick
    fx.state->waitForSaves();
    QCoreApplication::sendPostedEvents();
    dialogs->waitForWrites();
    QCoreApplication::sendPostedEvents();
    std::printf("heavy user of %d years: a backup of %lld bytes\n", years, QFile(backupFile).size());

    FastestRunReporter reporter;
    runBenchmarks(argc, argv, reporter);
    std::printf("\n");
    printRatio(reporter, "BackupToFile", "LoadDocuments",
               "Backup, on the event loop (made and written on writing threads) / loading the same documents");
    printRatio(reporter, "BackupRightAfterLoad", "LoadDocuments",
               "Backup right after loading, on the event loop / loading the same documents");
    printRatio(reporter, "BackupRightAfterStartUp", "LoadDocuments",
               "Backup right after a start-up in two steps, on the event loop / loading the same documents");
    printRatio(reporter, "BackupToFileOnTheLoop", "LoadDocuments",
               "Backup made whole on the event loop / loading the same documents");
    printRatio(reporter, "BackupRightAfterLoadOnTheLoop", "LoadDocuments",
               "Backup right after loading made whole on the event loop / loading the same documents");
    printRatio(reporter, "BackupFileMade", "SaveDiary",
               "Backup file made (off the event loop) / a save of the diary's own document (aim: 2x at most)");
    printRatio(reporter, "RestoreFromFile", "LoadDocuments",
               "Restore picked, checked, imported and swapped, on the event loop / loading the same documents");
    FileDialogs::install(nullptr);
    fixture = nullptr;
    return 0;
}

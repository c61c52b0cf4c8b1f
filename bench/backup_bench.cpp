// Backup and restore of a heavy user (five years of daily use, or --years=N), side by side
// with loading the same five documents: the backup as the Data page makes it (the file made
// on the state's writing thread, then written through the dialog seam), timed on the event
// loop alone, with the diary's text kept and right after loading; beside it the same backup
// made whole on the event loop; the restore as the Data page runs it (the file picked through
// the same seam and decoded, validated, imported and reloaded). Prints the ratios at its end.
#include "data/app_state/app_state.h"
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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const QDate lastDay(2025, 3, 5);

// The dialogs of a user who always picks the same file: a save writes it durably off the
// event loop, as the application's dialogs do, an open reads it back.
class OneFileDialogs final : public FileDialogs {
public:
    explicit OneFileDialogs(QString path) : m_path(std::move(path)) {}

    void save(const FileDialogRequest&, const QString&, const QByteArray& bytes,
              std::function<void(SaveOutcome)> done) override
    {
        m_writes.run(
            [path = m_path, bytes] {
                QString error;
                return FileOps::system()->writeDurably(path, bytes, &error) ? QString() : error;
            },
            [path = m_path, done = std::move(done)](const QString& error) {
                done(error.isEmpty() ? SaveOutcome::written(path) : SaveOutcome::failure(error));
            });
    }
    void waitForWrites() { m_writes.waitForDone(); }
    void open(const FileDialogRequest&, qint64 maxBytes, std::function<void(OpenOutcome)> done) override
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            done({std::nullopt, file.errorString()});
            return;
        }
        if (file.size() > maxBytes) {
            done({std::nullopt, {}, true});
            return;
        }
        done({file.readAll(), {}});
    }

private:
    QString m_path;
    FileWrites m_writes;
};
OneFileDialogs* dialogs = nullptr;

struct Fixture {
    std::shared_ptr<const Catalog> catalog;
    QString folder;        // the heavy user, never written by the benchmarks
    QString restoreFolder; // where the restores land
    std::unique_ptr<AppState> state;
};
Fixture* fixture = nullptr;

std::unique_ptr<AppState> loadState(const QString& folder)
{
    auto state = std::make_unique<AppState>(fixture->catalog, *FileStore::openAt(folder));
    state->load();
    return state;
}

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
// writing thread, and the outcome told. The making, on the state's writing thread, is the
// counter "madeMs"; the file's write, on the dialog's, is "writtenMs".
void backUp(AppState& loaded, benchmark::State& state)
{
    bool saved = false;
    QElapsedTimer clock;
    clock.start();
    ExportService::saveBackup(loaded, [&saved](SaveOutcome outcome) { saved = outcome.saved; });
    const qint64 called = clock.nsecsElapsed();
    loaded.waitForSaves(); // until the file is made and handed back
    const qint64 made = clock.nsecsElapsed();
    QCoreApplication::sendPostedEvents(); // hands it to the dialog's writing thread
    const qint64 handedOver = clock.nsecsElapsed() - made;
    dialogs->waitForWrites();
    const qint64 written = clock.nsecsElapsed();
    QCoreApplication::sendPostedEvents(); // tells the outcome
    const qint64 told = clock.nsecsElapsed() - written;
    if (!saved)
        state.SkipWithError("the backup was not saved");
    state.SetIterationTime(double(called + handedOver + told) / 1e9);
    state.counters["madeMs"] = benchmark::Counter(double(made - called) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["writtenMs"] =
        benchmark::Counter(double(written - made - handedOver) / 1e6, benchmark::Counter::kAvgIterations);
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
BENCHMARK(BackupToFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// A backup straight after loading, before any of the diary's text was made.
void BackupRightAfterLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<AppState> loaded = loadState(fixture->folder);
        backUp(*loaded, state);
    }
}
BENCHMARK(BackupRightAfterLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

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

void RestoreFromFile(benchmark::State& state)
{
    const std::unique_ptr<AppState> target = loadState(fixture->restoreFolder);
    for (auto _ : state) {
        StoreResult result = StoreResult::failure(QStringLiteral("nothing was picked"));
        ExportService::pickBackup([&](ExportService::BackupPick pick) {
            if (!pick.backup)
                return;
            if (const std::optional<QString> problem = AppState::validateBackup(*pick.backup)) {
                result = StoreResult::failure(*problem);
                return;
            }
            result = target->importAll(*pick.backup);
        });
        if (!result.ok)
            state.SkipWithError(qPrintable(result.error));
    }
}
BENCHMARK(RestoreFromFile)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
    fx.catalog = std::make_shared<const Catalog>(Catalog::load());
    writeHeavyUser(fx.folder, fx.catalog, lastDay, years);
    QDir().mkpath(fx.restoreFolder);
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
               "Backup right after loading, no diary text kept yet, on the event loop / loading the same documents");
    printRatio(reporter, "BackupToFileOnTheLoop", "LoadDocuments",
               "Backup made whole on the event loop / loading the same documents");
    printRatio(reporter, "BackupRightAfterLoadOnTheLoop", "LoadDocuments",
               "Backup right after loading made whole on the event loop / loading the same documents");
    printRatio(reporter, "RestoreFromFile", "LoadDocuments",
               "Restore picked, decoded, validated, imported and reloaded / loading the same documents");
    FileDialogs::install(nullptr);
    fixture = nullptr;
    return 0;
}

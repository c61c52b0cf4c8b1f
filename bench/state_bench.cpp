// The state over a heavy user (five years of daily use, or --years=N), side by side with bare
// baselines: loading the five documents against QJsonDocument::fromJson of the same
// files (and, for the diary, the check of its text, its records read in place and its
// records read through a tree, each against the same baseline), the food search against
// a plain case-insensitive scan of every name, an uncached day total against a cached
// one; the save after one added entry (on the event loop, whole, as it once was) against
// writing a file of its size; and the peak memory of the state loaded as start-up loads it
// (from a copy of the folder that keeps the diary's day note valid) and after its first save.
// Prints the ratios at its end.
//
// The heavy user is written by a child run of this program, so that the generator's
// own memory never counts in the peak measured here.
#include "core/json_checker.h"
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/diary_day_index.h"
#include "data/app_state/document_names.h"
#include "data/app_state/state_documents.h"
#include "data/app_state/state_loader.h"
#include "data/catalog/catalog.h"
#include "data/store/copying_file_ops.h"
#include "support/fastest_run_reporter.h"
#include "support/heavy_user.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace {

const QStringList documents{"profile", "diary", "logs", "library", "checkins"};
const QStringList typicalQueries{"banana", "chicken breast", "egg", "milk", "greek yogurt", "rice", "apple", "cheddar"};
const QDate lastDay(2025, 3, 5);

struct Fixture {
    std::shared_ptr<const Catalog> catalog;
    QString folder;      // the heavy user, never written by the benchmarks
    QString flushFolder; // a copy the flush benchmark writes into
    QString copyFolder;  // another, written with the ".bak" copied byte for byte
    std::unique_ptr<AppState> state;
    std::unique_ptr<AppState> copyingState; // its ".bak" never a hard link
};
Fixture* fixture = nullptr;

// Peak resident memory of this process so far, in MiB, or a negative number where unknown.
double peakRssMiB()
{
#if defined(__unix__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#else
    return -1;
#endif
}

std::unique_ptr<AppState> loadState(const QString& folder, std::shared_ptr<FileOps> ops = FileOps::system())
{
    auto state = std::make_unique<AppState>(fixture->catalog, *FileStore::openAt(folder, nullptr, std::move(ops)));
    state->load();
    return state;
}

qint64 documentBytes(const QString& folder, const QStringList& names)
{
    qint64 total = 0;
    for (const QString& name : names)
        total += QFileInfo(folder + QLatin1Char('/') + name + QStringLiteral(".json")).size();
    return total;
}

void LoadBaselineQJsonDocument(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& name : documents) {
            QFile file(fixture->folder + QLatin1Char('/') + name + QStringLiteral(".json"));
            file.open(QIODevice::ReadOnly);
            QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
            benchmark::DoNotOptimize(doc);
        }
    }
}
BENCHMARK(LoadBaselineQJsonDocument)->Unit(benchmark::kMillisecond)->Repetitions(5);

void LoadState(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<AppState> loaded = loadState(fixture->folder);
        benchmark::DoNotOptimize(loaded->entries.size());
    }
}
BENCHMARK(LoadState)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Where the load's time goes, on the largest document: the check of its text alone, the
// records read in place after it, and the records read from a tree as they once were.
QByteArray diaryBytes()
{
    QFile file(fixture->folder + QStringLiteral("/diary.json"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void DiaryCheckOnly(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::Document::parse(bytes));
}
BENCHMARK(DiaryCheckOnly)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same check in one pass on this thread, as a text that cannot be cut is checked.
void DiaryCheckInOnePass(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        json::ContainerEnds ends;
        json::Value root;
        json::ParseError error;
        benchmark::DoNotOptimize(json::checkTextInOnePass(bytes.constData(), bytes.constData() + bytes.size(),
                                                          json::Document::defaultMaxDepth, ends, root, error));
    }
}
BENCHMARK(DiaryCheckInOnePass)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DiaryReadInPlace(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        StateData data;
        StateDocuments::read(DocumentName::diary, json::Document::parse(bytes)->root(), data);
        benchmark::DoNotOptimize(data.entries.size());
    }
}
BENCHMARK(DiaryReadInPlace)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Start-up's two steps: the check and the entries of the last two days, which the first
// frame waits for; then the rest, which it does not.
QString recentDaysFrom()
{
    return Day::addDays(Day::key(QDate::currentDate()), -1);
}

void DiaryRecentDaysFirst(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        StateDocuments::DiaryInTwoSteps read(*json::Document::parse(bytes), recentDaysFrom());
        benchmark::DoNotOptimize(read.recent().size());
    }
}
BENCHMARK(DiaryRecentDaysFirst)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The first step as start-up takes it: from the text before it is checked.
void DiaryRecentDaysSkimmed(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        const auto read = StateDocuments::DiaryInTwoSteps::skimmed(bytes, recentDaysFrom());
        benchmark::DoNotOptimize(read->recent().size());
    }
}
BENCHMARK(DiaryRecentDaysSkimmed)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DiaryRestAfterSkimmedDays(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        state.PauseTiming();
        const auto read = StateDocuments::DiaryInTwoSteps::skimmed(bytes, recentDaysFrom());
        state.ResumeTiming();
        benchmark::DoNotOptimize(read->whole().entries.size());
    }
}
BENCHMARK(DiaryRestAfterSkimmedDays)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DiaryRestAfterRecentDays(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        state.PauseTiming();
        StateDocuments::DiaryInTwoSteps read(*json::Document::parse(bytes), recentDaysFrom());
        state.ResumeTiming();
        benchmark::DoNotOptimize(read.whole().entries.size());
    }
}
BENCHMARK(DiaryRestAfterRecentDays)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DiaryReadThroughTree(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state) {
        StateData data;
        StateDocuments::read(DocumentName::diary, Json::parse(bytes.constData(), bytes.constData() + bytes.size()),
                             data);
        benchmark::DoNotOptimize(data.entries.size());
    }
}
BENCHMARK(DiaryReadThroughTree)->Unit(benchmark::kMillisecond)->Repetitions(5);

void DiaryBaselineQJsonDocument(benchmark::State& state)
{
    const QByteArray bytes = diaryBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(DiaryBaselineQJsonDocument)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The save after one added entry: the part on the event loop alone (the documents taken
// from the fields and handed to the writing thread), the whole save until it is on the
// disk, the save as it once was (both documents built as trees, encoded and written on
// the event loop), and the bare write of a file of the same size (written, synced, renamed).
Shared<DiaryEntry> oneEntry()
{
    AppState& app = *fixture->state;
    const Catalog::FoodPtr food = fixture->catalog->foods().first();
    return app.makeFoodEntry(*food, FoodUnit::gramUnit(), MealType::lunch, app.today(), 120);
}

void SaveOnEventLoopAfterOneEntry(benchmark::State& state)
{
    AppState& app = *fixture->state;
    app.flush(); // the diary's text made once, as the idle slices after start-up do
    for (auto _ : state) {
        app.addEntry(oneEntry());
        app.saveInBackground();
        state.PauseTiming();
        app.waitForSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveOnEventLoopAfterOneEntry)->Unit(benchmark::kMillisecond)->Repetitions(5);

void flushAfterOneEntry(benchmark::State& state, AppState& app, const QString& folder)
{
    app.flush();
    for (auto _ : state) {
        app.addEntry(oneEntry());
        app.flush();
    }
    state.counters["bytes"] = double(documentBytes(folder, {"profile", "diary"}));
}

void FlushAfterOneEntry(benchmark::State& state)
{
    flushAfterOneEntry(state, *fixture->state, fixture->flushFolder);
}
BENCHMARK(FlushAfterOneEntry)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same with the ".bak" made as on a file system without hard links: the old file read
// and written again.
void FlushAfterOneEntryCopyingTheBak(benchmark::State& state)
{
    flushAfterOneEntry(state, *fixture->copyingState, fixture->copyFolder);
}
BENCHMARK(FlushAfterOneEntryCopyingTheBak)->Unit(benchmark::kMillisecond)->Repetitions(5);

void SaveThroughTreeAfterOneEntry(benchmark::State& state)
{
    AppState& app = *fixture->state;
    for (auto _ : state) {
        app.addEntry(oneEntry());
        for (const QString& name : {DocumentName::profile, DocumentName::diary})
            app.store().write(name, app.documentJson(name));
        app.discardPendingSaves();
    }
}
BENCHMARK(SaveThroughTreeAfterOneEntry)->Unit(benchmark::kMillisecond)->Repetitions(5);

void WriteBaselineFileOfTheSaveSize(benchmark::State& state)
{
    const QByteArray bytes(qsizetype(documentBytes(fixture->flushFolder, {"profile", "diary"})), 'x');
    const QString file = fixture->flushFolder + QStringLiteral("/baseline.bin");
    const std::shared_ptr<FileOps> ops = FileOps::system();
    QString error;
    for (auto _ : state) {
        ops->writeDurably(file + QStringLiteral(".tmp"), bytes, &error);
        ops->renameReplacing(file + QStringLiteral(".tmp"), file, &error);
        ops->syncFolder(fixture->flushFolder);
    }
}
BENCHMARK(WriteBaselineFileOfTheSaveSize)->Unit(benchmark::kMillisecond)->Repetitions(5);

void SearchBaselineSubstringScan(benchmark::State& state)
{
    const AppState& app = *fixture->state;
    for (auto _ : state) {
        int found = 0;
        for (const QString& query : typicalQueries) {
            for (const Shared<Food>& food : app.customFoods)
                found += food->name.contains(query, Qt::CaseInsensitive);
            for (const Catalog::FoodPtr& food : fixture->catalog->foods())
                found += food->name.contains(query, Qt::CaseInsensitive);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(SearchBaselineSubstringScan)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void SearchFoods(benchmark::State& state)
{
    const AppState& app = *fixture->state;
    for (auto _ : state) {
        for (const QString& query : typicalQueries) {
            auto found = app.searchFoods(query);
            benchmark::DoNotOptimize(found);
        }
    }
}
BENCHMARK(SearchFoods)->Unit(benchmark::kMicrosecond)->Repetitions(5);

const QString& benchDay()
{
    static const QString day = Day::key(lastDay.addDays(-400));
    return day;
}

void DayNutrientsCached(benchmark::State& state)
{
    AppState& app = *fixture->state;
    app.dayNutrients(benchDay());
    for (auto _ : state) {
        Nutrients total = app.dayNutrients(benchDay());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(DayNutrientsCached)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void DayNutrientsUncached(benchmark::State& state)
{
    AppState& app = *fixture->state;
    for (auto _ : state) {
        app.entriesByDay.remove(benchDay());
        app.nutrientsByDay.remove(benchDay());
        Nutrients total = app.dayNutrients(benchDay());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(DayNutrientsUncached)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The documents and the diary's day note, with their modification times, as `cp -a` copies
// them: the note holds for the copy as it held for the folder written.
bool copyDocuments(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QStringList files;
    for (const QString& name : documents)
        files.append(QLatin1Char('/') + name + QStringLiteral(".json"));
    files.append(QStringLiteral("/diary.json") + QLatin1String(DiaryDayIndex::besideSuffix));
    for (const QString& file : files) {
        if (!QFile::copy(from + file, to + file))
            return false;
        QFile copy(to + file);
        if (!copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(QFileInfo(from + file).lastModified(), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// The state loaded as start-up loads it: the diary's recent days first (through its day note),
// then the rest, taken in after the first frame.
std::unique_ptr<AppState> loadAsStartUp(const QString& folder)
{
    const QDateTime at(lastDay, QTime(9, 30));
    auto state = std::make_unique<AppState>(fixture->catalog, *FileStore::openAt(folder));
    state->clock = [at] { return at; };
    StateLoader reading(state->store(), StateLoader::stampFor(at), Day::key(at.addDays(-1)));
    state->load(reading);
    state->completeLoad();
    return state;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString writeFlag = QStringLiteral("--write-heavy-user=");
    const int years = yearsAsked(app.arguments());
    for (const QString& arg : app.arguments()) {
        if (arg.startsWith(writeFlag)) {
            const HeavyUserSize size = writeHeavyUser(arg.mid(writeFlag.size()),
                                                      std::make_shared<const Catalog>(Catalog::load()), lastDay, years);
            std::printf("heavy user: %d days, %d diary entries, %d weights, %d water, %d exercise, %d check-ins\n",
                        size.days, size.entries, size.weights, size.water, size.exercise, size.checkIns);
            return 0;
        }
    }

    QTemporaryDir tmp;
    Fixture fx;
    fixture = &fx;
    fx.folder = tmp.path() + QStringLiteral("/heavy");
    fx.flushFolder = tmp.path() + QStringLiteral("/flush");
    fx.copyFolder = tmp.path() + QStringLiteral("/copy");
    std::fflush(stdout);
    if (QProcess::execute(app.applicationFilePath(),
                          {writeFlag + fx.folder, QStringLiteral("--years=") + QString::number(years)}) != 0 ||
        !copyDocuments(fx.folder, fx.flushFolder) || !copyDocuments(fx.folder, fx.copyFolder)) {
        std::fprintf(stderr, "cannot write the heavy user\n");
        return 1;
    }
    for (const QString& name : documents)
        std::printf("  %s.json: %lld bytes\n", qPrintable(name), documentBytes(fx.folder, {name}));

    fx.catalog = std::make_shared<const Catalog>(Catalog::load());
    const double catalogRss = peakRssMiB();
    fx.state = loadAsStartUp(fx.flushFolder);
    const double loadedRss = peakRssMiB();
    fx.state->markDirty(DocumentName::diary);
    fx.state->flush(); // from here on the diary's text is kept for the saves
    const double savedRss = peakRssMiB();
    fx.copyingState = loadState(fx.copyFolder, copyingFileOps());
    fx.copyingState->markDirty(DocumentName::diary);
    fx.copyingState->flush();

    benchmark::Initialize(&argc, argv);
    FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ran = [&](const char* a, const char* b) { return reporter.fastest(a) > 0 && reporter.fastest(b) > 0; };
    std::printf("\n");
    if (ran("LoadState", "LoadBaselineQJsonDocument"))
        std::printf(
            "Load of the five documents / QJsonDocument::fromJson of the same files: %.2fx (%.1f ms vs %.1f ms)\n",
            reporter.ratio("LoadState", "LoadBaselineQJsonDocument"), reporter.fastest("LoadState"),
            reporter.fastest("LoadBaselineQJsonDocument"));
    for (const char* part :
         {"DiaryCheckOnly", "DiaryCheckInOnePass", "DiaryRecentDaysFirst", "DiaryRecentDaysSkimmed",
          "DiaryRestAfterRecentDays", "DiaryRestAfterSkimmedDays", "DiaryReadInPlace", "DiaryReadThroughTree"}) {
        if (ran(part, "DiaryBaselineQJsonDocument"))
            std::printf("%s / QJsonDocument::fromJson of diary.json: %.2fx (%.1f ms vs %.1f ms)\n", part,
                        reporter.ratio(part, "DiaryBaselineQJsonDocument"), reporter.fastest(part),
                        reporter.fastest("DiaryBaselineQJsonDocument"));
    }
    if (reporter.fastest("FlushAfterOneEntry") > 0)
        std::printf("Save after one added entry: %.2f ms on the event loop, %.2f ms until on the disk, %.2f ms "
                    "through trees on the event loop; %lld bytes written (profile + diary)\n",
                    reporter.fastest("SaveOnEventLoopAfterOneEntry"), reporter.fastest("FlushAfterOneEntry"),
                    reporter.fastest("SaveThroughTreeAfterOneEntry"),
                    documentBytes(fx.flushFolder, {"profile", "diary"}));
    for (const char* save : {"FlushAfterOneEntry", "FlushAfterOneEntryCopyingTheBak"}) {
        if (ran(save, "WriteBaselineFileOfTheSaveSize"))
            std::printf("Whole save%s / writing a file of its size: %.2fx (%.1f ms vs %.1f ms)\n",
                        std::string_view(save) == "FlushAfterOneEntry" ? "" : " (the .bak copied)",
                        reporter.ratio(save, "WriteBaselineFileOfTheSaveSize"), reporter.fastest(save),
                        reporter.fastest("WriteBaselineFileOfTheSaveSize"));
    }
    printRatio(reporter, "SearchFoods", "SearchBaselineSubstringScan",
               "searchFoods / substring scan of every name, all typical queries");
    printRatio(reporter, "DayNutrientsUncached", "DayNutrientsCached", "dayNutrients uncached / cached");
    if (catalogRss >= 0)
        std::printf("Peak RSS: %.1f MiB with the catalog, %.1f MiB with the heavy user loaded as start-up loads "
                    "it (two steps, through the diary's day note) (+%.1f MiB), %.1f MiB after its first save "
                    "(+%.1f MiB); after the first save / loaded: %.2fx\n",
                    catalogRss, loadedRss, loadedRss - catalogRss, savedRss, savedRss - loadedRss,
                    savedRss / loadedRss);
    fixture = nullptr;
    return 0;
}

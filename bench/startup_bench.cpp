// Start-up of the real application, from process start to the first painted frame of
// its main window, on the offscreen platform: with an empty data folder (the first-run
// onboarding), with a heavy user's data of one, five, ten and twenty years of daily use (one
// year parts the cost of Home from that of the years behind it), the twenty years as a copy
// that did not keep the files' times and as one without the diary's day note, and a bare
// Qt Widgets program that opens one window with the same fonts and nothing else (this
// program itself, run with --bare-window). Each run also gives the total wall time of
// the process, quit included. The kinds run interleaved, in rotating order, so that a
// busy machine slows all alike; the medians and the ratios close the table.
//
//   startup_bench [--runs=N]   N measured runs of each (default 9), after one warm-up of each
//   startup_bench --prepare=DIR
//                              writes the data homes of the heavy users under DIR and stops, so
//                              that one start can be profiled on its own (perf, callgrind):
//                              XDG_DATA_HOME=DIR/heavy5-home XDG_CONFIG_HOME=DIR/heavy5-home/config
//                              QT_QPA_PLATFORM=offscreen TANDELO_EXIT_AFTER_FIRST_FRAME=1 tandelo
//
// The application reports its first frame itself (TANDELO_EXIT_AFTER_FIRST_FRAME=1,
// see src/app/first_frame_probe.h); XDG_DATA_HOME points it at the prepared folder, and
// XDG_CONFIG_HOME at one without settings, so that every run opens at the default place.
#include "app/first_frame_probe.h"
#include "data/app_state/diary_day_index.h"
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "support/heavy_user.h"
#include "ui/common/text_icon/shipped_fonts.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct Run {
    double firstFrameMs = 0;
    double totalMs = 0;
};

struct Series {
    const char* name;
    QString dataHome; // XDG_DATA_HOME of the runs
    std::function<void(const Series&)> beforeEachRun;
    QStringList arguments; // --bare-window runs this program instead of the application
    std::vector<Run> runs;
};

const QString bareWindowFlag = QStringLiteral("--bare-window");

// The baseline: what any Qt Widgets program pays to show one window with these fonts.
int bareWindow(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    addShippedFonts();
    QLabel window(QStringLiteral("Tandelo"));
    window.resize(1200, 800);
    exitAfterFirstFrameIfAsked(window, sinceStart);
    window.show();
    return app.exec();
}

// The data folder the application uses under `dataHome`, asked of the store itself so
// that the benchmark follows wherever the application keeps its documents.
QString dataFolderUnder(const QString& dataHome)
{
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    QString error;
    const std::optional<FileStore> store = FileStore::open(&error);
    qunsetenv("XDG_DATA_HOME");
    if (!store) {
        std::fprintf(stderr, "cannot open the data folder: %s\n", qPrintable(error));
        std::exit(1);
    }
    return store->dir();
}

qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();)
        total += it.nextFileInfo().size();
    return total;
}

std::optional<Run> startApp(const QString& dataHome, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TANDELO_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProgram(arguments.isEmpty() ? QStringLiteral(TANDELO_APP_PATH) : QCoreApplication::applicationFilePath());
    app.setArguments(arguments);

    QElapsedTimer wall;
    wall.start();
    app.start();
    const bool finished = app.waitForFinished(120000);
    const double totalMs = double(wall.nsecsElapsed()) / 1e6;
    if (!finished) {
        app.kill();
        app.waitForFinished();
    }

    static const QRegularExpression line(QStringLiteral("^first frame: ([0-9.]+) ms$"),
                                         QRegularExpression::MultilineOption);
    const QString out = QString::fromLocal8Bit(app.readAllStandardOutput());
    const QRegularExpressionMatch match = line.match(out);
    if (!finished || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0 || !match.hasMatch()) {
        std::fprintf(stderr, "the application did not report its first frame (exit code %d)\n%s%s", app.exitCode(),
                     qPrintable(out), app.readAllStandardError().constData());
        return std::nullopt;
    }
    return Run{match.captured(1).toDouble(), totalMs};
}

// Every run a true first run, whatever the one before wrote.
void wipe(const Series& series)
{
    QDir(series.dataHome).removeRecursively();
}

// The diary's file as a copy leaves it that kept its bytes but not its time, or the day note
// beside it: each run again, since a start writes the note anew.
QString diaryFileUnder(const QString& dataHome)
{
    return dataFolderUnder(dataHome) + QStringLiteral("/diary.json");
}
void takeTheDiarysTime(const Series& series)
{
    const QString path = diaryFileUnder(series.dataHome);
    QFile diary(path);
    if (!diary.open(QIODevice::ReadWrite) ||
        !diary.setFileTime(QFileInfo(path).lastModified().addSecs(-60), QFileDevice::FileModificationTime)) {
        std::fprintf(stderr, "cannot set the time of %s\n", qPrintable(path));
        std::exit(1);
    }
}
void dropTheDayNote(const Series& series)
{
    QFile::remove(DiaryDayIndex::fileBeside(diaryFileUnder(series.dataHome)));
}

void copyFolder(const QString& from, const QString& to)
{
    for (QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString copy = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(file));
            std::exit(1);
        }
    }
}

bool runOnce(Series& series, bool keep)
{
    if (series.beforeEachRun)
        series.beforeEachRun(series);
    const std::optional<Run> run = startApp(series.dataHome, series.arguments);
    if (run && keep)
        series.runs.push_back(*run);
    return run.has_value();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianOf(const Series& series, double Run::*field)
{
    std::vector<double> values;
    for (const Run& run : series.runs)
        values.push_back(run.*field);
    return median(values);
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (bareWindowFlag == QLatin1String(argv[i]))
            return bareWindow(argc, argv);
    }
    QCoreApplication app(argc, argv);
    // The application's own names: they place its data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tandelo"));

    int runs = 9;
    std::optional<QString> prepareOnly;
    const QString runsFlag = QStringLiteral("--runs=");
    const QString prepareFlag = QStringLiteral("--prepare=");
    for (const QString& arg : app.arguments()) {
        if (arg.startsWith(runsFlag))
            runs = std::max(1, arg.mid(runsFlag.size()).toInt());
        if (arg.startsWith(prepareFlag))
            prepareOnly = QDir(arg.mid(prepareFlag.size())).absolutePath();
    }

    QTemporaryDir tmp;
    const QString home = prepareOnly.value_or(tmp.path());
    std::vector<Series> kinds{
        {"bare window", home + QStringLiteral("/bare-home"), wipe, {bareWindowFlag}, {}},
        {"first run", home + QStringLiteral("/empty-home"), wipe, {}, {}},
        {"1 year", home + QStringLiteral("/heavy1-home"), {}, {}, {}},
        {"5 years", home + QStringLiteral("/heavy5-home"), {}, {}, {}},
        {"10 years", home + QStringLiteral("/heavy10-home"), {}, {}, {}},
        {"20 years", home + QStringLiteral("/heavy20-home"), {}, {}, {}},
        {"20 years copied without file times",
         home + QStringLiteral("/heavy20-copied-home"),
         takeTheDiarysTime,
         {},
         {}},
        {"20 years without the day note", home + QStringLiteral("/heavy20-unnoted-home"), dropTheDayNote, {}, {}},
    };
    const std::shared_ptr<const Catalog> catalog = std::make_shared<const Catalog>(Catalog::load());
    for (const auto& [index, years] : {std::pair{2, 1}, std::pair{3, 5}, std::pair{4, 10}, std::pair{5, 20}}) {
        // Today is the heavy user's last day, so the first screen shows a full day.
        const QString folder = dataFolderUnder(kinds[size_t(index)].dataHome);
        const HeavyUserSize size = writeHeavyUser(folder, catalog, QDate::currentDate(), years);
        std::printf("heavy user of %d year(s): %d days, %d diary entries, %d weights, %d water, %d exercise, "
                    "%d check-ins; %.1f MB\n",
                    years, size.days, size.entries, size.weights, size.water, size.exercise, size.checkIns,
                    double(folderBytes(folder)) / 1e6);
    }
    for (const Series& copy : {kinds[6], kinds[7]}) {
        QDir(copy.dataHome).removeRecursively();
        copyFolder(kinds[5].dataHome, copy.dataHome);
    }
    if (prepareOnly)
        return 0;
    std::printf("application: %s (QT_QPA_PLATFORM=offscreen), %d runs of each after one warm-up\n\n", TANDELO_APP_PATH,
                runs);
    std::fflush(stdout);

    // The warm-ups fill the disk cache and the font caches for all.
    for (Series& kind : kinds) {
        if (!runOnce(kind, false))
            return 1;
    }

    std::printf("%4s", "run");
    for (const Series& kind : kinds)
        std::printf("  %12s frame %9s total", kind.name, "");
    std::printf("\n");
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (!runOnce(kinds[(k + size_t(i)) % kinds.size()], true))
                return 1;
        }
        std::printf("%4d", i + 1);
        for (const Series& kind : kinds)
            std::printf("  %15.1f ms %12.1f ms", kind.runs.back().firstFrameMs, kind.runs.back().totalMs);
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("%4s", "med");
    for (const Series& kind : kinds)
        std::printf("  %15.1f ms %12.1f ms", medianOf(kind, &Run::firstFrameMs), medianOf(kind, &Run::totalMs));
    std::printf("\n\n");
    const Series& first = kinds[1];
    const auto ratio = [](const Series& a, const Series& b, double Run::*field) {
        return medianOf(a, field) / medianOf(b, field);
    };
    for (auto heavy = kinds.begin() + 2; heavy != kinds.end(); ++heavy) {
        std::printf("First painted frame, %s / first run: %.2fx (%.1f ms vs %.1f ms)\n", heavy->name,
                    ratio(*heavy, first, &Run::firstFrameMs), medianOf(*heavy, &Run::firstFrameMs),
                    medianOf(first, &Run::firstFrameMs));
        std::printf("Process wall time, %s / first run: %.2fx (%.1f ms vs %.1f ms)\n", heavy->name,
                    ratio(*heavy, first, &Run::totalMs), medianOf(*heavy, &Run::totalMs),
                    medianOf(first, &Run::totalMs));
    }
    std::printf("First painted frame, first run / bare window: %.2fx (%.1f ms vs %.1f ms)\n",
                ratio(first, kinds[0], &Run::firstFrameMs), medianOf(first, &Run::firstFrameMs),
                medianOf(kinds[0], &Run::firstFrameMs));
    return 0;
}

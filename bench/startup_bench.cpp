// Start-up of the real application, from process start to the first painted frame of
// its main window, with a heavy user's data (five years of daily use) against an empty
// data folder (the first-run onboarding), on the offscreen platform. Each run also
// gives the total wall time of the process, quit included. The two kinds run
// interleaved, in alternating order, so that a busy machine slows both alike; the
// medians and the ratios heavy / empty close the table.
//
//   startup_bench [--runs=N]   N measured runs of each (default 9), after one warm-up of each
//
// The application reports its first frame itself (TANDELO_EXIT_AFTER_FIRST_FRAME=1,
// see src/app/first_frame_probe.h); XDG_DATA_HOME points it at the prepared folder.
#include "data/catalog/catalog.h"
#include "data/store/file_store.h"
#include "support/heavy_user.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Run {
    double firstFrameMs = 0;
    double totalMs = 0;
};

struct Series {
    QString dataHome; // XDG_DATA_HOME of the runs
    bool wipeBeforeEachRun;
    std::vector<Run> runs;
};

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

std::optional<Run> startApp(const QString& dataHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TANDELO_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(TANDELO_APP_PATH));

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

bool runOnce(Series& series, bool keep)
{
    if (series.wipeBeforeEachRun) // every run a true first run, whatever the one before wrote
        QDir(series.dataHome).removeRecursively();
    const std::optional<Run> run = startApp(series.dataHome);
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
    QCoreApplication app(argc, argv);
    // The application's own names: they place its data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Tandelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tandelo"));

    int runs = 9;
    const QString runsFlag = QStringLiteral("--runs=");
    for (const QString& arg : app.arguments()) {
        if (arg.startsWith(runsFlag))
            runs = std::max(1, arg.mid(runsFlag.size()).toInt());
    }

    QTemporaryDir tmp;
    Series heavy{tmp.path() + QStringLiteral("/heavy-home"), false, {}};
    Series empty{tmp.path() + QStringLiteral("/empty-home"), true, {}};

    // Today is the heavy user's last day, so the first screen shows a full day.
    const QString heavyFolder = dataFolderUnder(heavy.dataHome);
    const HeavyUserSize size =
        writeHeavyUser(heavyFolder, std::make_shared<const Catalog>(Catalog::load()), QDate::currentDate());
    std::printf("heavy user: %d days, %d diary entries, %d weights, %d water, %d exercise, %d check-ins; %.1f MB\n",
                size.days, size.entries, size.weights, size.water, size.exercise, size.checkIns,
                double(folderBytes(heavyFolder)) / 1e6);
    std::printf("application: %s (QT_QPA_PLATFORM=offscreen), %d runs of each after one warm-up\n\n", TANDELO_APP_PATH,
                runs);
    std::fflush(stdout);

    // The warm-ups fill the disk cache and the font caches for both.
    if (!runOnce(heavy, false) || !runOnce(empty, false))
        return 1;

    std::printf("%4s  %18s %12s  %18s %12s\n", "run", "heavy first frame", "heavy total", "empty first frame",
                "empty total");
    for (int i = 0; i < runs; ++i) {
        Series& first = i % 2 ? empty : heavy;
        Series& second = i % 2 ? heavy : empty;
        if (!runOnce(first, true) || !runOnce(second, true))
            return 1;
        const Run& h = heavy.runs.back();
        const Run& e = empty.runs.back();
        std::printf("%4d  %15.1f ms %9.1f ms  %15.1f ms %9.1f ms\n", i + 1, h.firstFrameMs, h.totalMs, e.firstFrameMs,
                    e.totalMs);
        std::fflush(stdout);
    }

    const double heavyFrame = medianOf(heavy, &Run::firstFrameMs);
    const double emptyFrame = medianOf(empty, &Run::firstFrameMs);
    const double heavyTotal = medianOf(heavy, &Run::totalMs);
    const double emptyTotal = medianOf(empty, &Run::totalMs);
    std::printf("%4s  %15.1f ms %9.1f ms  %15.1f ms %9.1f ms\n\n", "med", heavyFrame, heavyTotal, emptyFrame,
                emptyTotal);
    std::printf("First painted frame, heavy / empty: %.2fx (%.1f ms vs %.1f ms)\n", heavyFrame / emptyFrame, heavyFrame,
                emptyFrame);
    std::printf("Process wall time, heavy / empty: %.2fx (%.1f ms vs %.1f ms)\n", heavyTotal / emptyTotal, heavyTotal,
                emptyTotal);
    return 0;
}

// Kills a process that keeps saving (SIGKILL, at random moments) and checks after every
// kill that each of the five documents still loads, through a fresh state's load, and
// holds one whole step that was flushed, at least the last one recorded as complete.
#include "data/app_state/app_state.h"
#include "data/app_state/state_documents.h"
#include "helpers/crash_history.h"
#include "support/test_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#ifndef _WIN32
namespace {

constexpr int kills = 40;
// Only a bound against a writer that hangs: the writer completes a step in milliseconds.
constexpr int progressBoundMs = 30000;

unsigned crashSeed()
{
    bool ok = false;
    const unsigned fixed = qEnvironmentVariable("TANDELO_CRASH_SEED").toUInt(&ok);
    return ok ? fixed : std::random_device{}();
}

int markerIn(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? CrashHistory::markerStep(f.readAll()) : 0;
}

// The step each document holds as a fresh state loads the folder; a document whose
// content is no single step's fails the test and counts as -1.
QList<int> loadedSteps(const QString& folder, const QString& context)
{
    std::optional<FileStore> store = FileStore::openAt(folder);
    AppState state(nullptr, *store);
    state.load();
    QList<int> steps;
    for (const QString& name : StateDocuments::names) {
        try {
            steps.append(CrashHistory::stepIn(name, state));
        } catch (const CrashHistory::Mismatch& e) {
            ADD_FAILURE() << context.toStdString() << ", " << name.toStdString() << ": " << e.what();
            steps.append(-1);
        }
    }
    return steps;
}

class Writer {
public:
    Writer(const QString& dataDir, const QString& markerPath)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(testHelperPath(QStringLiteral("crash_writer")), {dataDir, markerPath});
    }
    bool started() { return process_.waitForStarted(progressBoundMs); }
    // Waits up to `ms`; true when the writer ended by itself meanwhile.
    bool endedWithin(int ms) { return process_.waitForFinished(ms); }
    // SIGKILL on Posix; true when it was the kill that ended the writer.
    bool kill()
    {
        process_.kill();
        process_.waitForFinished(progressBoundMs);
        return process_.exitStatus() == QProcess::CrashExit;
    }
    int exitCode() const { return process_.exitCode(); }

private:
    QProcess process_;
};

} // namespace

TEST(SaveCrash, EveryDocumentHoldsAFlushedStepAfterEachKill)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dataDir = tmp.path() + QStringLiteral("/data");
    const QString markerPath = tmp.path() + QStringLiteral("/flushed");
    const unsigned seed = crashSeed();
    std::cout << "crash test seed " << seed << " (repeat with TANDELO_CRASH_SEED=" << seed << ")\n";
    std::mt19937 rng(seed);

    int documentsChecked = 0;
    int backupsChecked = 0;
    int killsWhileStarting = 0;
    int marker = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const QString context = QStringLiteral("kill %1").arg(kill);
        const int before = markerIn(markerPath);
        Writer writer(dataDir, markerPath);
        ASSERT_TRUE(writer.started()) << context.toStdString();
        // A quarter of the kills land anywhere from the start (during the load, say); the
        // others once the writer completed a step, somewhere inside one of the next ones.
        const bool anywhere = kill > 1 && rng() % 4 == 0;
        if (anywhere) {
            ASSERT_FALSE(writer.endedWithin(int(rng() % 150)))
                << context.toStdString() << ": exit " << writer.exitCode();
            ++killsWhileStarting;
        } else {
            QElapsedTimer waited;
            waited.start();
            while (markerIn(markerPath) <= before) {
                ASSERT_FALSE(writer.endedWithin(1)) << context.toStdString() << ": exit " << writer.exitCode();
                ASSERT_LT(waited.elapsed(), progressBoundMs)
                    << context.toStdString() << ": the writer made no progress";
            }
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        }
        ASSERT_TRUE(writer.kill()) << context.toStdString() << ": the writer had ended, exit " << writer.exitCode();

        marker = markerIn(markerPath);
        ASSERT_GE(marker, std::max(before, 1)) << context.toStdString();
        const QList<int> steps = loadedSteps(dataDir, context);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            // Flushed whole: the recorded step, or the next one when the kill came after
            // its flush and before its record.
            EXPECT_TRUE(steps[i] == marker || steps[i] == marker + 1)
                << context.toStdString() << ": " << StateDocuments::names[i].toStdString() << " holds step " << steps[i]
                << ", the last recorded flush is step " << marker;
            ++documentsChecked;
        }

        // Every ".bak" alone must load too, as the version before the last save.
        QTemporaryDir backupsOnly;
        bool anyBackup = false;
        for (const QString& name : StateDocuments::names) {
            const QString bak = dataDir + QLatin1Char('/') + name + QStringLiteral(".json.bak");
            if (QFile::exists(bak))
                anyBackup =
                    QFile::copy(bak, backupsOnly.path() + QLatin1Char('/') + name + QStringLiteral(".json.bak")) ||
                    anyBackup;
        }
        if (anyBackup) {
            const QList<int> backupSteps = loadedSteps(backupsOnly.path(), context + QStringLiteral(" (.bak)"));
            for (qsizetype i = 0; i < backupSteps.size(); ++i) {
                const QString& name = StateDocuments::names[i];
                if (!QFile::exists(backupsOnly.path() + QLatin1Char('/') + name + QStringLiteral(".json.bak")))
                    continue;
                EXPECT_TRUE(backupSteps[i] >= std::max(1, marker - 1) && backupSteps[i] <= marker + 1)
                    << context.toStdString() << ": " << name.toStdString() << ".json.bak holds step " << backupSteps[i]
                    << ", the last recorded flush is step " << marker;
                ++backupsChecked;
            }
        }
        const QStringList aside = QDir(dataDir).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files);
        EXPECT_TRUE(aside.isEmpty()) << context.toStdString()
                                     << ": a document was damaged: " << aside.join(QLatin1Char(' ')).toStdString();
    }
    std::cout << "kills: " << kills << " (" << killsWhileStarting << " at any moment from the start)"
              << ", documents checked: " << documentsChecked << ", backups checked: " << backupsChecked
              << ", steps flushed: " << marker << "\n";
}
#endif

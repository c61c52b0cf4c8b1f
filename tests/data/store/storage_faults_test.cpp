// Storage faults during a save, one document at a time: a write cut short, a full disk,
// a temporary file that cannot be made, a ".bak" that cannot be copied, a rename refused.
// A failed save must leave the previous document loadable, keep the document dirty and
// log it; a failed ".bak" copy must neither stop the save nor damage the older ".bak".
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"
#include "data/store/copying_file_ops.h"
#include "support/failing_file_ops.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/quota_file_ops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <iterator>

namespace {

const QString faultyDoc = DocumentName::logs;
const QString day = QStringLiteral("2025-03-04");

// Forwards the steps on one document's files to the fault of the moment, and every other
// step to the real file system, so that the rest of a flush goes on undisturbed.
struct FaultSwitch : FileOps {
    std::shared_ptr<FileOps> fault;

    FileOps& on(const QString& path)
    {
        const bool ours = path.section(QLatin1Char('/'), -1).startsWith(faultyDoc + QStringLiteral(".json"));
        return fault && ours ? *fault : *FileOps::system();
    }
    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        return on(path).writeDurably(path, bytes, error);
    }
    bool copyReplacing(const QString& from, const QString& to, QString* error) override
    {
        return on(to).copyReplacing(from, to, error);
    }
    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        return on(to).renameReplacing(from, to, error);
    }
    void syncFolder(const QString& folder) override { FileOps::system()->syncFolder(folder); }
};

// The folder and the state one case works on.
struct Scene {
    QTemporaryDir tmp;
    std::shared_ptr<FaultSwitch> ops = std::make_shared<FaultSwitch>();
    QString dir = tmp.path() + QStringLiteral("/data");
    std::unique_ptr<AppState> state;

    Scene()
    {
        state = std::make_unique<AppState>(nullptr, *FileStore::openAt(dir, nullptr, ops));
        state->load();
    }
    QString path(const QString& file) const { return dir + QLatin1Char('/') + file; }
    qint64 size(const QString& file) const { return QFileInfo(path(file)).size(); }
    // The note the faulty document holds as a fresh state loads `folder`.
    static QString noteIn(const QString& folder)
    {
        AppState fresh(nullptr, *FileStore::openAt(folder));
        fresh.load();
        return fresh.notes.value(day);
    }
    // The note of the ".bak" copy alone, loaded the same way.
    QString backupNote() const
    {
        QTemporaryDir alone;
        const QString bak = faultyDoc + QStringLiteral(".json.bak");
        if (!QFile::copy(path(bak), alone.path() + QLatin1Char('/') + bak))
            return QStringLiteral("<no .bak>");
        return noteIn(alone.path());
    }
};

// A note of `n` letters; each version of the document differs in it.
QString note(char letter, int n)
{
    return QString(n, QLatin1Char(letter));
}

// "b x12000" for a whole version, so that failures print short; a note of mixed letters
// (a torn file read back) shows as such.
std::string version(const QString& text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('<')))
        return text.isEmpty() ? "none" : text.toStdString();
    if (text != QString(text.size(), text[0]))
        return "mixed";
    return QStringLiteral("%1 x%2").arg(text[0]).arg(text.size()).toStdString();
}

struct FaultCase {
    const char* name;
    // Arms the fault before the flush; given the scene and the size of the document to be
    // written. Gives what disarms it (or nothing).
    std::function<std::function<void()>(Scene&, qint64 newSize)> arm;
    bool saveFails;
};

std::shared_ptr<FailingFileOps> failing(FailingFileOps::Step step, qsizetype bytes = 0)
{
    auto ops = std::make_shared<FailingFileOps>();
    ops->failAt = step;
    ops->bytesBeforeFailure = bytes;
    return ops;
}

int injected = 0; // faults that fired, over all cases

std::function<void()> use(Scene& s, std::shared_ptr<FileOps> fault, std::function<int()> fired)
{
    s.ops->fault = std::move(fault);
    return [&s, fired = std::move(fired)] {
        injected += fired();
        s.ops->fault.reset();
    };
}

std::function<void()> useFailing(Scene& s, std::shared_ptr<FailingFileOps> fault)
{
    return use(s, fault, [fault] { return fault->failures; });
}

std::function<void()> useQuota(Scene& s, qint64 budget)
{
    auto quota = std::make_shared<QuotaFileOps>(budget);
    return use(s, quota, [quota] { return quota->refusals; });
}

#ifndef _WIN32
// Kept on only during the flush: the limit holds for every file the process writes.
std::function<void()> limitFileSize(Scene& s, qint64 bytes)
{
    Q_UNUSED(s);
    auto limit = std::make_shared<std::optional<FileSizeLimit>>();
    limit->emplace(rlim_t(bytes));
    return [limit] {
        limit->reset();
        ++injected;
    };
}
#endif

const FaultCase cases[] = {
    {"write cut short before the first byte",
     [](Scene& s, qint64) { return useFailing(s, failing(FailingFileOps::Step::write, 0)); }, true},
    {"write cut short after 9 bytes",
     [](Scene& s, qint64) { return useFailing(s, failing(FailingFileOps::Step::write, 9)); }, true},
    {"every byte written, then the flush to the disk fails",
     [](Scene& s, qint64) { return useFailing(s, failing(FailingFileOps::Step::write, 1 << 30)); }, true},
    {"disk full before the temporary file fits",
     [](Scene& s, qint64 newSize) { return useQuota(s, QuotaFileOps::used(s.dir) + newSize / 2); }, true},
    {"a folder squatting on the temporary file's path",
     [](Scene& s, qint64) -> std::function<void()> {
         const QString squat = s.path(faultyDoc + QStringLiteral(".json.tmp"));
         QDir().mkpath(squat + QStringLiteral("/inside"));
         return [squat] {
             QDir(squat).removeRecursively();
             ++injected;
         };
     },
     true},
    {"rename refused", [](Scene& s, qint64) { return useFailing(s, failing(FailingFileOps::Step::rename)); }, true},
    {"the .bak copy refused", [](Scene& s, qint64) { return useFailing(s, failing(FailingFileOps::Step::copy)); },
     false},
    {"disk full when the .bak is copied",
     [](Scene& s, qint64 newSize) { return useQuota(s, QuotaFileOps::used(s.dir) + newSize + 64); }, false},
#ifndef _WIN32
    {"a real file-size limit below the temporary file",
     [](Scene& s, qint64 newSize) { return limitFileSize(s, newSize / 2); }, true},
    {"a real file-size limit that cuts the .bak copy short",
     [](Scene& s, qint64 newSize) {
         // Only a byte copy has bytes to cut: the ".bak" is copied as without hard links.
         s.ops->fault = copyingFileOps();
         const std::function<void()> lift =
             limitFileSize(s, (newSize + s.size(faultyDoc + QStringLiteral(".json"))) / 2);
         return [&s, lift] {
             lift();
             s.ops->fault.reset();
         };
     },
     false},
#endif
};

} // namespace

TEST(StorageFaults, ASaveThatFailsLosesNothingAndIsRetried)
{
    const QString failedLine = QStringLiteral("Save failed for %1: ").arg(faultyDoc);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        AppState& state = *s.state;
        // Two saves: the document file holds the long "b" version, its ".bak" the "a" one.
        state.setNote(day, note('a', 200));
        state.flush();
        state.setNote(day, note('b', 12000));
        state.flush();
        ASSERT_EQ(version(s.backupNote()), "a x200");

        // A shorter version, saved in one flush with another document.
        state.setNote(day, note('c', 6000));
        state.setSteps(day, 4321);
        state.setNote(QStringLiteral("2025-03-05"), QStringLiteral("other"));
        state.updateProfile([](Profile& p) { p.firstName = QStringLiteral("Ana"); });
        const qint64 newSize = qint64(state.documentJson(faultyDoc).dump().size());
        std::optional<LogCapture> log(std::in_place);
        const std::function<void()> disarm = c.arm(s, newSize);
        state.flush();
        disarm();
        const QStringList lines = log->lines();
        log.reset();

        const QStringList failures = lines.filter(QStringLiteral("Save failed for "));
        AppState fresh(nullptr, *FileStore::openAt(s.dir));
        fresh.load();
        EXPECT_EQ(fresh.profile.firstName, "Ana"); // the rest of the flush went on
        if (c.saveFails) {
            EXPECT_EQ(state.dirtyDocuments(), QStringList{faultyDoc});
            ASSERT_EQ(failures.size(), 1) << lines.join('\n').toStdString();
            EXPECT_TRUE(failures[0].startsWith(failedLine)) << failures[0].toStdString();
            EXPECT_GT(failures[0].size(), failedLine.size()) << "no error in: " << failures[0].toStdString();
            EXPECT_EQ(version(fresh.notes.value(day)), "b x12000");
            // Whole, and either the older version or (the copy came before the refused
            // rename) the one that still stands.
            const std::string bak = version(s.backupNote());
            EXPECT_TRUE(bak == "a x200" || bak == "b x12000") << bak;
        } else {
            EXPECT_TRUE(state.dirtyDocuments().isEmpty());
            EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
            EXPECT_EQ(version(fresh.notes.value(day)), "c x6000");
            // The older copy stays whole when the newer could not replace it.
            EXPECT_EQ(version(s.backupNote()), "a x200");
        }

        // The fault is gone: the next flush writes what the state holds by then.
        state.notes.insert(day, note('d', 10));
        state.flush();
        EXPECT_EQ(version(Scene::noteIn(s.dir)), c.saveFails ? "d x10" : "c x6000");
        EXPECT_TRUE(state.dirtyDocuments().isEmpty());
        EXPECT_TRUE(QDir(s.dir).entryList({QStringLiteral("*.tmp")}, QDir::AllEntries).isEmpty())
            << QDir(s.dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
    }
    std::cout << "storage faults injected: " << injected << " over " << std::size(cases) << " cases\n";
}

// One copy of the program at a time owns a data folder: a later start asks the running copy
// to show its window and ends without reading or writing a document, waiting as long as the
// copy is busy; a killed copy's lock, or a lock file left empty or damaged, does not stop the
// next start; one recorded on another computer is taken only once the person says so; a
// copy that could not lock the folder writes nothing until it holds the lock. The channel
// and the waiting of a later start in this process; the rest with the real program.
#include "app/instance_lock.h"
#include "app/second_start.h"
#include "app/show_window_channel.h"

#include "support/program_process.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// A channel name and a lock file in a temporary folder of the test's own.
struct ChannelFolder {
    QTemporaryDir tmp;
    QString name() const { return tmp.path() + QStringLiteral("/channel"); }
    QString lockFile() const { return tmp.path() + QStringLiteral("/tandelo.lock"); }
};

} // namespace

TEST(ShowWindowChannel, ALaterStartWaitsUntilTheRunningCopyHasShownItsWindowOrHasEnded)
{
    // What the running copy does over `channel` while it holds `holder`; 300 ms is well
    // within the wait before the note, so the outcome comes from the copy alone.
    using RunningSide =
        std::function<std::unique_ptr<QObject>(const QString& channel, std::unique_ptr<InstanceLock>& holder)>;
    const auto letGoAfter300Ms = [](QObject* context, std::unique_ptr<InstanceLock>& holder) {
        QTimer::singleShot(300, context, [&holder] { holder.reset(); });
    };
    struct Case {
        const char* name;
        RunningSide runningSide;
        RunningCopy expected;
        int shows; // showRequested emitted
    };
    const Case cases[] = {
        {"a copy still starting answers once its window is there",
         [](const QString& channel, std::unique_ptr<InstanceLock>&) {
             auto listener = std::make_unique<ShowWindowListener>(channel);
             QTimer::singleShot(300, listener.get(), [l = listener.get()] { l->answerRequests(); });
             return listener;
         },
         RunningCopy::showedItsWindow, 1},
        {"a copy on its way out takes the request, answers no more, and ends",
         [](const QString& channel, std::unique_ptr<InstanceLock>& holder) {
             auto copy = std::make_unique<QObject>();
             auto* listener = new ShowWindowListener(channel, copy.get());
             listener->answerRequests();
             listener->holdRequests();
             // It listens until it lets go of the folder.
             QTimer::singleShot(300, copy.get(), [listener, &holder] {
                 delete listener;
                 holder.reset();
             });
             return copy;
         },
         RunningCopy::ended, 0},
        {"a copy that does not listen yet ends",
         [&](const QString&, std::unique_ptr<InstanceLock>& holder) {
             auto context = std::make_unique<QObject>();
             letGoAfter300Ms(context.get(), holder);
             return context;
         },
         RunningCopy::ended, 0},
        {"a listener that hangs up without answering, then ends",
         [&](const QString& channel, std::unique_ptr<InstanceLock>& holder) {
             auto server = std::make_unique<QLocalServer>();
             EXPECT_TRUE(server->listen(channel));
             QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [s = server.get()] {
                 while (QLocalSocket* socket = s->nextPendingConnection())
                     socket->abort();
             });
             letGoAfter300Ms(server.get(), holder);
             return server;
         },
         RunningCopy::ended, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFolder folder;
        auto holder = std::make_unique<InstanceLock>(folder.lockFile());
        ASSERT_EQ(holder->tryTake(), InstanceLock::State::owned);
        InstanceLock later(folder.lockFile());
        ASSERT_EQ(later.tryTake(), InstanceLock::State::heldByAnother);
        const std::unique_ptr<QObject> end = c.runningSide(folder.name(), holder);
        std::optional<QSignalSpy> shows;
        if (auto* listener = qobject_cast<ShowWindowListener*>(end.get()))
            shows.emplace(listener, &ShowWindowListener::showRequested);

        EXPECT_EQ(waitForTheRunningCopy(later, folder.name(), nullptr), c.expected);
        EXPECT_EQ(shows ? shows->count() : 0, c.shows);
        EXPECT_EQ(later.owned(), c.expected == RunningCopy::ended);
    }
}

TEST(ShowWindowChannel, TheNameIsTheUsersAndTheFoldersWhateverLeadsThere)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/data");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/other")));
    const QString name = showWindowChannelName(folder);
    EXPECT_EQ(name, showWindowChannelName(folder + QStringLiteral("/")));
    EXPECT_NE(name, showWindowChannelName(tmp.path() + QStringLiteral("/other")));
#ifndef Q_OS_WIN
    ASSERT_TRUE(QFile::link(folder, tmp.path() + QStringLiteral("/link")));
    EXPECT_EQ(name, showWindowChannelName(tmp.path() + QStringLiteral("/link")));
    // The environment's word for the user is not who runs the process.
    const QByteArray user = qgetenv("USER");
    qputenv("USER", user + "-other");
    EXPECT_EQ(name, showWindowChannelName(folder));
    qputenv("USER", user);
    // A socket path: within the user's runtime folder, never a bare name in the shared temporary one.
    EXPECT_TRUE(name.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/')))
        << name.toStdString();
#endif
}

TEST(InstanceLock, TheSystemHoldsTheLockWhileTheFileOnlyRecordsWhoTookIt)
{
    ChannelFolder folder;
    {
        InstanceLock first(folder.lockFile());
        ASSERT_EQ(first.tryTake(), InstanceLock::State::owned);
        const std::optional<InstanceLock::Record> record = InstanceLock::recordIn(folder.lockFile());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->host, QSysInfo::machineHostName());
        EXPECT_EQ(record->pid, QCoreApplication::applicationPid());
        EXPECT_LE(qAbs(record->takenAt.secsTo(QDateTime::currentDateTime())), 60);
        InstanceLock second(folder.lockFile());
        EXPECT_EQ(second.tryTake(), InstanceLock::State::heldByAnother);
        // Emptying or damaging the file takes nothing from the holder.
        QFile(folder.lockFile()).resize(0);
        EXPECT_EQ(second.tryTake(), InstanceLock::State::heldByAnother);
    }
    EXPECT_FALSE(InstanceLock::recordIn(folder.lockFile())) << "a copy that ends names no one";

    // Another computer's record: free here, but taken only when asked to.
    QFile other(folder.lockFile());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("4242\nTandelo\nother-computer\n2020-05-04T10:20:00Z\n");
    other.close();
    InstanceLock here(folder.lockFile());
    EXPECT_EQ(here.tryTake(), InstanceLock::State::takenElsewhere);
    EXPECT_FALSE(here.owned());
    ASSERT_TRUE(InstanceLock::recordIn(folder.lockFile()));
    EXPECT_EQ(InstanceLock::recordIn(folder.lockFile())->host, QStringLiteral("other-computer"));
    EXPECT_EQ(InstanceLock::recordIn(folder.lockFile())->takenAt, QDateTime(QDate(2020, 5, 4), QTime(10, 20), Qt::UTC));
    InstanceLock later(folder.lockFile());
    EXPECT_EQ(later.tryTake(), InstanceLock::State::heldByAnother) << "held while the person decides";
    here.takeOver();
    EXPECT_TRUE(here.owned());
    EXPECT_EQ(InstanceLock::recordIn(folder.lockFile())->host, QSysInfo::machineHostName());
}

#ifdef Q_OS_LINUX
namespace {

// What a start could have done to the data folder: every file's name, bytes and time.
QStringList folderState(const QString& folder)
{
    QStringList state;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden); it.hasNext();) {
        const QFileInfo info = it.nextFileInfo();
        QFile f(info.absoluteFilePath());
        f.open(QIODevice::ReadOnly);
        state.append(info.fileName() + QLatin1Char(' ') + info.lastModified().toString(Qt::ISODateWithMs) +
                     QLatin1Char(' ') + QString::fromUtf8(f.readAll().toBase64()));
    }
    state.sort();
    return state;
}

// Waits until the diary on disk holds what `enough` asks for.
bool waitForStoredEntries(const ProgramHome& home, const std::function<bool(const QStringList&)>& enough)
{
    const QDeadlineTimer deadline(ProgramRun::boundMs);
    while (!enough(home.storedEntryNames())) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool waitForStoredEntry(const ProgramHome& home, const QString& name)
{
    return waitForStoredEntries(home, [&](const QStringList& names) { return names.contains(name); });
}

} // namespace

TEST(OneCopyAtATime, ALaterStartShowsTheRunningWindowAndEndsAtOnceWhileBothEntriesAreKept)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    // The first copy logs one entry, waits for the person to open the program again, logs the
    // entry they came for in the window it showed, and quits.
    ProgramRun first(home, {.script = QStringLiteral("entry Oats;shown;entry Eggs;quit")});
    ASSERT_TRUE(first.waitForLine(QStringLiteral("script: entry Oats"))) << first.describe();

    ProgramRun second(home, {.exitAfterFirstFrame = true});
    ASSERT_TRUE(second.finish()) << second.describe();
    EXPECT_TRUE(second.endedNormally());
    EXPECT_EQ(second.exitCode(), 0) << second.describe();
    // The time the later start takes is mostly its own start-up, which a loaded machine stretches:
    // what counts is that the running copy answered before the later one had to say it waits.
    EXPECT_FALSE(second.log().contains(QLatin1String("already open but busy"))) << "it was answered at once";
    EXPECT_FALSE(second.output().contains(QLatin1String("first frame"))) << "it showed no window of its own";

    EXPECT_TRUE(first.waitForLine(QStringLiteral("script: shown"))) << first.describe();
    ASSERT_TRUE(first.finish()) << first.describe();
    EXPECT_EQ(first.exitCode(), 0) << first.describe();
    EXPECT_EQ(home.storedEntryNames(), (QStringList{QStringLiteral("Oats"), QStringLiteral("Eggs")}));
    EXPECT_FALSE(InstanceLock::recordIn(home.file(QStringLiteral("tandelo.lock")))) << "it names no one once ended";
    EXPECT_FALSE(first.log().contains(QLatin1String("Save failed"))) << first.describe();
}

TEST(OneCopyAtATime, ALaterStartReadsAndWritesNoDocument)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    home.writeFile(QStringLiteral("diary.json"), R"({"entries":[]})");
    // This process stands for the running copy: it holds the lock and listens where the
    // program looks for it.
    InstanceLock running(home.file(QStringLiteral("tandelo.lock")));
    ASSERT_EQ(running.tryTake(), InstanceLock::State::owned);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", home.runtimeFolder().toLocal8Bit());
    ShowWindowListener listener(showWindowChannelName(home.dataFolder()));
    qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_TRUE(listener.listening()) << listener.problem().toStdString();
    listener.answerRequests();
    QSignalSpy shows(&listener, &ShowWindowListener::showRequested);
    const QStringList before = folderState(home.dataFolder());

    ProgramRun second(home, {.exitAfterFirstFrame = true, .script = QStringLiteral("entry Tea;quit")});
    ASSERT_TRUE(second.finish()) << second.describe();
    EXPECT_EQ(second.exitCode(), 0) << second.describe();
    EXPECT_EQ(shows.count(), 1);
    EXPECT_FALSE(second.output().contains(QLatin1String("script:"))) << second.describe();
    EXPECT_EQ(folderState(home.dataFolder()), before);
}

TEST(OneCopyAtATime, TheLockOfAKilledCopyDoesNotStopTheNextStart)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    {
        ProgramRun killed(home, {.script = QStringLiteral("entry Oats")});
        ASSERT_TRUE(killed.waitForLine(QStringLiteral("script: entry Oats"))) << killed.describe();
        ASSERT_TRUE(waitForStoredEntry(home, QStringLiteral("Oats")));
        killed.kill();
        ASSERT_FALSE(killed.endedNormally());
    }
    ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("tandelo.lock")))) << "the killed copy's lock stays";

    ProgramRun next(home, {.script = QStringLiteral("entry Eggs;quit")});
    ASSERT_TRUE(next.finish()) << next.describe();
    EXPECT_EQ(next.exitCode(), 0) << next.describe();
    EXPECT_TRUE(next.output().contains(QLatin1String("script: quit"))) << next.describe();
    EXPECT_EQ(home.storedEntryNames(), (QStringList{QStringLiteral("Oats"), QStringLiteral("Eggs")}));
    EXPECT_FALSE(next.log().contains(QLatin1String("Cannot lock"))) << next.describe();
}

TEST(OneCopyAtATime, ALaterStartWaitsForABusyCopySayingSoUntilItShowsItsWindow)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    ProgramRun busy(home, {.script = QStringLiteral("entry Oats;shown;quit")});
    ASSERT_TRUE(busy.waitForLine(QStringLiteral("script: entry Oats"))) << busy.describe();
    ASSERT_EQ(::kill(pid_t(busy.pid()), SIGSTOP), 0); // as busy as can be

    ProgramRun second(home, {.exitAfterFirstFrame = true});
    const bool saidSo = second.waitForLog(QStringLiteral("Tandelo is already open but busy."));
    // Well past the five seconds after which it used to give up.
    const bool stillWaiting = !second.finish(6000);
    ::kill(pid_t(busy.pid()), SIGCONT);
    EXPECT_TRUE(saidSo) << second.describe();
    EXPECT_TRUE(stillWaiting) << second.describe();

    // Going on, the first copy takes the request that waited and shows its window; the later
    // start then ends as it does when answered at once.
    EXPECT_TRUE(busy.waitForLine(QStringLiteral("script: shown"))) << busy.describe();
    ASSERT_TRUE(second.finish()) << second.describe();
    EXPECT_EQ(second.exitCode(), 0) << second.describe();
    EXPECT_FALSE(second.output().contains(QLatin1String("first frame"))) << "it showed no window of its own";
    ASSERT_TRUE(busy.finish()) << busy.describe();
    EXPECT_EQ(busy.exitCode(), 0) << busy.describe();
    EXPECT_EQ(home.storedEntryNames(), QStringList{QStringLiteral("Oats")});
}

TEST(OneCopyAtATime, ALaterStartReachesTheRunningCopyThroughALinkAndWhateverTheUserVariableSays)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    const QString linkedHome = home.dataHome() + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(home.dataHome(), linkedHome));
    ProgramRun first(home, {.script = QStringLiteral("entry Oats;shown;quit")});
    ASSERT_TRUE(first.waitForLine(QStringLiteral("script: entry Oats"))) << first.describe();

    ProgramRun second(
        home, {.exitAfterFirstFrame = true,
               .environment = {QStringLiteral("XDG_DATA_HOME=") + linkedHome, QStringLiteral("USER=someone-else")}});
    ASSERT_TRUE(second.finish()) << second.describe();
    EXPECT_EQ(second.exitCode(), 0) << second.describe();
    EXPECT_FALSE(second.output().contains(QLatin1String("first frame"))) << second.describe();
    EXPECT_TRUE(first.waitForLine(QStringLiteral("script: shown"))) << first.describe();
    ASSERT_TRUE(first.finish()) << first.describe();
    EXPECT_EQ(home.storedEntryNames(), QStringList{QStringLiteral("Oats")});
}

TEST(OneCopyAtATime, ALeftoverLockNeverStrandsAStartAndOneOfAnotherComputerIsTakenOnlyWhenThePersonSaysSo)
{
    const QString host = QSysInfo::machineHostName();
    const QByteArray otherComputer = "4242\nTandelo\nother-computer\n2020-05-04T10:20:00Z\n";
    struct Case {
        const char* name;
        QByteArray lock;
        const char* answer; // to the question about another computer; none: no question
        bool opens;         // the program runs and keeps its entry
    };
    const Case cases[] = {
        {"an empty lock (a power cut after it was made)", "", nullptr, true},
        {"text that is no lock", "\x01garbage\nnot a lock at all", nullptr, true},
        {"a dead process of this computer", QStringLiteral("999999\nTandelo\n%1\n").arg(host).toUtf8(), nullptr, true},
        {"a live process of another program", QStringLiteral("%1\nsh\n%2\n").arg(::getpid()).arg(host).toUtf8(),
         nullptr, true},
        {"another computer's, opened here anyway", otherComputer, "Open Here Anyway", true},
        {"another computer's, left to it", otherComputer, "Quit", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHome home;
        ASSERT_TRUE(home.isValid());
        home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
        home.writeFile(QStringLiteral("tandelo.lock"), c.lock);
        {
            QFile lock(home.file(QStringLiteral("tandelo.lock")));
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
            lock.setFileTime(QDateTime(QDate(2020, 5, 4), QTime(10, 20)), QFileDevice::FileModificationTime);
        }
        const QStringList before = folderState(home.dataFolder());
        QString script = QStringLiteral("entry Oats;quit");
        if (c.answer)
            script.prepend(QStringLiteral("answer %1;").arg(QLatin1String(c.answer)));

        ProgramRun program(home, {.script = script});
        ASSERT_TRUE(program.finish()) << program.describe();
        EXPECT_EQ(program.exitCode(), 0) << program.describe();
        EXPECT_EQ(program.log().contains(QLatin1String("opened on another computer, other-computer")), bool(c.answer))
            << program.describe();
        if (c.opens) {
            EXPECT_EQ(home.storedEntryNames(), QStringList{QStringLiteral("Oats")}) << program.describe();
            EXPECT_FALSE(program.log().contains(QLatin1String("Cannot lock"))) << program.describe();
            EXPECT_FALSE(InstanceLock::recordIn(home.file(QStringLiteral("tandelo.lock"))));
        } else {
            EXPECT_FALSE(program.output().contains(QLatin1String("script: entry"))) << program.describe();
            EXPECT_EQ(folderState(home.dataFolder()), before) << "nothing read into a window, nothing written";
        }
    }
}

TEST(OneCopyAtATime, CopiesThatCouldNotLockTheFolderWriteOnlyOnceOneHoldsItAndTheOtherIsTold)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    // A folder where the lock file goes: the lock cannot be taken, though the data folder
    // can be written, as on a disk that has no room for one more file.
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("tandelo.lock"))));
    ProgramRun first(home, {.script = QStringLiteral("entry Oats")});
    ProgramRun second(home, {.script = QStringLiteral("entry Eggs")});
    for (ProgramRun* copy : {&first, &second}) {
        ASSERT_TRUE(
            copy->waitForLine(QStringLiteral("script: entry ") + QLatin1String(copy == &first ? "Oats" : "Eggs")))
            << copy->describe();
        EXPECT_TRUE(copy->waitForLog(QStringLiteral("Save failed for diary: Tandelo cannot lock its data folder")))
            << copy->describe();
    }
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("diary.json")))) << "neither wrote while unlocked";

    // The room comes back: whichever copy asks first takes the lock and writes its entry.
    ASSERT_TRUE(QDir().rmdir(home.file(QStringLiteral("tandelo.lock"))));
    ASSERT_TRUE(waitForStoredEntries(home, [](const QStringList& names) { return !names.isEmpty(); }));
    const QStringList kept = home.storedEntryNames();
    ASSERT_EQ(kept.size(), 1) << kept.join(QLatin1Char(',')).toStdString();
    ProgramRun& writer = kept.first() == QLatin1String("Oats") ? first : second;
    ProgramRun& other = &writer == &first ? second : first;
    EXPECT_TRUE(other.waitForLog(QStringLiteral("Save failed for diary: another copy of Tandelo has your data open")))
        << other.describe();

    // The writer ends; the other takes the free lock, but the documents it read are out of
    // date by then, so it never writes them.
    ASSERT_EQ(::kill(pid_t(writer.pid()), SIGTERM), 0);
    ASSERT_TRUE(writer.finish()) << writer.describe();
    EXPECT_TRUE(other.waitForLog(QStringLiteral("another copy of Tandelo saved your data after this one opened it")))
        << other.describe();
    ASSERT_EQ(::kill(pid_t(other.pid()), SIGTERM), 0);
    ASSERT_TRUE(other.finish()) << other.describe();
    EXPECT_EQ(home.storedEntryNames(), kept);
}
#endif

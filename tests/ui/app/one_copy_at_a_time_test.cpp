// One copy of the program at a time owns a data folder: a later start asks the running copy
// to show its window and ends without reading or writing a document; the lock of a killed
// copy does not stop the next start; a running copy that does not answer is told of. The
// channel and the waiting of a later start in this process; the rest with the real program.
#include "app/instance_lock.h"
#include "app/second_start.h"
#include "app/show_window_channel.h"
#include "data/store/file_store.h"

#include "support/program_process.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <thread>

namespace {

// askToShowWindow from a thread of its own, while this one runs the event loop that the
// other end may need to answer.
ShowAnswer askFromAnotherThread(const QString& name, int ms)
{
    ShowAnswer answer = ShowAnswer::noListener;
    std::unique_ptr<QThread> asking(QThread::create([&] { answer = askToShowWindow(name, QDeadlineTimer(ms)); }));
    asking->start();
    while (!asking->wait(10))
        QCoreApplication::processEvents();
    return answer;
}

// A channel name in a temporary folder of the test's own.
struct ChannelFolder {
    QTemporaryDir tmp;
    QString name() const { return tmp.path() + QStringLiteral("/channel"); }
};

} // namespace

TEST(ShowWindowChannel, AnAnswerComesOnlyOnceTheListenerHasShownTheWindow)
{
    struct Case {
        const char* name;
        // Sets up the other end under `name`; null for nothing listening there.
        std::function<std::unique_ptr<QObject>(const QString& name)> otherEnd;
        ShowAnswer expected;
    };
    const Case cases[] = {
        {"a running copy", [](const QString& name) { return std::make_unique<ShowWindowListener>(name); },
         ShowAnswer::shown},
        {"nothing listening", [](const QString&) { return std::unique_ptr<QObject>(); }, ShowAnswer::noListener},
        {"a listener that takes the request and never answers",
         [](const QString& name) {
             auto server = std::make_unique<QLocalServer>();
             EXPECT_TRUE(server->listen(name));
             return server;
         },
         ShowAnswer::noAnswer},
        {"a listener that hangs up without answering",
         [](const QString& name) {
             auto server = std::make_unique<QLocalServer>();
             EXPECT_TRUE(server->listen(name));
             QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [s = server.get()] {
                 while (QLocalSocket* socket = s->nextPendingConnection())
                     socket->abort();
             });
             return server;
         },
         ShowAnswer::noAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFolder folder;
        const std::unique_ptr<QObject> end = c.otherEnd(folder.name());
        auto* listener = qobject_cast<ShowWindowListener*>(end.get());
        std::optional<QSignalSpy> shows;
        if (listener)
            shows.emplace(listener, &ShowWindowListener::showRequested);
        EXPECT_EQ(askFromAnotherThread(folder.name(), 1000), c.expected);
        if (shows) {
            EXPECT_EQ(shows->count(), 1);
        }
    }
}

TEST(ShowWindowChannel, AStoppedListenerTakesNoMoreRequests)
{
    ChannelFolder folder;
    ShowWindowListener listener(folder.name());
    ASSERT_TRUE(listener.listening()) << listener.problem().toStdString();
    listener.stop();
    EXPECT_EQ(askFromAnotherThread(folder.name(), 1000), ShowAnswer::noListener);
}

TEST(ShowWindowChannel, TheNameIsTheUsersAndTheFoldersOwn)
{
    const QString name = showWindowChannelName(QStringLiteral("/home/ana/.local/share/Tandelo/Tandelo/data"));
    EXPECT_EQ(name, showWindowChannelName(QStringLiteral("/home/ana/.local/share/Tandelo/Tandelo/data")));
    EXPECT_NE(name, showWindowChannelName(QStringLiteral("/home/bea/.local/share/Tandelo/Tandelo/data")));
    const bool hadUser = qEnvironmentVariableIsSet("USER");
    const QByteArray user = qgetenv("USER");
    qputenv("USER", user + "-other");
    EXPECT_NE(name, showWindowChannelName(QStringLiteral("/home/ana/.local/share/Tandelo/Tandelo/data")));
    if (hadUser)
        qputenv("USER", user);
    else
        qunsetenv("USER");
#ifndef Q_OS_WIN
    // A socket path: within the user's runtime folder, never a bare name in the shared temporary one.
    EXPECT_TRUE(name.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/')))
        << name.toStdString();
#endif
}

TEST(InstanceLock, ALaterStartWaitsForTheRunningCopyToAnswerOrToEnd)
{
    struct Case {
        const char* name;
        int holderLetsGoAfterMs; // negative: it holds on
        RunningCopy expected;
    };
    const Case cases[] = {
        {"a copy on its way out frees the folder", 300, RunningCopy::ended},
        {"a copy that neither answers nor ends", -1, RunningCopy::noAnswer},
    };
    constexpr std::chrono::milliseconds patience{1500};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFolder folder;
        const QString lockFile = folder.tmp.path() + QStringLiteral("/tandelo.lock");
        QLockFile holder(lockFile);
        ASSERT_TRUE(holder.tryLock(0));
        InstanceLock lock(lockFile);
        ASSERT_EQ(lock.tryTake(), InstanceLock::State::heldByAnother);

        std::thread lettingGo;
        if (c.holderLetsGoAfterMs >= 0)
            lettingGo = std::thread([&holder, ms = c.holderLetsGoAfterMs] {
                QThread::msleep(ms);
                holder.unlock();
            });
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(askTheRunningCopy(lock, folder.name(), patience), c.expected);
        if (lettingGo.joinable())
            lettingGo.join();
        if (c.expected == RunningCopy::noAnswer) {
            EXPECT_GE(waited.elapsed(), patience.count());
            EXPECT_EQ(lock.tryTake(), InstanceLock::State::heldByAnother);
        } else {
            EXPECT_LT(waited.elapsed(), patience.count());
            EXPECT_EQ(lock.tryTake(), InstanceLock::State::owned);
        }
    }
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

// The names of the diary's entries on disk, in their order.
QStringList storedEntryNames(const ProgramHome& home)
{
    const std::optional<Json> diary = FileStore::readObject(home.file(QStringLiteral("diary.json")));
    QStringList names;
    if (diary && diary->contains("entries")) {
        for (const Json& entry : (*diary)["entries"])
            names.append(QString::fromStdString(entry.value("name", "")));
    }
    return names;
}

bool waitForStoredEntry(const ProgramHome& home, const QString& name)
{
    const QDeadlineTimer deadline(ProgramRun::boundMs);
    while (!storedEntryNames(home).contains(name)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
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

    QElapsedTimer took;
    took.start();
    ProgramRun second(home, {.exitAfterFirstFrame = true});
    ASSERT_TRUE(second.finish()) << second.describe();
    EXPECT_TRUE(second.endedNormally());
    EXPECT_EQ(second.exitCode(), 0) << second.describe();
    EXPECT_LT(took.elapsed(), runningCopyPatience.count()) << "it waited for no time-out";
    EXPECT_FALSE(second.output().contains(QLatin1String("first frame"))) << "it showed no window of its own";

    EXPECT_TRUE(first.waitForLine(QStringLiteral("script: shown"))) << first.describe();
    ASSERT_TRUE(first.finish()) << first.describe();
    EXPECT_EQ(first.exitCode(), 0) << first.describe();
    EXPECT_EQ(storedEntryNames(home), (QStringList{QStringLiteral("Oats"), QStringLiteral("Eggs")}));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("tandelo.lock")))) << "held until the copy ended";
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
    QLockFile running(home.file(QStringLiteral("tandelo.lock")));
    ASSERT_TRUE(running.tryLock(0));
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", home.runtimeFolder().toLocal8Bit());
    ShowWindowListener listener(showWindowChannelName(home.dataFolder()));
    qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_TRUE(listener.listening()) << listener.problem().toStdString();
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
    EXPECT_EQ(storedEntryNames(home), (QStringList{QStringLiteral("Oats"), QStringLiteral("Eggs")}));
    EXPECT_FALSE(next.log().contains(QLatin1String("Cannot lock"))) << next.describe();
}

TEST(OneCopyAtATime, ALaterStartSaysSoWhenTheRunningCopyDoesNotRespond)
{
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    ProgramRun stuck(home, {.script = QStringLiteral("entry Oats;shown;quit")});
    ASSERT_TRUE(stuck.waitForLine(QStringLiteral("script: entry Oats"))) << stuck.describe();
    ASSERT_EQ(::kill(pid_t(stuck.pid()), SIGSTOP), 0);

    QElapsedTimer took;
    took.start();
    ProgramRun second(home, {.exitAfterFirstFrame = true}); // the probe closes the message box
    const bool ended = second.finish();
    ::kill(pid_t(stuck.pid()), SIGCONT);
    ASSERT_TRUE(ended) << second.describe();
    EXPECT_GE(took.elapsed(), runningCopyPatience.count());
    EXPECT_EQ(second.exitCode(), 1) << second.describe();
    EXPECT_TRUE(second.log().contains(QLatin1String("Tandelo is already running, but it did not respond.")))
        << second.describe();
    EXPECT_TRUE(second.output().contains(QLatin1String("first frame"))) << "the message box was shown";

    // Going on, the first copy takes the request that waited, and ends as asked.
    EXPECT_TRUE(stuck.waitForLine(QStringLiteral("script: shown"))) << stuck.describe();
    ASSERT_TRUE(stuck.finish()) << stuck.describe();
    EXPECT_EQ(stuck.exitCode(), 0) << stuck.describe();
    EXPECT_EQ(storedEntryNames(home), QStringList{QStringLiteral("Oats")});
}
#endif

// How the real program ends: a quit it did not get from the person ends even when the save
// fails, with what could not be saved in the log; the system's request to end (SIGTERM,
// SIGINT) saves what is pending first; and every thread has ended by the time the process
// exits (so that the leak check at exit finds the main thread alone).
#include "support/program_process.h"

#include <QDir>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>

namespace {

// The lines of the log that name a failed save.
QStringList saveFailures(const QString& log)
{
    return log.split(QLatin1Char('\n')).filter(QStringLiteral("Save failed for "));
}

} // namespace

TEST(ProgramEnd, AQuitThatDoesNotComeFromThePersonEndsWhenTheSaveFails)
{
    struct Case {
        const char* name;
        // Prepares the home so that the program has something to save that cannot be written.
        std::function<void(const ProgramHome&)> prepare;
        ProgramRun::Options run;
        const char* failure; // the log line the save leaves
    };
    const Case cases[] = {
        {"the start-up probe, past the file-size limit",
         // A damaged document read from its copy is saved again at once.
         [](const ProgramHome& home) {
             home.writeFile(QStringLiteral("profile.json.bak"), ProgramHome::onboardedProfile);
             home.writeFile(QStringLiteral("profile.json"), "{damaged");
         },
         {.exitAfterFirstFrame = true,
          .inChild =
              [] {
                  const rlimit limit{0, RLIM_INFINITY};
                  setrlimit(RLIMIT_FSIZE, &limit);
              }},
         "Save failed for profile: File too large"},
        {"a scripted quit, the temporary file taken by a folder",
         [](const ProgramHome& home) {
             home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
             QDir().mkpath(home.file(QStringLiteral("diary.json.tmp")));
         },
         {.script = QStringLiteral("entry Oats;quit")},
         "Save failed for diary: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHome home;
        ASSERT_TRUE(home.isValid());
        c.prepare(home);
        ProgramRun program(home, c.run);
        ASSERT_TRUE(program.finish()) << "the quit did not end\n" << program.describe();
        EXPECT_TRUE(program.endedNormally()) << program.describe();
        EXPECT_EQ(program.exitCode(), 0) << program.describe();
        // Tried once: neither the close, the end of the window nor leaving the application
        // tries it again.
        EXPECT_EQ(saveFailures(program.log()), QStringList{QLatin1String(c.failure)}) << program.describe();
    }
}

TEST(ProgramEnd, TheSystemsRequestToEndSavesTheLastEntryBeforeTheSaveDelayIsOver)
{
    struct Case {
        const char* name;
        int signal;
    };
    const Case cases[] = {{"SIGTERM (a logout that ends the process, kill)", SIGTERM},
                          {"SIGINT (Ctrl+C in a terminal)", SIGINT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHome home;
        ASSERT_TRUE(home.isValid());
        home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
        ProgramRun program(home, {.exitAfterFirstFrame = false, .script = QStringLiteral("entry Oats")});
        ASSERT_TRUE(program.waitForLine(QStringLiteral("script: entry Oats"))) << program.describe();
        ASSERT_EQ(::kill(pid_t(program.pid()), c.signal), 0);
        ASSERT_TRUE(program.finish()) << program.describe();
        EXPECT_TRUE(program.endedNormally()) << program.describe();
        EXPECT_EQ(program.exitCode(), 0) << program.describe();
        EXPECT_EQ(home.storedEntryNames(), QStringList{QStringLiteral("Oats")}) << program.describe();
    }
}

TEST(ProgramEnd, EveryOtherThreadHasEndedWhenTheProcessExits)
{
    // The threads of a start-up, a save and the catalog's reading: the documents' readers,
    // the save worker, the catalog reader and the window system's.
    ProgramHome home;
    ASSERT_TRUE(home.isValid());
    home.writeFile(QStringLiteral("profile.json"), ProgramHome::onboardedProfile);
    ProgramRun program(home, {.exitAfterFirstFrame = true, .script = QStringLiteral("entry Oats")});
    ASSERT_TRUE(program.finish()) << program.describe();
    EXPECT_EQ(program.exitCode(), 0) << program.describe();
    EXPECT_TRUE(program.output().split(QLatin1Char('\n')).contains(QLatin1String("threads at exit: 1")))
        << program.describe();
}

TEST(ProgramEnd, TheWaitAtExitOutlastsThreadsOnTheirWayOut)
{
    // Qt's global pool, a file written on its own thread and the save worker, ended the way
    // the test executables and the program end them: only waited for, a pool's threads are
    // still going as the process exits.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (int run = 0; run < 5; ++run) {
        QProcess helper;
        helper.start(testHelperPath(QStringLiteral("thread_ends")), {scratch.path()});
        ASSERT_TRUE(helper.waitForFinished(ProgramRun::boundMs));
        const QString out = QString::fromLocal8Bit(helper.readAllStandardOutput());
        const QString log = QString::fromLocal8Bit(helper.readAllStandardError());
        EXPECT_EQ(helper.exitCode(), 0) << log.toStdString();
        EXPECT_EQ(out, QStringLiteral("threads at exit: 1\n")) << "run " << run << "\n" << log.toStdString();
    }
}
#endif

#pragma once
// The real program (the build's src/tandelo) as a child process, in a home of the test's
// own: its data folder, settings and runtime folder (where a later start finds the running
// copy) lie in a temporary folder, placed by the XDG variables, and it draws on the
// offscreen platform. What it prints is kept. Linux only, where those variables place the
// folders; the switches it is driven by are listed in src/app/test_script.h.
#include "data/store/file_store.h"
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class ProgramHome {
public:
    ProgramHome()
    {
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner); // as the system makes one
    }
    // A profile past onboarding: the program starts on its shell.
    static constexpr const char* onboardedProfile = R"({"profile":{"firstName":"Ana","onboarded":true}})";

    bool isValid() const { return tmp_.isValid(); }
    QString dataHome() const { return tmp_.path() + QStringLiteral("/share"); }
    QString runtimeFolder() const { return tmp_.path() + QStringLiteral("/run"); }
    // The folder the program keeps its documents in.
    QString dataFolder() const { return dataHome() + QStringLiteral("/Tandelo/Tandelo/data"); }
    QString file(const QString& name) const { return dataFolder() + QLatin1Char('/') + name; }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(dataFolder());
        QFile f(file(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << name.toStdString();
    }
    QByteArray readFile(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The names of the diary's entries on disk, in their order.
    QStringList storedEntryNames() const
    {
        const std::optional<Json> diary = FileStore::readObject(file(QStringLiteral("diary.json")));
        QStringList names;
        if (diary && diary->contains("entries")) {
            for (const Json& entry : (*diary)["entries"])
                names.append(QString::fromStdString(entry.value("name", "")));
        }
        return names;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp_.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : {"TANDELO_EXIT_AFTER_FIRST_FRAME", "TANDELO_TEST_SCRIPT"})
            env.remove(QLatin1String(name));
        return env;
    }

private:
    QTemporaryDir tmp_;
};

class ProgramRun {
public:
    // Bounds against a program that hangs; a start takes about a second under the sanitizers.
    static constexpr int boundMs = 60000;

    struct Options {
        bool exitAfterFirstFrame = false;
        QString script;                // TANDELO_TEST_SCRIPT
        std::function<void()> inChild; // run in the child before the program (a resource limit)
        QStringList environment;       // NAME=value, over the home's
    };

    ProgramRun(const ProgramHome& home, Options options)
    {
        QProcessEnvironment env = home.environment();
        if (options.exitAfterFirstFrame)
            env.insert(QStringLiteral("TANDELO_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
        if (!options.script.isEmpty())
            env.insert(QStringLiteral("TANDELO_TEST_SCRIPT"), options.script);
        for (const QString& variable : std::as_const(options.environment))
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        process_.setProcessEnvironment(env);
        if (options.inChild)
            process_.setChildProcessModifier(options.inChild);
        process_.start(testProgramPath(), {});
    }
    ~ProgramRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(boundMs);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    qint64 pid() const { return process_.processId(); }
    // Waits until the program printed `line` on its standard output; false when it ended
    // first or the time ran out.
    bool waitForLine(const QString& line, int ms = boundMs)
    {
        return waitUntil([&] { return output().split(QLatin1Char('\n')).contains(line); }, ms);
    }
    // Waits until the log holds `text`; false when the program ended first or the time ran out.
    bool waitForLog(const QString& text, int ms = boundMs)
    {
        return waitUntil([&] { return log().contains(text); }, ms);
    }
    // Waits for the end, the test's own event loop running meanwhile (it may be what the
    // program talks to); false when the program is still running after `ms`.
    bool finish(int ms = boundMs)
    {
        const QDeadlineTimer deadline(ms);
        while (process_.state() != QProcess::NotRunning) {
            if (deadline.hasExpired())
                return false;
            process_.waitForFinished(20);
            QCoreApplication::processEvents();
            log();
        }
        output();
        log();
        return true;
    }
    bool endedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return process_.exitCode(); }
    // SIGKILL on Posix; waits for the end.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(boundMs);
    }
    // All it printed so far, on standard output and on the log.
    const QString& output()
    {
        out_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
        return out_;
    }
    const QString& log()
    {
        log_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return log_;
    }
    std::string describe() { return ("output:\n" + output() + "\nlog:\n" + log()).toStdString(); }

private:
    bool waitUntil(const std::function<bool()>& done, int ms)
    {
        const QDeadlineTimer deadline(ms);
        while (!done()) {
            if (process_.state() == QProcess::NotRunning) {
                output();
                log();
                return done(); // what it printed last
            }
            if (deadline.hasExpired())
                return false;
            process_.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 100)));
            output(); // a full pipe would stop the program
            log();
        }
        return true;
    }

    QProcess process_;
    QString out_;
    QString log_;
};

// A child process for the thread-ending test: it ends as the test executables and the
// program end (the wait at exit registered first thing), after work on the threads they
// use: Qt's global thread pool, a file written on its own thread and the save worker. It
// prints "threads at exit: <n>" at its very end, after that wait.
//
// Usage: thread_ends <scratch folder>

#include "data/app_state/app_state.h"
#include "data/services/file_writes.h"
#include "data/services/process_threads.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

namespace {

void printThreadsAtExit(int threads)
{
    std::printf("threads at exit: %d\n", threads);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    waitForOtherThreadsAtExit(&printThreadsAtExit);
    if (argc != 2) {
        std::fprintf(stderr, "usage: thread_ends <scratch folder>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString scratch = QString::fromLocal8Bit(argv[1]);

    // Several at once, so that the pool starts a thread for each.
    for (int i = 0; i < QThreadPool::globalInstance()->maxThreadCount(); ++i)
        QThreadPool::globalInstance()->start([] { QThread::msleep(20); });

    FileWrites writes;
    writes.run([] { return QString(); }, [](const QString&) {});
    writes.waitForDone();

    AppState state(nullptr, *FileStore::openAt(scratch));
    state.load();
    state.setNote(state.today(), QStringLiteral("written on the save worker"));
    state.flush();
    if (!state.dirtyDocuments().isEmpty()) {
        std::fprintf(stderr, "thread_ends: the save failed\n");
        return 1;
    }
    return 0; // the pool's threads are waited for as the application object goes
}

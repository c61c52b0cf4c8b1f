#include "data/services/process_threads.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

constexpr int exitWaitMs = 5000;
void (*s_atEnd)(int threads) = nullptr;

void waitAtExit()
{
    const bool alone = waitUntilOnlyThread(exitWaitMs);
    const int threads = processThreadCount();
    if (!alone && threads > 1) // the message handlers may be gone by now
        std::fprintf(stderr, "Threads still running at exit besides the main one: %d\n", threads - 1);
    if (s_atEnd)
        s_atEnd(threads);
}

} // namespace

int processThreadCount()
{
#ifdef Q_OS_LINUX
    // One entry per thread, an exiting one included until the system has let it go. Read
    // without Qt: at exit its static objects may be gone.
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    if (error)
        return -1;
    return int(std::distance(tasks, std::filesystem::directory_iterator()));
#else
    return -1;
#endif
}

bool waitUntilOnlyThread(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int count = processThreadCount();
        if (count == 1)
            return true;
        if (count < 0 || deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

void waitForOtherThreadsAtExit(void (*atEnd)(int threads))
{
    static const bool registered = std::atexit(waitAtExit) == 0;
    Q_UNUSED(registered);
    s_atEnd = atEnd;
}

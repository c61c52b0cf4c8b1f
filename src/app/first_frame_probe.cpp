/*
 * Reads the environment at each call and, only when the variable is exactly "1", hooks the first
 * paint or hands out the exit printer.
 */
#include "app/first_frame_probe.h"

#include "ui/common/behaviour/first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool asked()
{
    return qEnvironmentVariable("TANDELO_EXIT_AFTER_FIRST_FRAME") == QLatin1String("1");
}

void printThreadsAtExit(int threads)
{
    std::printf("threads at exit: %d\n", threads);
    std::fflush(stdout);
}

} // namespace

ThreadsAtExitReport threadsAtExitReport()
{
    return asked() ? &printThreadsAtExit : nullptr;
}

void exitAfterFirstFrameIfAsked(QWidget& window, const QElapsedTimer& sinceStart)
{
    if (!asked())
        return;
    // The timer is captured by copy, since the callback may run after this function has returned.
    afterFirstPaint(&window, [sinceStart] {
        std::printf("first frame: %.1f ms\n", double(sinceStart.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

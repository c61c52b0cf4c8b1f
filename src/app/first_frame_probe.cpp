#include "app/first_frame_probe.h"

#include "ui/common/first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>

void exitAfterFirstFrameIfAsked(QWidget& window, const QElapsedTimer& sinceStart)
{
    if (qEnvironmentVariable("TANDELO_EXIT_AFTER_FIRST_FRAME") != QLatin1String("1"))
        return;
    afterFirstPaint(&window, [sinceStart] {
        std::printf("first frame: %.1f ms\n", double(sinceStart.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

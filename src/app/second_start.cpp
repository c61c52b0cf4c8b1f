#include "app/second_start.h"

#include "app/first_frame_probe.h"
#include "app/show_window_channel.h"
#include "ui/common/text_icon/shipped_fonts.h"
#include "ui/theme/theme_switcher.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QThread>

RunningCopy askTheRunningCopy(InstanceLock& lock, const QString& channelName, std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (askToShowWindow(channelName, deadline) == ShowAnswer::shown)
            return RunningCopy::showedItsWindow;
        // Not listening yet (still starting), not any more (quitting), or hung up on the way
        // out: the copy that ends frees the folder.
        if (lock.tryTake() != InstanceLock::State::heldByAnother)
            return RunningCopy::ended;
        if (deadline.hasExpired())
            return RunningCopy::noAnswer;
        QThread::msleep(50);
    }
}

int tellTheRunningCopyDidNotRespond(const QElapsedTimer& sinceStart)
{
    const QString message =
        QCoreApplication::translate("SecondStart", "Tandelo is already running, but it did not respond.");
    qDebug().noquote() << message;
    addShippedFonts();
    TdThemeSwitcher theme(*qApp); // the program's own look, as its window would have
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tandelo"), message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    exitAfterFirstFrameIfAsked(box, sinceStart);
    box.open(); // closing it ends the program
    QApplication::exec();
    return 1;
}

#include "app/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <atomic>

#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {

TerminationSignals* receiver = nullptr;
std::atomic<bool> programEnded{false};

// Runs on a thread of the system's. For the events that end the process once it returns
// (the console closed, the logout, the shutdown) it waits for the program to end first.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (TerminationSignals* to = receiver)
        QMetaObject::invokeMethod(to, &TerminationSignals::received, Qt::QueuedConnection);
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        return TRUE;
    while (!programEnded.load())
        Sleep(50);
    return TRUE;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    receiver = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

TerminationSignals::~TerminationSignals()
{
    receiver = nullptr;
    programEnded.store(true);
}

#else

namespace {

// The self-pipe: the handler may do next to nothing, and writing a byte is one of those.
int pipeEnds[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1); // a full pipe has one already
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::pipe(pipeEnds) != 0)
        return;
    for (int end : pipeEnds) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT})
        ::sigaction(signal, &action, nullptr);
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        Q_EMIT received();
    });
}

// The handlers and the pipe stay: a signal from here on is written to the pipe and read by
// no one, while the program finishes its last save.
TerminationSignals::~TerminationSignals() = default;

#endif

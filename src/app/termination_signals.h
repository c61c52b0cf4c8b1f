#pragma once
// The system's request that the program end, turned into an event on the event loop: SIGTERM
// (a logout that ends the process, `kill`) and SIGINT (Ctrl+C in a terminal) on Posix, the
// console's control events on Windows. The program then quits as it does at a desktop
// logout, saving what is pending, instead of dying with its last change unsaved. The
// handlers stay for the rest of the process: a second signal during the last save is taken
// too, and does not cut it short.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Once, after the application is made.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    // On the event loop, once for each batch of signals.
    void received();

private:
    QSocketNotifier* notifier_ = nullptr;
};

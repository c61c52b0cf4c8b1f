/*
 * Runs a short event loop of its own in which the wait can be ended by the socket exchange in
 * RunningCopyWait, by the note's closing or by a termination signal. These report through the same
 * `end` callback, which keeps the first outcome and stops the loop. RunningCopyWait opens one
 * socket at a time; when it is lost without an answer, the lock decides whether the copy has ended
 * or is asked again.
 */
#include "app/second_start.h"

#include "app/show_window_channel.h"
#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

namespace {

// One request after another until the running copy answers one, or ends.
class RunningCopyWait : public QObject {
public:
    RunningCopyWait(InstanceLock& lock, QString channelName, std::function<void(RunningCopy)> done)
        : lock_(lock), channelName_(std::move(channelName)), done_(std::move(done))
    {
    }

    void ask()
    {
        auto* socket = new QLocalSocket(this);
        socket_ = socket;
        received_.clear();
        connect(socket, &QLocalSocket::connected, socket, [socket] { socket->write(ShowWindowRequest::request()); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The answer can come in pieces, such as "sho" and then the rest, so it is gathered
            // before it is compared.
            received_ += socket->readAll();
            if (ShowWindowRequest::isShownAnswer(received_))
                finish(RunningCopy::showedItsWindow);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { lost(socket); });
        connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] { lost(socket); });
        socket->connectToServer(channelName_);
    }

private:
    // Nothing listens (not yet, or not any more), or it hung up: a copy that ends frees the
    // folder; else it is asked again.
    void lost(QLocalSocket* socket)
    {
        // One lost socket can signal both an error and a disconnect; the first call clears
        // socket_, and a second would stop here.
        if (socket != socket_ || finished_)
            return;
        socket_ = nullptr;
        received_ += socket->readAll(); // what came with the hang-up
        socket->disconnect(this);
        // Deleted later because this runs inside one of its signals.
        socket->deleteLater();
        if (ShowWindowRequest::isShownAnswer(received_)) {
            finish(RunningCopy::showedItsWindow);
        } else if (lock_.tryTake() != InstanceLock::State::heldByAnother) {
            // takenElsewhere and unavailable end the wait as owned does, so the caller has to look
            // at the lock's state.
            finish(RunningCopy::ended);
        } else {
            QTimer::singleShot(50, this, &RunningCopyWait::ask);
        }
    }

    void finish(RunningCopy outcome)
    {
        if (std::exchange(finished_, true))
            return;
        done_(outcome);
    }

    InstanceLock& lock_;
    QString channelName_;
    std::function<void(RunningCopy)> done_;
    QLocalSocket* socket_ = nullptr;
    QByteArray received_;
    bool finished_ = false;
};

} // namespace

RunningCopy waitForTheRunningCopy(InstanceLock& lock, const QString& channelName, const TerminationSignals* endRequests)
{
    std::optional<RunningCopy> outcome;
    QEventLoop loop;
    const auto end = [&](RunningCopy how) {
        if (!outcome)
            outcome = how;
        loop.quit();
    };
    // Declared after outcome and loop, which `end` refers to, so it is destroyed before them.
    RunningCopyWait wait(lock, channelName, end);
    if (endRequests)
        QObject::connect(endRequests, &TerminationSignals::received, &loop, [&end] { end(RunningCopy::leftWaiting); });

    const QString text = QCoreApplication::translate(
        "SecondStart", "Tandelo is already open but busy. Its window comes to the front as soon as it responds.");
    QMessageBox note(QMessageBox::Information, QStringLiteral("Tandelo"), text);
    note.setTextFormat(Qt::PlainText);
    QPushButton* stop =
        note.addButton(QCoreApplication::translate("SecondStart", "Stop Waiting"), QMessageBox::RejectRole);
    stop->setAccessibleName(stop->text());
    QObject::connect(&note, &QDialog::finished, &loop, [&end] { end(RunningCopy::leftWaiting); });
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &note, [&note, text] {
        qDebug().noquote() << text;
        note.open();
    });
    later.start(waitingNoteAfter);

    wait.ask();
    // A connection can fail within ask(), and a quit() sent before exec() has no effect: the loop
    // would wait on with the outcome already known.
    if (!outcome)
        loop.exec(); // before the program's own event loop: nothing else runs yet
    // No outcome means that something else stopped the loop, such as the application quitting.
    return outcome.value_or(RunningCopy::leftWaiting);
}

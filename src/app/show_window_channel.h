#pragma once
// How a later start of the program reaches the copy that already runs over the same data
// folder: over a local socket (a named pipe on Windows) named for the user and the folder,
// it asks the running copy to show its window, and the running copy answers once it has.
// Only the user can connect: the socket lies in the user's private runtime folder where
// the system has one, and is opened to the user alone.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The channel's name for the user and the data folder: the same for every path that leads
// to the folder (a link to it) and whatever the environment says of the user.
QString showWindowChannelName(const QString& dataFolder);

// The running copy's end, made as soon as the copy owns the folder and kept until it lets go
// of it, so that a later start is never turned away while this copy is still starting or
// saving at its end. Requests wait until answerRequests(); then each emits showRequested
// (its handlers show the window) and is answered.
class ShowWindowListener : public QObject {
    Q_OBJECT
public:
    explicit ShowWindowListener(const QString& channelName, QObject* parent = nullptr);
    ~ShowWindowListener() override;
    bool listening() const;
    QString problem() const; // why it does not listen

    // The window is there: requests that waited and every later one are answered.
    void answerRequests();
    // No request is answered any more (the copy is on its way out): a later start waits for
    // it to end, which frees the folder for that start.
    void holdRequests();

Q_SIGNALS:
    void showRequested();

private:
    void takeConnections();
    void read(QLocalSocket* socket);
    void answer(QLocalSocket* socket);

    QLocalServer* server_;
    bool answering_ = false;
    QList<QPointer<QLocalSocket>> waiting_; // asked before the window was there
};

// What a later start sends, and what it waits for.
namespace ShowWindowRequest {
QByteArray request();
// True once `received` holds the running copy's answer that it showed its window.
bool isShownAnswer(const QByteArray& received);
} // namespace ShowWindowRequest

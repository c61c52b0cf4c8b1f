#pragma once
// How a later start of the program reaches the copy that already runs over the same data
// folder: over a local socket (a named pipe on Windows) named for the user and the folder,
// it asks the running copy to show its window, and the running copy answers once it has.
// Only the user can connect: the socket lies in the user's private runtime folder where
// the system has one, and is opened to the user alone.

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QLocalServer;

// The channel's name for the user and the data folder.
QString showWindowChannelName(const QString& dataFolder);

// The running copy's end: emits showRequested for each request (its handlers show the
// window), then answers it.
class ShowWindowListener : public QObject {
    Q_OBJECT
public:
    explicit ShowWindowListener(const QString& channelName, QObject* parent = nullptr);
    ~ShowWindowListener() override;
    bool listening() const;
    QString problem() const; // why it does not listen
    // No later start is answered any more (the copy is on its way out); they wait for it to end.
    void stop();

Q_SIGNALS:
    void showRequested();

private:
    void answer();
    QLocalServer* server_;
};

enum class ShowAnswer {
    shown,      // the running copy showed its window
    noListener, // nothing listens under the name (not yet, or not any more)
    noAnswer,   // it took the request but did not answer before the deadline, or hung up
};

// One request to show the window, waiting for the answer until `deadline`. Blocks; needs
// no event loop.
ShowAnswer askToShowWindow(const QString& channelName, QDeadlineTimer deadline);

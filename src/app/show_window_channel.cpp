#include "app/show_window_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <utility>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownAnswer = QByteArrayLiteral("shown\n");

// Who runs this process, as the system knows it: $USER can differ between two starts of
// one person (a terminal with another value, sudo -E).
QString userKey()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME"); // a pipe name is the session's already
#else
    return QString::number(::getuid());
#endif
}

// The folder with every link resolved; the path as given when it cannot be (it is not there).
QString folderKey(const QString& dataFolder)
{
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical;
}

} // namespace

QString showWindowChannelName(const QString& dataFolder)
{
    const QByteArray key = (userKey() + QLatin1Char('\n') + folderKey(dataFolder)).toUtf8();
    const QString name =
        QStringLiteral("tandelo-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
#ifdef Q_OS_WIN
    return name; // a pipe name; the listener opens it to the user alone
#else
    // A bare name would be a socket in the shared temporary folder, where another user could
    // take the name first.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
#endif
}

ShowWindowListener::ShowWindowListener(const QString& channelName, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Whoever holds the data folder's lock owns the name: a socket left under it is a
    // killed copy's.
    QLocalServer::removeServer(channelName);
    if (!server_->listen(channelName))
        return;
    connect(server_, &QLocalServer::newConnection, this, &ShowWindowListener::takeConnections);
}

ShowWindowListener::~ShowWindowListener() = default;

bool ShowWindowListener::listening() const
{
    return server_->isListening();
}

QString ShowWindowListener::problem() const
{
    return server_->errorString();
}

void ShowWindowListener::answerRequests()
{
    answering_ = true;
    for (const QPointer<QLocalSocket>& socket : std::exchange(waiting_, {}))
        if (socket)
            answer(socket);
}

void ShowWindowListener::holdRequests()
{
    answering_ = false;
}

void ShowWindowListener::takeConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket); // the request may have come with the connection
    }
}

void ShowWindowListener::read(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > showRequest.size()) // no request of ours
            socket->disconnectFromServer();
        return;
    }
    if (socket->readLine() != showRequest) {
        socket->disconnectFromServer();
        return;
    }
    if (answering_)
        answer(socket);
    else
        waiting_.append(socket); // kept open: the later start waits for the answer
}

void ShowWindowListener::answer(QLocalSocket* socket)
{
    Q_EMIT showRequested();
    socket->write(shownAnswer);
    socket->flush();
    socket->disconnectFromServer();
}

QByteArray ShowWindowRequest::request()
{
    return showRequest;
}

bool ShowWindowRequest::isShownAnswer(const QByteArray& received)
{
    return received.startsWith(shownAnswer);
}

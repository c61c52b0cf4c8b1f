#include "app/show_window_channel.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownAnswer = QByteArrayLiteral("shown\n");

QString userName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

} // namespace

QString showWindowChannelName(const QString& dataFolder)
{
    const QByteArray key = (userName() + QLatin1Char('\n') + dataFolder).toUtf8();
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
    connect(server_, &QLocalServer::newConnection, this, &ShowWindowListener::answer);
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

void ShowWindowListener::stop()
{
    server_->close();
}

void ShowWindowListener::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > showRequest.size()) // no request of ours
                    socket->disconnectFromServer();
                return;
            }
            if (socket->readLine() == showRequest) {
                Q_EMIT showRequested();
                socket->write(shownAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

ShowAnswer askToShowWindow(const QString& channelName, QDeadlineTimer deadline)
{
    QLocalSocket socket;
    socket.connectToServer(channelName);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return ShowAnswer::noListener;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return ShowAnswer::noAnswer;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    answer += socket.readAll(); // what came with the hang-up
    return answer.startsWith(shownAnswer) ? ShowAnswer::shown : ShowAnswer::noAnswer;
}

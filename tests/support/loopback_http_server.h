#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests of network clients.
// Each request is answered by the handler from its target ("/api/...?..."); a handler
// that gives no answer leaves the connection open, to make the client wait. Each request
// keeps how much of its answer reached the connection, to tell a client that stopped
// reading from one that took everything.

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <optional>

struct LoopbackRequest {
    QByteArray target; // path and query as sent
    QByteArray userAgent;
    qint64 answerBytes = 0; // the whole answer, headers included
    qint64 sentBytes = 0;   // how much of it the connection took before it closed
};

class LoopbackHttpServer : public QObject {
public:
    using Handler = std::function<std::optional<QByteArray>(const QByteArray& target)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    const QList<LoopbackRequest>& requests() const { return requests_; }

    static QByteArray response(int status, const QByteArray& reason, const QByteArray& body)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
               "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        LoopbackRequest request;
        request.target = lines.value(0).split(' ').value(1);
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        }
        requests_.append(request);
        buffers_.remove(socket);
        if (std::optional<QByteArray> answer = handler_(request.target)) {
            const qsizetype index = requests_.size() - 1;
            requests_[index].answerBytes = answer->size();
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                             [this, index](qint64 bytes) { requests_[index].sentBytes += bytes; });
            socket->write(*answer);
            socket->disconnectFromHost();
        }
    }

    Handler handler_;
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<LoopbackRequest> requests_;
};

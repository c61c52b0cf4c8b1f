#include "data/services/qt_http_client.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

// What has arrived of one body, and whether it passed the limit.
struct Transfer {
    QByteArray body;
    bool tooLarge = false;
};

// The most the reply buffers before its bytes are counted out of it.
constexpr qint64 readChunkBytes = 256 * 1024;

} // namespace

QtHttpClient::QtHttpClient() = default;
QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // Another host must not answer in the name of the one asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);

    // The body is taken out of the reply as it arrives and counted, whatever its framing (a
    // length, none, chunks, compressed): the request is stopped the moment it passes the
    // limit, and one announced as longer is stopped before its first byte. The small read
    // buffer holds the network thread back while the event loop is busy, so a fast sender
    // cannot pile up more than that buffer beyond what was counted.
    reply->setReadBufferSize(readChunkBytes);
    auto transfer = std::make_shared<Transfer>();
    // Moves what has arrived into the body; false once the body is past the limit.
    const auto take = [reply, transfer, maxBodyBytes] {
        if (!transfer->tooLarge && transfer->body.size() + reply->bytesAvailable() > maxBodyBytes) {
            transfer->tooLarge = true;
            transfer->body.clear();
        }
        if (!transfer->tooLarge && reply->isOpen())
            transfer->body += reply->readAll();
        return !transfer->tooLarge;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, maxBodyBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!transfer->tooLarge && length.isValid() && length.toLongLong() > maxBodyBytes) {
            transfer->tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, take] {
        if (!take())
            reply->abort();
    });

    // The timer is the reply's child: it dies with the reply, and aborting makes the
    // reply finish with OperationCanceledError, which ends up in the one handler below.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(timeoutMs_);

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timedOut, transfer, take, done = std::move(done)] {
        take(); // what arrived with the end
        HttpResponse response;
        // Read even when the reply reports an error: a 404 or 500 is an answer, not a failure.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (transfer->tooLarge) {
            response.tooLarge = true;
            if (status.isValid())
                response.status = status.toInt();
        } else if (status.isValid() && !*timedOut) {
            response.status = status.toInt();
            response.body = std::move(transfer->body);
        } else {
            response.error = *timedOut ? QCoreApplication::translate("QtHttpClient", "The request timed out.")
                                       : reply->errorString();
        }
        reply->deleteLater();
        done(response);
    });
}

#include "data/services/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

QtHttpClient::QtHttpClient() = default;
QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    // Another host must not answer in the name of the one asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = m_manager.get(request);

    // A body past the limit is refused as soon as it shows: by its announced length, else
    // by what has arrived, which the reply holds until it finishes.
    auto tooLarge = std::make_shared<bool>(false);
    const auto stopPast = [reply, tooLarge, maxBodyBytes](qint64 bytes) {
        if (bytes > maxBodyBytes && !*tooLarge) {
            *tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopPast] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            stopPast(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, stopPast] { stopPast(reply->bytesAvailable()); });

    // The timer is the reply's child: it dies with the reply, and aborting makes the
    // reply finish with OperationCanceledError, which ends up in the one handler below.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(m_timeoutMs);

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timedOut, tooLarge, done = std::move(done)] {
        HttpResponse response;
        // Read even when the reply reports an error: a 404 or 500 is an answer, not a failure.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (*tooLarge) {
            response.tooLarge = true;
            if (status.isValid())
                response.status = status.toInt();
        } else if (status.isValid() && !*timedOut) {
            response.status = status.toInt();
            response.body = reply->readAll();
        } else {
            response.error = *timedOut ? QStringLiteral("The request timed out.") : reply->errorString();
        }
        reply->deleteLater();
        done(response);
    });
}

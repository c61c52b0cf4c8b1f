#include "data/services/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

QtHttpClient::QtHttpClient() = default;
QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::get(const QUrl& url, const HttpHeaders& headers, Callback done)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_manager.get(request);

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

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timedOut, done = std::move(done)] {
        HttpResponse response;
        // Read even when the reply reports an error: a 404 or 500 is an answer, not a failure.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && !*timedOut) {
            response.status = status.toInt();
            response.body = reply->readAll();
        } else {
            response.error = *timedOut ? QStringLiteral("The request timed out.") : reply->errorString();
        }
        reply->deleteLater();
        done(response);
    });
}

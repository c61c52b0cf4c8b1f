#pragma once
// The platform seam for HTTP: one GET with request headers, a limit on the whole request's
// time and one on its body. The barcode lookup is the only user; tests use a loopback server or a fake.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

struct HttpResponse {
    // The HTTP status when the server answered at all (also for 404 or 500);
    // none when the request never got an answer (no connection, time-out, abort).
    std::optional<int> status;
    QByteArray body;
    QString error;         // why there is no answer; empty when there is one
    bool tooLarge = false; // the body passed the request's limit: the transfer was stopped, no body
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    virtual ~HttpClient() = default;
    // Sends the request and calls `done` exactly once, later, from the event loop. Redirects
    // are followed only within the request's origin (scheme, host and port); a body of more
    // than `maxBodyBytes` is not taken (tooLarge).
    virtual void get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done) = 0;
};

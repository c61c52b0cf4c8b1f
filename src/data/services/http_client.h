#pragma once
// The platform seam for HTTP: one GET with request headers, a limit on the whole request's
// time and one on its body. The barcode lookup is the only user; tests use a loopback server or a fake.
// The application installs the factory of its default client at start-up; until then none
// is installed, so nothing reaches the network unasked.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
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

    using Factory = std::function<std::unique_ptr<HttpClient>()>;
    // A new client of the installed kind for its caller to own; null when none is installed.
    static std::unique_ptr<HttpClient> createDefault();
    // Installs `factory` (empty: none) and gives back the one it replaces.
    static Factory installDefault(Factory factory);
};

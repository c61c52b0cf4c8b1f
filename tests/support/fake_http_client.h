#pragma once
// An HttpClient that answers every GET with a set response and records the requests.

#include "data/services/http_client.h"

#include <QTimer>

struct FakeHttpClient : HttpClient {
    HttpResponse answer{200, "{}", {}};
    QList<QUrl> requested;

    void get(const QUrl& url, const HttpHeaders&, Callback done) override
    {
        requested.append(url);
        QTimer::singleShot(0, [done = std::move(done), response = answer] { done(response); });
    }
};

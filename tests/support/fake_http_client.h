#pragma once
// An HttpClient that answers every GET with a set response and records the requests.

#include "data/services/http_client.h"

#include <QTimer>

struct FakeHttpClient : HttpClient {
    HttpResponse answer{200, "{}", {}};
    QList<QUrl> requested;

    // A body over the limit comes back refused, as from the real client.
    void get(const QUrl& url, const HttpHeaders&, qint64 maxBodyBytes, Callback done) override
    {
        requested.append(url);
        HttpResponse response = answer;
        if (response.body.size() > maxBodyBytes) {
            response.body.clear();
            response.tooLarge = true;
        }
        QTimer::singleShot(0, [done = std::move(done), response] { done(response); });
    }
};

#pragma once
// An HttpClient that answers every GET with a set response and records the requests. While
// holding, it keeps the answers back until release(), which sends the set response then.

#include "data/services/http_client.h"

#include <QTimer>

#include <utility>

struct FakeHttpClient : HttpClient {
    HttpResponse answer{200, "{}", {}};
    QList<QUrl> requested;
    bool holding = false;
    QList<Callback> held;

    void get(const QUrl& url, const HttpHeaders&, Callback done) override
    {
        requested.append(url);
        if (holding) {
            held.append(std::move(done));
            return;
        }
        QTimer::singleShot(0, [done = std::move(done), response = answer] { done(response); });
    }
    void release()
    {
        for (const Callback& done : std::exchange(held, {}))
            done(answer);
    }
};

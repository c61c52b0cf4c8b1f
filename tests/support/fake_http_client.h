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
    QList<std::function<void()>> held; // answers kept back until release()

    // A body over the limit comes back refused, as from the real client.
    void get(const QUrl& url, const HttpHeaders&, qint64 maxBodyBytes, Callback done) override
    {
        requested.append(url);
        HttpResponse response = answer;
        if (response.body.size() > maxBodyBytes) {
            response.body.clear();
            response.tooLarge = true;
        }
        if (holding) {
            held.append([done = std::move(done), response] { done(response); });
            return;
        }
        QTimer::singleShot(0, [done = std::move(done), response] { done(response); });
    }
    void release()
    {
        for (const auto& answerNow : std::exchange(held, {}))
            answerNow();
    }
};

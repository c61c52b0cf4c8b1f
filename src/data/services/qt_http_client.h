#pragma once
// HttpClient over QNetworkAccessManager. The time limit covers the whole request,
// connection and transfer together, so a server that trickles bytes still times out.

#include "data/services/http_client.h"

#include <QNetworkAccessManager>

class QtHttpClient : public HttpClient {
public:
    static constexpr int defaultTimeoutMs = 12000;

    QtHttpClient();
    ~QtHttpClient() override;

    void get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done) override;
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

private:
    QNetworkAccessManager manager_;
    int timeoutMs_ = defaultTimeoutMs;
};

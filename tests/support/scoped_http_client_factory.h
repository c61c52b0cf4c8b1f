#pragma once
// Installs a default HTTP client factory for one test's scope and puts the previous one back
// afterwards. ForwardingHttpClient lets every client the factory makes send its requests to
// one fake that outlives them, so a test can set answers and count requests.
#include "data/services/http_client.h"

#include <memory>
#include <utility>

class ScopedHttpClientFactory {
public:
    explicit ScopedHttpClientFactory(HttpClient::Factory factory)
        : previous_(HttpClient::installDefault(std::move(factory)))
    {
    }
    ~ScopedHttpClientFactory() { HttpClient::installDefault(std::move(previous_)); }
    ScopedHttpClientFactory(const ScopedHttpClientFactory&) = delete;
    ScopedHttpClientFactory& operator=(const ScopedHttpClientFactory&) = delete;

private:
    HttpClient::Factory previous_;
};

struct ForwardingHttpClient : HttpClient {
    explicit ForwardingHttpClient(HttpClient& target) : target(target) {}
    void get(const QUrl& url, const HttpHeaders& headers, qint64 maxBodyBytes, Callback done) override
    {
        target.get(url, headers, maxBodyBytes, std::move(done));
    }
    HttpClient& target;
};

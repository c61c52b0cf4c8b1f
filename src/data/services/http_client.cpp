// The installed factory of the default HTTP client.
#include "data/services/http_client.h"

#include <utility>

namespace {

// A function-local static is constructed on first use, so installing works even during static
// initialisation.
HttpClient::Factory& installedFactory()
{
    static HttpClient::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<HttpClient> HttpClient::createDefault()
{
    const Factory& factory = installedFactory();
    // Calling an empty std::function would throw, so emptiness is tested first.
    return factory ? factory() : nullptr;
}

HttpClient::Factory HttpClient::installDefault(Factory factory)
{
    return std::exchange(installedFactory(), std::move(factory));
}

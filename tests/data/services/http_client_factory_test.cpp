// The installable factory of the default HTTP client: none until one is installed, a new
// client on every call, and the previous factory given back on install.
#include "data/services/http_client.h"
#include "support/fake_http_client.h"

#include <gtest/gtest.h>

TEST(HttpClientFactoryTest, MakesClientsOnlyWhileOneIsInstalled)
{
    const HttpClient::Factory before = HttpClient::installDefault(nullptr);
    EXPECT_EQ(HttpClient::createDefault(), nullptr);

    int made = 0;
    HttpClient::installDefault([&made] {
        ++made;
        return std::make_unique<FakeHttpClient>();
    });
    const std::unique_ptr<HttpClient> first = HttpClient::createDefault();
    const std::unique_ptr<HttpClient> second = HttpClient::createDefault();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(made, 2);

    const HttpClient::Factory replaced = HttpClient::installDefault(before);
    ASSERT_TRUE(replaced);
    EXPECT_NE(replaced(), nullptr);
    EXPECT_EQ(made, 3);
}

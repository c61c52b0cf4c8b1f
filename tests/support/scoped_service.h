#pragma once
// Installs a fake in place of a platform service for one test's scope and puts the
// previous service back afterwards.

#include <memory>

template <typename Service, typename Fake>
class ScopedService {
public:
    ScopedService() : fake_(std::make_shared<Fake>()), previous_(Service::install(fake_)) {}
    ~ScopedService() { Service::install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Fake& fake() { return *fake_; }

private:
    std::shared_ptr<Fake> fake_;
    std::shared_ptr<Service> previous_;
};

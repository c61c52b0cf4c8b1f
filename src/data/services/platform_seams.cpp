// The installed print and share services; the application installs its own at start-up.
#include "data/services/print_service.h"
#include "data/services/share_service.h"

#include <utility>

namespace {

// One slot for each service type, created empty on first use. It is returned by reference so that
// install can replace its content.
template <typename Service>
std::shared_ptr<Service>& installed()
{
    static std::shared_ptr<Service> service;
    return service;
}

} // namespace

// The pointer does not own the service.
PrintService* PrintService::current()
{
    return installed<PrintService>().get();
}

std::shared_ptr<PrintService> PrintService::install(std::shared_ptr<PrintService> service)
{
    // The caller receives the old service's reference; dropping it may destroy that service.
    return std::exchange(installed<PrintService>(), std::move(service));
}

ShareService* ShareService::current()
{
    return installed<ShareService>().get();
}

std::shared_ptr<ShareService> ShareService::install(std::shared_ptr<ShareService> service)
{
    return std::exchange(installed<ShareService>(), std::move(service));
}

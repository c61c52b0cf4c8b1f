/*
 * Keeps one replaceable opener for the whole program, created at first use as the one that calls
 * QDesktopServices.
 */
#include "ui/common/private/url_opener.h"

#include <QDesktopServices>

namespace {

std::shared_ptr<UrlOpener>& installed()
{
    static std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
    return opener;
}

} // namespace

UrlOpener& UrlOpener::current()
{
    return *installed();
}

std::shared_ptr<UrlOpener> UrlOpener::install(std::shared_ptr<UrlOpener> opener)
{
    std::shared_ptr<UrlOpener> previous = std::move(installed());
    installed() = opener ? std::move(opener) : std::make_shared<DesktopUrlOpener>();
    // Dropping the result can destroy the old opener and leave references taken from current()
    // dangling.
    return previous;
}

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

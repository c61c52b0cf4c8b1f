/*
 * Turns the build's macros into strings for the rest of the program; a macro left undefined stops
 * the compilation, so no build goes out with a blank value.
 */
#include "data/services/app_info.h"

#include <QUrl>

#ifndef TANDELO_VERSION
#error "TANDELO_VERSION is set by src/CMakeLists.txt"
#endif
#ifndef TANDELO_MAKER_NAME
#error "TANDELO_MAKER_NAME is set by src/CMakeLists.txt"
#endif
#ifndef TANDELO_MAKER_SITE
#error "TANDELO_MAKER_SITE is set by src/CMakeLists.txt"
#endif
#ifndef TANDELO_APP_ID
#error "TANDELO_APP_ID is set by src/CMakeLists.txt"
#endif

namespace AppInfo {

QString version()
{
    // QStringLiteral needs the macro to expand to a quoted literal, quotes included.
    return QStringLiteral(TANDELO_VERSION);
}

QString makerName()
{
    return QStringLiteral(TANDELO_MAKER_NAME);
}

QString makerSite()
{
    return QStringLiteral(TANDELO_MAKER_SITE);
}

QString makerSiteHost()
{
    // QUrl finds a host only when the address has its scheme; a bare host name would be read as a
    // path and give an empty string.
    return QUrl(makerSite()).host();
}

QByteArray userAgent()
{
    return QByteArrayLiteral("Tandelo/") + version().toUtf8() + QByteArrayLiteral(" (") + makerSite().toUtf8() +
           QByteArrayLiteral(")");
}

QString desktopFileName()
{
    return QStringLiteral(TANDELO_APP_ID);
}

} // namespace AppInfo

#pragma once
// What the build says about the program and its maker: the version shown by About and the
// Settings screen, the maker's web site behind Help's support link and the privacy contact,
// the User-Agent the barcode lookup sends, and the name the desktop knows the program by.
// Set at configure time (TANDELO_VERSION, TANDELO_MAKER_SITE, TANDELO_APP_ID), so a
// rebranded build changes them in one place.

#include <QByteArray>
#include <QString>

namespace AppInfo {

QString version();       // "1.0.1"
QString makerName();     // "Corvane"
QString makerSite();     // "https://www.corvane.com"
QString makerSiteHost(); // "www.corvane.com", as the support button names it
QByteArray userAgent();  // "Tandelo/1.0.1 (https://www.corvane.com)"
// "com.corvane.Tandelo": the installed desktop entry's name without ".desktop", and its icon's.
QString desktopFileName();

} // namespace AppInfo

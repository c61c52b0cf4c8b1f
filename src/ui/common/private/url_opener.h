#pragma once
// The platform's link opener (the default browser for web links), behind an interface so
// that tests never open a real browser. The application uses DesktopUrlOpener unless
// another opener is installed.

#include <QUrl>

#include <memory>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the platform could not open the link.
    virtual bool open(const QUrl& url) = 0;

    // The opener in use.
    static UrlOpener& current();
    // Installs `opener` (null: the desktop one again) and gives back the one it replaces.
    static std::shared_ptr<UrlOpener> install(std::shared_ptr<UrlOpener> opener);
};

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

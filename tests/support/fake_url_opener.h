#pragma once
// A link opener that records the links it is asked to open and answers as told. Installed
// for the lifetime of the object; the previous opener comes back afterwards.
#include "ui/common/url_opener.h"

#include <QList>
#include <QUrl>

#include <memory>

class FakeUrlOpener : public UrlOpener {
public:
    bool succeed = true;
    QList<QUrl> opened;

    bool open(const QUrl& url) override
    {
        opened.append(url);
        return succeed;
    }
};

class ScopedUrlOpener {
public:
    ScopedUrlOpener() : fake_(std::make_shared<FakeUrlOpener>()), previous_(UrlOpener::install(fake_)) {}
    ~ScopedUrlOpener() { UrlOpener::install(previous_); }
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

    FakeUrlOpener& fake() { return *fake_; }

private:
    std::shared_ptr<FakeUrlOpener> fake_;
    std::shared_ptr<UrlOpener> previous_;
};

#pragma once
// A link opener that records the links it is asked to open and answers as told. Installed
// for the lifetime of the object; the previous opener comes back afterwards.
#include "scoped_service.h"
#include "ui/common/private/url_opener.h"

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

using ScopedUrlOpener = ScopedService<UrlOpener, FakeUrlOpener>;

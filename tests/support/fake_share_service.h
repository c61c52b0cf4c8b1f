#pragma once
// A share facility that records what it is handed and answers at once as told. Installed
// for the lifetime of the ScopedShareService; the previous service comes back afterwards.
#include "data/services/share_service.h"
#include "scoped_service.h"

#include <QList>
#include <QPair>

#include <memory>

class FakeShareService : public ShareService {
public:
    QString error;                         // the answer: empty for handed over
    QList<QPair<QString, QString>> shared; // (text, subject) of every request

    void share(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done) override
    {
        shared.append({text, subject});
        done({error});
    }
};

using ScopedShareService = ScopedService<ShareService, FakeShareService>;

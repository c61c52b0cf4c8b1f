#pragma once
// The platform's share facility, behind an interface: a text and a subject go to whatever
// the platform offers (a share dialog, or a mail to be written), and tests answer through a
// fake. The application installs its implementation at start-up; until then none is installed.

#include <QString>

#include <functional>
#include <memory>

struct ShareOutcome {
    QString error; // empty when the text was handed over

    bool failed() const { return !error.isEmpty(); }
};

class ShareService {
public:
    virtual ~ShareService() = default;
    // Hands the text over; calls `done` exactly once when the facility returns.
    virtual void share(const QString& text, const QString& subject, std::function<void(ShareOutcome)> done) = 0;

    // The service in use, or null when none is installed.
    static ShareService* current();
    // Installs `service` (null: none) and gives back the one it replaces.
    static std::shared_ptr<ShareService> install(std::shared_ptr<ShareService> service);
};

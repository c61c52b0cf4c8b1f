#pragma once
// The platform's print dialog, behind an interface: the data layer sends documents to a
// printer without depending on Widgets, and tests answer through a fake. The document goes
// as its content model, not as PDF bytes, because a printer is painted rather than fed a
// file; PdfRenderer lays it out on US Letter whatever paper the dialog chose.
// The application installs its Qt implementation at start-up; until then none is installed.

#include "data/services/report_model.h"

#include <QString>

#include <functional>
#include <memory>

// What the print dialog did: the job was sent (printed), the user cancelled (neither), or
// it failed (error).
struct PrintOutcome {
    bool printed = false;
    QString error;

    bool failed() const { return !error.isEmpty(); }
    static PrintOutcome sent() { return {true, {}}; }
    static PrintOutcome cancelled() { return {}; }
    static PrintOutcome failure(QString message) { return {false, std::move(message)}; }
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Opens the print dialog for a job called `jobName`; returns at once and calls `done`
    // exactly once when the dialog is closed and the job, if any, is sent.
    virtual void print(const DocContent& content, const QString& jobName, std::function<void(PrintOutcome)> done) = 0;

    // The service in use, or null when none is installed.
    static PrintService* current();
    // Installs `service` (null: none) and gives back the one it replaces.
    static std::shared_ptr<PrintService> install(std::shared_ptr<PrintService> service);
};

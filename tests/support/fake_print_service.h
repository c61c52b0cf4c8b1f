#pragma once
// A print dialog that records the jobs it is given and answers at once as told. Installed
// for the lifetime of the ScopedPrintService; the previous service comes back afterwards.
#include "data/services/print_service.h"
#include "scoped_service.h"

#include <QList>

#include <memory>

class FakePrintService : public PrintService {
public:
    struct Job {
        DocContent content;
        QString name;
    };
    enum class Answer { print, cancel, fail };
    Answer answer = Answer::print;
    QList<Job> jobs;

    void print(const DocContent& content, const QString& jobName, std::function<void(PrintOutcome)> done) override
    {
        jobs.append({content, jobName});
        switch (answer) {
        case Answer::print:
            done(PrintOutcome::sent());
            break;
        case Answer::cancel:
            done(PrintOutcome::cancelled());
            break;
        case Answer::fail:
            done(PrintOutcome::failure(QStringLiteral("No printer")));
            break;
        }
    }
};

using ScopedPrintService = ScopedService<PrintService, FakePrintService>;

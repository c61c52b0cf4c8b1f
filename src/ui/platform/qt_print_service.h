#pragma once
// Printing through Qt's print dialog. The dialog opens with open() (no nested event loop);
// once accepted, the content is painted onto the chosen printer on US Letter.

#include "data/services/print_service.h"

#include <QPointer>
#include <QWidget>

class QPrinter;

class QtPrintService : public PrintService {
public:
    // The dialogs open over `parent` (the main window), which may go away at any time.
    explicit QtPrintService(QWidget* parent);

    void print(const DocContent& content, const QString& jobName, std::function<void(PrintOutcome)> done) override;

    // What happens after the dialog was accepted: names the job and paints every page.
    static PrintOutcome printOn(QPrinter& printer, const DocContent& content, const QString& jobName);

private:
    QPointer<QWidget> parent_;
};

/*
 * Opens the print dialog without blocking and reports through a callback once it finishes:
 * cancelled, sent or failed. Painting goes through printOn(), which needs no dialog and can be
 * called with any printer.
 */
#include "ui/platform/qt_print_service.h"

#include "data/services/pdf_renderer.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

QtPrintService::QtPrintService(QWidget* parent) : parent_(parent) {}

// The content and job name are copied into the handler, since the caller's references may be gone
// when the user answers.
void QtPrintService::print(const DocContent& content, const QString& jobName, std::function<void(PrintOutcome)> done)
{
    // The printer outlives this call: the dialog answers later, from the event loop.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    // The dialog gets only a plain pointer; the handler's shared pointer keeps the printer alive
    // until the dialog is destroyed.
    auto* dialog = new QPrintDialog(printer.get(), parent_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(jobName);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [printer, content, jobName, done = std::move(done)](int result) {
                         if (result != QDialog::Accepted) {
                             done(PrintOutcome::cancelled());
                             return;
                         }
                         done(printOn(*printer, content, jobName));
                     });
    dialog->open();
}

PrintOutcome QtPrintService::printOn(QPrinter& printer, const DocContent& content, const QString& jobName)
{
    printer.setDocName(jobName);
    // Called from a signal handler, where an exception must not escape into Qt's event loop, so it
    // becomes a failure with the exception's text.
    try {
        PdfRenderer::paint(content, printer);
    } catch (const std::exception& e) {
        return PrintOutcome::failure(QString::fromUtf8(e.what()));
    }
    return PrintOutcome::sent();
}

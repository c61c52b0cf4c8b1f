#include "ui/platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace {

// Writes the whole file or leaves any existing file at that path as it was.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

QFileDialog* makeDialog(QWidget* parent, QFileDialog::AcceptMode mode, const FileDialogRequest& request)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(QtFileDialogs::dialogObjectName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setDirectory(request.folder);
    dialog->setNameFilters(request.nameFilters);
    // Added by the dialog itself, so that its question about replacing a file is asked of
    // the name that will be written. An open dialog takes the name as it is.
    if (mode == QFileDialog::AcceptSave)
        dialog->setDefaultSuffix(request.extension);
    return dialog;
}

// The one chosen path of an accepted dialog, or nothing.
std::optional<QString> chosenPath(QFileDialog* dialog, int result)
{
    const QStringList files = dialog->selectedFiles();
    if (result != QDialog::Accepted || files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

// The file's bytes, or why they are not given.
OpenOutcome readAtMost(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    // The size first, then at most one byte past the limit: neither a huge file nor one
    // without a size (a device, a pipe) nor one that grows meanwhile is read whole.
    if (file.size() > maxBytes)
        return {std::nullopt, {}, true};
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    if (bytes.size() > maxBytes)
        return {std::nullopt, {}, true};
    return {std::move(bytes), {}};
}

} // namespace

QWidget* QtFileDialogs::parentWindow() const
{
    return parent_ ? parent_->window() : QApplication::activeWindow();
}

void QtFileDialogs::save(const FileDialogRequest& request, const QString& suggestedName, const QByteArray& bytes,
                         std::function<void(SaveOutcome)> done)
{
    QFileDialog* dialog = makeDialog(parentWindow(), QFileDialog::AcceptSave, request);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    const std::weak_ptr<FileWrites> writes = writes_;
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, writes, bytes, done = std::move(done)](int result) {
        const std::optional<QString> path = chosenPath(dialog, result);
        if (!path) {
            done(SaveOutcome::cancelled());
            return;
        }
        const auto report = [path = *path, done](const QString& error) {
            done(error.isEmpty() ? SaveOutcome::written(path)
                                 : SaveOutcome::failure(QStringLiteral("Cannot write %1: %2").arg(path, error)));
        };
        if (const std::shared_ptr<FileWrites> writer = writes.lock())
            writer->run([path = *path, bytes] { return writeFile(path, bytes); }, report);
        else
            report(writeFile(*path, bytes)); // the dialogs were replaced while this one was open
    });
    dialog->open();
}

void QtFileDialogs::open(const FileDialogRequest& request, qint64 maxBytes, std::function<void(OpenOutcome)> done)
{
    QFileDialog* dialog = makeDialog(parentWindow(), QFileDialog::AcceptOpen, request);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const std::weak_ptr<FileWrites> writes = writes_;
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, writes, maxBytes, done = std::move(done)](int result) {
                         const std::optional<QString> path = chosenPath(dialog, result);
                         if (!path) {
                             done({});
                             return;
                         }
                         // Read on the files' thread, after the writes asked for before: a large backup read
                         // into a fresh buffer would hold up the window.
                         auto outcome = std::make_shared<OpenOutcome>();
                         const auto read = [outcome, path = *path, maxBytes] {
                             *outcome = readAtMost(path, maxBytes);
                             outcome->path = path;
                             return QString();
                         };
                         const auto report = [outcome, done](const QString&) { done(std::move(*outcome)); };
                         if (const std::shared_ptr<FileWrites> writer = writes.lock()) {
                             writer->run(read, report);
                         } else { // the dialogs were replaced while this one was open
                             read();
                             report({});
                         }
                     });
    dialog->open();
}

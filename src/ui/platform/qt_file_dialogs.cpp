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

QFileDialog* makeDialog(QWidget* parent, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(QtFileDialogs::dialogObjectName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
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

} // namespace

QWidget* QtFileDialogs::parentWindow() const
{
    return m_parent ? m_parent->window() : QApplication::activeWindow();
}

void QtFileDialogs::save(const QString& suggestedName, const QByteArray& bytes, std::function<void(SaveOutcome)> done)
{
    QFileDialog* dialog = makeDialog(parentWindow(), QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, bytes, done = std::move(done)](int result) {
        const std::optional<QString> path = chosenPath(dialog, result);
        if (!path) {
            done(SaveOutcome::cancelled());
            return;
        }
        const QString error = writeFile(*path, bytes);
        done(error.isEmpty() ? SaveOutcome::written()
                             : SaveOutcome::failure(QStringLiteral("Cannot write %1: %2").arg(*path, error)));
    });
    dialog->open();
}

void QtFileDialogs::open(const QStringList& extensions, qint64 maxBytes, std::function<void(OpenOutcome)> done)
{
    QFileDialog* dialog = makeDialog(parentWindow(), QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    dialog->setNameFilter(patterns.join(QLatin1Char(' ')));
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, maxBytes, done = std::move(done)](int result) {
        const std::optional<QString> path = chosenPath(dialog, result);
        if (!path) {
            done({});
            return;
        }
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            done({std::nullopt, QStringLiteral("Cannot read %1: %2").arg(*path, file.errorString())});
            return;
        }
        // The size first, then at most one byte past the limit: neither a huge file nor one
        // without a size (a device, a pipe) nor one that grows meanwhile is read whole.
        if (file.size() > maxBytes) {
            done({std::nullopt, {}, true});
            return;
        }
        QByteArray bytes = file.read(maxBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            done({std::nullopt, QStringLiteral("Cannot read %1: %2").arg(*path, file.errorString())});
            return;
        }
        if (bytes.size() > maxBytes) {
            done({std::nullopt, {}, true});
            return;
        }
        done({std::move(bytes), {}});
    });
    dialog->open();
}

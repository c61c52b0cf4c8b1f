#include "data/services/file_dialog_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString folderKey = QStringLiteral("files/lastFolder");

// The kinds of file the program writes and reads, by extension.
QString typeName(const QString& extension)
{
    if (extension == QLatin1String("csv"))
        return QCoreApplication::translate("FileDialogStart", "CSV files");
    if (extension == QLatin1String("json"))
        return QCoreApplication::translate("FileDialogStart", "Backup files");
    if (extension == QLatin1String("pdf"))
        return QCoreApplication::translate("FileDialogStart", "PDF files");
    return {};
}

// The desktop names a documents folder even where none was ever made: a dialog opened there
// would start in the program's working folder instead.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QStringList nameFilters(const QString& extension)
{
    QStringList filters;
    const QString name = typeName(extension);
    if (!name.isEmpty())
        filters << name + QStringLiteral(" (*.") + extension + QLatin1Char(')');
    filters << QCoreApplication::translate("FileDialogStart", "All files (*)");
    return filters;
}

QString startFolder()
{
    const QString last = QSettings().value(folderKey).toString();
    // A folder since removed, or on a drive no longer there, would open the dialog nowhere.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : documentsFolder();
}

} // namespace

namespace FileDialogStart {

FileDialogRequest forExtension(const QString& extension)
{
    return {startFolder(), nameFilters(extension), extension};
}

void remember(const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        QSettings().setValue(folderKey, QFileInfo(chosenFile).absolutePath());
}

} // namespace FileDialogStart

#include "data/store/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void makeFolderPrivate(const QString& folder)
{
    if (!QFile::setPermissions(folder, privateFolderPermissions))
        return;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        // A link's mode would be its target's, outside the folder. A file that refuses keeps
        // its mode: the folder around it is closed to others already.
        if (!file.isSymLink())
            QFile::setPermissions(file.absoluteFilePath(), privateFilePermissions);
    }
}

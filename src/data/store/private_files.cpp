#include "data/store/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions ownerBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions othersBits = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;

// Takes from `path` what the group and others may do, and nothing from its owner: a folder
// or file its owner made read-only stays so (the program then saves nothing there, and
// says so). False when the mode cannot be set.
bool closeToOthers(const QString& path)
{
    // The owner's bits alone: Qt's "user" bits tell what this process may do (everything,
    // for root), and setting them would give the owner that.
    const QFileDevice::Permissions mode = QFile::permissions(path);
    return (mode & othersBits) == 0 || QFile::setPermissions(path, mode & ownerBits);
}

} // namespace

void makeFolderPrivate(const QString& folder)
{
    if (!closeToOthers(folder))
        return;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        // A link's mode would be its target's, outside the folder. A file that refuses keeps
        // its mode: the folder around it is closed to others already.
        if (!file.isSymLink())
            closeToOthers(file.absoluteFilePath());
    }
}

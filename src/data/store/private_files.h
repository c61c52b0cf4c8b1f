#pragma once
// The data folder holds the user's diary and health records: it and every file in it are
// readable by the user alone (0700 and 0600 where the system has Posix modes; elsewhere the
// per-user application-data folder already is the user's). Files the user saves elsewhere
// (exports, backups, reports) are not made here and keep the user's usual mode.

#include <QFileDevice>
#include <QString>

inline constexpr QFileDevice::Permissions privateFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
inline constexpr QFileDevice::Permissions privateFolderPermissions =
    privateFilePermissions | QFileDevice::ExeOwner | QFileDevice::ExeUser;

// Gives the folder and the files directly in it (earlier versions left them open to
// others) the private modes, as far as the file system keeps modes.
void makeFolderPrivate(const QString& folder);

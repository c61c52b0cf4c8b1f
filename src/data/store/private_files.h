#pragma once
// The data folder holds the user's diary and health records: it and every file in it are
// readable by the user alone (0700 and 0600 as the program makes them where the system has
// Posix modes; elsewhere the per-user application-data folder already is the user's). Files
// the user saves elsewhere (exports, backups, reports) are not made here and keep the user's
// usual mode.

#include <QFileDevice>
#include <QString>

inline constexpr QFileDevice::Permissions privateFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
inline constexpr QFileDevice::Permissions privateFolderPermissions =
    privateFilePermissions | QFileDevice::ExeOwner | QFileDevice::ExeUser;

// Closes the folder and the files directly in it to the group and others (earlier versions
// left them open), as far as the file system keeps modes; what the owner may do is kept.
void makeFolderPrivate(const QString& folder);

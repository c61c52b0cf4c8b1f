#pragma once
// The names of the five documents the state is kept in, each in its file "<name>.json" of
// the data folder and under its key in a backup: the one spelling the state, its store and
// its callers share.

#include <QString>

namespace DocumentName {

inline const QString profile = QStringLiteral("profile");
inline const QString diary = QStringLiteral("diary");
inline const QString logs = QStringLiteral("logs");
inline const QString library = QStringLiteral("library");
inline const QString checkins = QStringLiteral("checkins");

} // namespace DocumentName

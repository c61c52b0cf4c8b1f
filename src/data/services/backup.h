#pragma once
// The backup file: one JSON object holding "format" "tandelo-backup", "version" 1,
// "exportedAt" and the five documents under their names, indented by one space per
// level, UTF-8 without a byte-order mark.

#include "core/json_read.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace Backup {

inline constexpr const char* format = "tandelo-backup";
inline constexpr int version = 1;

// A chosen file that holds JSON but no object.
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error("Not a backup file") {}
};

// Local time, ISO-8601 without a zone, with milliseconds: "2025-03-05T09:30:00.000".
QString exportedAt(const QDateTime& time);
// "Tandelo-backup-<stamp>.json".
QString fileName(const QDateTime& time);
QByteArray encode(const Json& backup);
// The JSON object of a chosen file. Throws for malformed UTF-8 or JSON, and FormatError
// for JSON that is not an object.
Json decode(const QByteArray& bytes);

} // namespace Backup

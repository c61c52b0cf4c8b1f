#pragma once
// The backup file: one JSON object holding "format" "tandelo-backup", "version" 1,
// "exportedAt" and the five documents under their names, indented by one space per
// level, UTF-8 without a byte-order mark.

#include "core/json_read.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <string_view>

namespace Backup {

inline constexpr const char* format = "tandelo-backup";
inline constexpr int version = 1;

// A larger file is refused before it is decoded. Five years of heavy daily use make a
// backup of about 16 MB; decoding 64 MiB already takes on the order of a gigabyte.
inline constexpr qsizetype maxBytes = qsizetype(64) * 1024 * 1024;
inline constexpr const char* tooLargeMessage =
    QT_TRANSLATE_NOOP("Backup", "The file is too large to be a Tandelo backup (over 64 MB).");
// No backup nests deeper than about ten levels (backup, document, list, record, value).
// The limit keeps the recursive JSON operations (copy, write, compare) far from the end
// of the stack.
inline constexpr int maxDepth = 64;

// Whether a value nests deeper than maxDepth. Its numbers are the record readers' to
// judge, as when the documents are loaded: a backup takes every value a loaded state can
// hold. Walks the whole value without recursion, so that any value can be inspected.
bool tooDeep(const Json& value);
// The same over a value read in place, in one scan of its text.
bool tooDeep(const json::Value& value);

// A chosen file that holds JSON but no object.
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error(QCoreApplication::translate("Backup", "Not a backup file").toStdString()) {}
};

// Local time, ISO-8601 without a zone, with milliseconds: "2025-03-05T09:30:00.000".
QString exportedAt(const QDateTime& time);
// "Tandelo-backup-<stamp>.json".
QString fileName(const QDateTime& time);
QByteArray encode(const Json& backup);
// The backup's first members: "format", "version" and "exportedAt" of `time`.
Json head(const QDateTime& time);
// What encode gives of a value, from the compact text FileStore::encode gives of it.
QByteArray indented(const QByteArray& compact);
// The same made from the compact text given in parts, one after another, so that a backup is
// indented from its documents' texts as they are, never put together whole first. A part
// may end anywhere but inside a text, a number or a literal.
class Indented {
public:
    // `expected`: about how many compact bytes will come, so that the text is sized once.
    explicit Indented(qsizetype expected = 0);
    void add(std::string_view compact);
    // The text so far; the object is spent.
    QByteArray take();

private:
    void ensure(qsizetype more);
    QByteArray out_; // sized ahead: its first used_ bytes are the text
    qsizetype used_ = 0;
    qsizetype depth_ = 0;
    bool opened_ = false; // the last part ended on an opening brace or bracket
};
// A value's text without the white space between its tokens, as the store writes a
// document; texts and numbers stay as written.
QByteArray compactText(const json::Value& value);
// The chosen file checked and read in place, its top value an object. Throws with a message
// for the user for a file over maxBytes, malformed UTF-8 or JSON (a number too large for a
// double included) and nesting deeper than maxDepth, and FormatError for JSON that is not
// an object.
json::Document decode(const QByteArray& bytes);

} // namespace Backup

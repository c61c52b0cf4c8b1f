#pragma once
// Reads a whole file into memory for a parse that keeps the text. A large text lands in
// memory backed by large pages where the system offers them on request, and handed over
// whole before it is read into, so that reading a document of many megabytes does not pay
// one page fault per 4 KB.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// The bytes of an open file from its current position to its end; none, with the reason
// in `error`, when reading fails.
std::optional<QByteArray> readWholeFile(QFile& file, QString* error = nullptr);

#pragma once
// Fails once at one temporary file: its write cut short half-way, as a disk that fills up
// part-way through a restore leaves it, or (atRename) its rename over the document refused.
#include "support/state_fixture.h"

struct FailOnceFileOps : CountingFileOps {
    QString failing; // e.g. "logs.json.tmp"
    bool atRename = false;
    bool ours(const QString& path) const { return !failing.isEmpty() && path.endsWith(QLatin1Char('/') + failing); }
    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        if (!atRename && ours(path)) {
            failing.clear();
            QString ignored;
            FileOps::system()->writeDurably(path, bytes.left(bytes.size() / 2), &ignored);
            *error = QStringLiteral("No space left on device");
            return false;
        }
        return CountingFileOps::writeDurably(path, bytes, error);
    }
    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        if (atRename && ours(from)) {
            failing.clear();
            *error = QStringLiteral("Permission denied");
            return false;
        }
        return CountingFileOps::renameReplacing(from, to, error);
    }
};

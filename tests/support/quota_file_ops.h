#pragma once
// A disk that holds `budget` bytes: the real file steps, except that the files directly
// in the written file's folder may not grow past the budget. A write that does not fit
// leaves what fitted in the file and fails as a full disk does; a copy that does not fit
// is refused before it starts.
#include "data/store/file_ops.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

class QuotaFileOps : public FileOps {
public:
    explicit QuotaFileOps(qint64 budget) : budget(budget) {}

    qint64 budget;
    int refusals = 0;

    // Bytes the files of `folder` hold, leaving out the file at `except` (a write replaces it).
    static qint64 used(const QString& folder, const QString& except = {})
    {
        qint64 total = 0;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (f.absoluteFilePath() != QFileInfo(except).absoluteFilePath())
                total += f.size();
        }
        return total;
    }

    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        const qint64 room = budget - used(QFileInfo(path).absolutePath(), path);
        if (bytes.size() <= room)
            return FileOps::system()->writeDurably(path, bytes, error);
        ++refusals;
        QString ignored;
        FileOps::system()->writeDurably(path, bytes.left(qsizetype(std::max<qint64>(room, 0))), &ignored);
        *error = QStringLiteral("No space left on device");
        return false;
    }
    bool copyReplacing(const QString& from, const QString& to, QString* error) override
    {
        // The copy is made beside the old file before it replaces it, so both count.
        if (QFileInfo(from).size() > budget - used(QFileInfo(to).absolutePath())) {
            ++refusals;
            *error = QStringLiteral("No space left on device");
            return false;
        }
        return FileOps::system()->copyReplacing(from, to, error);
    }
    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        return FileOps::system()->renameReplacing(from, to, error);
    }
    void syncFolder(const QString& folder) override { FileOps::system()->syncFolder(folder); }
};

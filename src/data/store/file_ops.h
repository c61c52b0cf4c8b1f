#pragma once
// The file-system steps a durable save is made of. The store goes through this
// interface so that tests can make any one step fail (a write cut short, a full
// disk, a copy or rename refused) and check that nothing is lost.

#include <QByteArray>
#include <QString>

#include <memory>

class FileOps {
public:
    virtual ~FileOps() = default;
    // Create or truncate `path` readable by its owner alone, write all bytes and flush them
    // to the disk.
    virtual bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) = 0;
    // Copy `from` over `to`, replacing it only once the copy is whole (a failed copy
    // leaves `to` as it was).
    virtual bool copyReplacing(const QString& from, const QString& to, QString* error) = 0;
    // Rename `from` to `to`, atomically replacing `to`.
    virtual bool renameReplacing(const QString& from, const QString& to, QString* error) = 0;
    // Flush the folder's entries (a rename) to the disk.
    virtual void syncFolder(const QString& folder) = 0;

    static std::shared_ptr<FileOps> system();
};

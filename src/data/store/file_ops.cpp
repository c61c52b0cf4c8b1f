#include "data/store/file_ops.h"

#include "data/store/copying_file_ops.h"
#include "data/store/private_files.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path toPath(const QString& p)
{
    return std::filesystem::path(p.toStdU16String());
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

class SystemFileOps final : public FileOps {
public:
    explicit SystemFileOps(bool links) : links_(links) {}

    bool writeDurably(const QString& path, const QByteArray& bytes, QString* error) override
    {
        // Unbuffered, and written until every byte is in: a write cut short by a full disk
        // returns the bytes that fitted without an error, and only the next attempt gives
        // the system's reason ("No space left on device") instead of "Unknown error".
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            *error = file.errorString();
            return false;
        }
        // Before the first byte: a file left by an earlier version keeps its mode when truncated.
        file.setPermissions(privateFilePermissions);
        for (qsizetype done = 0; done < bytes.size();) {
            const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0) {
                *error = file.errorString();
                return false;
            }
            done += qsizetype(written);
        }
#ifdef _WIN32
        if (_commit(file.handle()) != 0) {
#else
        if (::fsync(file.handle()) != 0) {
#endif
            *error = errnoText();
            return false;
        }
        file.close();
        if (file.error() != QFileDevice::NoError) {
            *error = file.errorString();
            return false;
        }
        return true;
    }

    bool copyReplacing(const QString& from, const QString& to, QString* error) override
    {
        // A hard link where the file system allows one: no byte is read or written, and the
        // linked file keeps its bytes, since a document is only ever replaced by a rename and
        // never written in place. By way of "<to>.tmp", renamed over `to` only once whole: a copy cut short (a full
        // disk, a kill) must not destroy the older copy that `to` still holds. A leftover
        // "<to>.tmp" goes first: an earlier link killed before its rename shares `from`'s
        // bytes, and writing into it would change `from` in place.
        const QString partial = to + QStringLiteral(".tmp");
        QFile::remove(partial);
        if (links_ && link(from, partial)) {
            if (renameReplacing(partial, to, error))
                return true;
            QFile::remove(partial);
            return false;
        }
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly)) {
            *error = source.errorString();
            return false;
        }
        const QByteArray bytes = source.readAll();
        if (source.error() != QFileDevice::NoError) {
            *error = source.errorString();
            return false;
        }
        if (writeDurably(partial, bytes, error) && renameReplacing(partial, to, error))
            return true;
        QFile::remove(partial);
        return false;
    }

    bool renameReplacing(const QString& from, const QString& to, QString* error) override
    {
        std::error_code ec;
        std::filesystem::rename(toPath(from), toPath(to), ec);
        if (ec) {
            *error = QString::fromStdString(ec.message());
            return false;
        }
        return true;
    }

    void syncFolder(const QString& folder) override
    {
#ifndef _WIN32
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
#else
        Q_UNUSED(folder); // NTFS commits the rename with the file's metadata
#endif
    }

private:
    // A second name for `from`'s bytes; false where the file system refuses (another
    // device, no links, a name already taken), and the copy is made instead.
    static bool link(const QString& from, const QString& to)
    {
        std::error_code ec;
        std::filesystem::create_hard_link(toPath(from), toPath(to), ec);
        return !ec;
    }

    bool links_;
};

} // namespace

std::shared_ptr<FileOps> FileOps::system()
{
    static const std::shared_ptr<FileOps> ops = std::make_shared<SystemFileOps>(true);
    return ops;
}

std::shared_ptr<FileOps> copyingFileOps()
{
    static const std::shared_ptr<FileOps> ops = std::make_shared<SystemFileOps>(false);
    return ops;
}

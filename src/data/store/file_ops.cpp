#include "data/store/file_ops.h"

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
        // By way of "<to>.tmp", renamed over `to` only once whole: a copy cut short (a full
        // disk, a kill) must not destroy the older copy that `to` still holds.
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
        const QString partial = to + QStringLiteral(".tmp");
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
};

} // namespace

std::shared_ptr<FileOps> FileOps::system()
{
    static const std::shared_ptr<FileOps> ops = std::make_shared<SystemFileOps>();
    return ops;
}

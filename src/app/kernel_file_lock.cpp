#include "app/kernel_file_lock.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

KernelFileLock::~KernelFileLock()
{
    unlock();
}

QByteArray KernelFileLock::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

#ifdef _WIN32

namespace {

QString lastErrorText()
{
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text).trimmed();
    LocalFree(text);
    return message;
}

// The locked byte lies far past the record: a byte range locked on Windows cannot be read
// by others, and later starts read the record.
OVERLAPPED lockedRange()
{
    OVERLAPPED range{};
    range.OffsetHigh = 1;
    return range;
}

} // namespace

KernelFileLock::Outcome KernelFileLock::tryLock(const QString& path)
{
    if (handle_)
        return Outcome::locked;
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = lastErrorText();
        return Outcome::failed;
    }
    OVERLAPPED range = lockedRange();
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) {
        const bool held = GetLastError() == ERROR_LOCK_VIOLATION;
        error_ = held ? QString() : lastErrorText();
        CloseHandle(file);
        return held ? Outcome::held : Outcome::failed;
    }
    handle_ = file;
    return Outcome::locked;
}

bool KernelFileLock::isLocked() const
{
    return handle_ != nullptr;
}

bool KernelFileLock::write(const QByteArray& bytes)
{
    if (!handle_)
        return false;
    DWORD written = 0;
    return SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER && SetEndOfFile(handle_) &&
           (bytes.isEmpty() || (WriteFile(handle_, bytes.constData(), DWORD(bytes.size()), &written, nullptr) &&
                                written == DWORD(bytes.size())));
}

void KernelFileLock::unlock()
{
    if (!handle_)
        return;
    OVERLAPPED range = lockedRange();
    UnlockFileEx(handle_, 0, 1, 0, &range);
    CloseHandle(handle_);
    handle_ = nullptr;
}

#else

KernelFileLock::Outcome KernelFileLock::tryLock(const QString& path)
{
    if (fd_ >= 0)
        return Outcome::locked;
    // Not inherited: a program started from this one (a browser for a link) would hold the
    // lock past this process's end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return Outcome::failed;
    }
    // Locks belong to the open file, not the process: two objects in one process exclude
    // each other as two processes do.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A file system that keeps no locks (some network shares) cannot tell two copies
        // apart: the file is taken as locked there, as it would be with no lock at all,
        // rather than keeping every copy from saving.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) {
            fd_ = fd;
            return Outcome::locked;
        }
        const bool held = errno == EWOULDBLOCK;
        error_ = held ? QString() : QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return held ? Outcome::held : Outcome::failed;
    }
    fd_ = fd;
    return Outcome::locked;
}

bool KernelFileLock::isLocked() const
{
    return fd_ >= 0;
}

bool KernelFileLock::write(const QByteArray& bytes)
{
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0)
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd_, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

void KernelFileLock::unlock()
{
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

#endif

#include "data/store/whole_file.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>

namespace {

// Asks for large pages over the part of the buffer they can cover; a hint, without effect
// where the system has none or gives them to every allocation anyway.
void adviseLargePages([[maybe_unused]] char* data, [[maybe_unused]] qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + largePage - 1) & ~(largePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size)) & ~(largePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace

std::optional<QByteArray> readWholeFile(QFile& file, QString* error)
{
    const qint64 expected = file.size() - file.pos();
    QByteArray bytes;
    if (expected > 0) {
        bytes.resize(qsizetype(expected));
        adviseLargePages(bytes.data(), bytes.size());
        qsizetype got = 0;
        while (got < bytes.size()) {
            const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
            if (n < 0) {
                if (error)
                    *error = file.errorString();
                return std::nullopt;
            }
            if (n == 0)
                break; // the file became shorter while being read
            got += qsizetype(n);
        }
        bytes.truncate(got);
    }
    // Whatever was appended after the size was taken, as reading to the end would give it.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    bytes.append(rest);
    return bytes;
}

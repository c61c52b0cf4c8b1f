// A child process for the crash test: keeps changing an AppState in a data folder,
// flushing after every step, until it is killed. After each completed flush it records
// the step in a marker file (synced to the disk on its own), so that the test knows
// which step every document must hold at least.
//
// Usage: crash_writer <data folder> <marker file>
// It resumes after the marker's step: a step cut short by a kill is done again.

#include "helpers/crash_history.h"

#include <QCoreApplication>

#include <cstdio>

#ifndef _WIN32 // the crash test kills with SIGKILL and runs on Posix systems only
#include <fcntl.h>
#include <unistd.h>

namespace {

int readMarker(int fd)
{
    QByteArray bytes(CrashHistory::markerWidth, '\0');
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    return CrashHistory::markerStep(bytes.left(n > 0 ? qsizetype(n) : 0));
}

bool writeMarker(int fd, int step)
{
    const QByteArray text = QByteArray::number(step).leftJustified(CrashHistory::markerWidth - 1, ' ') + '\n';
    return ::pwrite(fd, text.constData(), size_t(text.size()), 0) == ssize_t(text.size()) && ::fsync(fd) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash_writer <data folder> <marker file>\n");
        return 2;
    }
    QString error;
    std::optional<FileStore> store = FileStore::openAt(QString::fromLocal8Bit(argv[1]), &error);
    if (!store) {
        std::fprintf(stderr, "crash_writer: %s\n", qPrintable(error));
        return 2;
    }
    const int marker = ::open(argv[2], O_RDWR | O_CREAT, 0644);
    if (marker < 0) {
        std::perror("crash_writer: marker file");
        return 2;
    }
    AppState state(nullptr, *store);
    state.load();
    for (int step = readMarker(marker) + 1;; ++step) {
        CrashHistory::applyStep(state, step);
        state.flush();
        if (!state.dirtyDocuments().isEmpty()) {
            std::fprintf(stderr, "crash_writer: the flush of step %d failed\n", step);
            return 1;
        }
        if (!writeMarker(marker, step)) {
            std::perror("crash_writer: marker file");
            return 1;
        }
    }
}
#else
int main()
{
    std::fprintf(stderr, "crash_writer: Posix only\n");
    return 2;
}
#endif

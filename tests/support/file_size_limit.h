#pragma once
// A real file system refusing to let any file grow past a number of bytes (the process's
// file-size limit), as a disk that fills up does: a write past it fails with "File too
// large" after writing what fitted, as long as the process ignores SIGXFSZ, which the
// program's start-up does (and the test main as it). The signal is left as it is here, so
// that a test sees what the program does. Posix only.
#ifndef _WIN32
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};
#endif

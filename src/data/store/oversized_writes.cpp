/*
 * Ignores SIGXFSZ process-wide, so an oversized write returns an error.
 */
#include "data/store/oversized_writes.h"

#include <csignal>

void letOversizedWritesFail()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

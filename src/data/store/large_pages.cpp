/*
 * Gives large blocks their alignment and passes hints about them to the kernel. The two advising
 * functions work on any block and shrink its range to whole pages first; allocateLarge combines
 * aligned allocation with the large-page hint, and freeLarge undoes it by the same size test.
 */
#include "data/store/large_pages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>
#include <new>

namespace {

constexpr std::size_t largePageBytes = std::size_t(2) << 20;
constexpr std::uintptr_t smallPageBytes = 4096;

} // namespace

void adviseLargePages([[maybe_unused]] void* data, [[maybe_unused]] qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down: 5 MB starting at address 1 MB gives 2 MB to 6 MB.
    const auto begin = (start + largePageBytes - 1) & ~std::uintptr_t(largePageBytes - 1);
    const auto end = (start + std::uintptr_t(size)) & ~std::uintptr_t(largePageBytes - 1);
    // A block holding no whole large page ends here; the unsigned length would otherwise wrap.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void populatePages([[maybe_unused]] void* data, [[maybe_unused]] qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // Whole pages only: the ones the block shares at its ends may not be its own to ask for.
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const auto begin = (start + smallPageBytes - 1) & ~(smallPageBytes - 1);
    const auto end = (start + std::uintptr_t(size)) & ~(smallPageBytes - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); // older systems refuse it: no harm
#endif
}

void* allocateLarge(std::size_t size)
{
    if (size < largePageBytes)
        return ::operator new(size);
    const std::size_t whole = (size + largePageBytes - 1) / largePageBytes * largePageBytes;
    void* data = ::operator new(whole, std::align_val_t(largePageBytes));
    adviseLargePages(data, qsizetype(whole));
    return data;
}

void freeLarge(void* data, std::size_t size)
{
    // Must be the size passed to allocateLarge, because memory from aligned new needs the aligned
    // delete.
    if (size < largePageBytes)
        ::operator delete(data);
    else
        ::operator delete(data, std::align_val_t(largePageBytes));
}

#pragma once
// Large blocks of fresh memory filled without one page fault per 4 KB: backed by large pages
// where the system offers them on request, and otherwise handed over whole in one request.
// Hints all: without effect where the system has neither, or gives them to every allocation
// anyway. Filling memory a page at a time is the larger part of reading a long history.

#include <QtGlobal>

#include <cstddef>

// Asks for large pages over the part of [data, data + size) that whole large pages fit;
// call it before the block is first written.
void adviseLargePages(void* data, qsizetype size);

// Has the system back the whole pages of [data, data + size) at once, rather than one page
// fault at a time as they are first written; for a block that is about to be filled whole.
void populatePages(void* data, qsizetype size);

// At least `size` bytes of fresh memory for a block that will be filled whole: from the
// size of a large page on, aligned to one and rounded up to whole ones, all advised as above.
void* allocateLarge(std::size_t size);
// Frees what allocateLarge(size) gave.
void freeLarge(void* data, std::size_t size);

#pragma once
// Asks the system to back a large block of fresh memory with large pages, so that filling
// it does not pay one page fault per 4 KB. A hint: without effect where the system has
// none, or gives them to every allocation anyway.

#include <QtGlobal>

// Covers the part of [data, data + size) that whole large pages fit; call it before the
// block is first written.
void adviseLargePages(void* data, qsizetype size);

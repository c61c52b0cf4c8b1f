#pragma once
// The records of a long list read in slices on several threads, in one block of memory that
// every record's pointer shares: one large allocation, in large pages where the system has
// them, rather than one per record or per slice, so that filling it does not pay a page fault
// for every few records. The block goes with the last of its records: memory a deleted record
// held stays in use until the documents are read again, never more than the read took.

#include "data/store/large_pages.h"

#include <QList>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <typename T>
class RecordBlock {
public:
    // Room for `count` records, in `slices` slices that fill it side by side.
    RecordBlock(std::size_t count, std::size_t slices)
        : m_records(static_cast<T*>(allocateLarge(count * sizeof(T)))), m_count(count), m_filled(slices)
    {
    }
    ~RecordBlock()
    {
        for (const auto& [from, to] : m_filled) {
            for (std::size_t i = from; i < to; ++i)
                m_records[i].~T();
        }
        freeLarge(m_records, m_count * sizeof(T));
    }
    RecordBlock(const RecordBlock&) = delete;
    RecordBlock& operator=(const RecordBlock&) = delete;

    // Slice `slice` makes records from..to-1, in turn, with make(i); each slice is filled by
    // one thread, and no two overlap. A throw leaves the records made before it to the block.
    template <typename Make>
    void fill(std::size_t slice, std::size_t from, std::size_t to, Make&& make)
    {
        std::pair<std::size_t, std::size_t>& filled = m_filled[slice];
        filled = {from, from};
        for (std::size_t i = from; i < to; ++i) {
            new (m_records + i) T(make(i));
            filled.second = i + 1;
        }
    }

    // The pointer to record `i` that shares the block.
    static std::shared_ptr<T> share(const std::shared_ptr<RecordBlock>& block, std::size_t i)
    {
        return std::shared_ptr<T>(block, block->m_records + i);
    }

private:
    T* m_records;
    std::size_t m_count;
    std::vector<std::pair<std::size_t, std::size_t>> m_filled; // per slice, the records made
};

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
        : records_(static_cast<T*>(allocateLarge(count * sizeof(T)))), count_(count), filled_(slices)
    {
    }
    ~RecordBlock()
    {
        for (const auto& [from, to] : filled_) {
            for (std::size_t i = from; i < to; ++i)
                records_[i].~T();
        }
        freeLarge(records_, count_ * sizeof(T));
    }
    RecordBlock(const RecordBlock&) = delete;
    RecordBlock& operator=(const RecordBlock&) = delete;

    // Slice `slice` makes records from..to-1, in turn, with make(i); each slice is filled by
    // one thread, and no two overlap. A throw leaves the records made before it to the block.
    template <typename Make>
    void fill(std::size_t slice, std::size_t from, std::size_t to, Make&& make)
    {
        std::pair<std::size_t, std::size_t>& filled = filled_[slice];
        filled = {from, from};
        for (std::size_t i = from; i < to; ++i) {
            new (records_ + i) T(make(i));
            filled.second = i + 1;
        }
    }

    // The pointer to record `i` that shares the block.
    static std::shared_ptr<T> share(const std::shared_ptr<RecordBlock>& block, std::size_t i)
    {
        return std::shared_ptr<T>(block, block->records_ + i);
    }

private:
    T* records_;
    std::size_t count_;
    std::vector<std::pair<std::size_t, std::size_t>> filled_; // per slice, the records made
};

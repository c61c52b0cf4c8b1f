// The block that holds the records of a long list read in slices: each record made is
// destroyed once, when the last pointer into the block goes, also when a slice stopped at
// a throw; records no slice reached are never destroyed.
#include "data/app_state/record_block.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts the records alive; a record carries its index to tell which were made.
struct CountedRecord {
    static inline int alive = 0;
    static inline int destroyedTwice = 0;
    explicit CountedRecord(std::size_t i) : index(i) { ++alive; }
    CountedRecord(const CountedRecord&) = delete;
    ~CountedRecord()
    {
        if (index == gone)
            ++destroyedTwice;
        index = gone;
        --alive;
    }
    static constexpr std::size_t gone = std::size_t(-1);
    std::size_t index;
};

class RecordBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CountedRecord::alive = 0;
        CountedRecord::destroyedTwice = 0;
    }
};

} // namespace

TEST_F(RecordBlockTest, RecordsLiveAsLongAsAPointerIntoTheBlock)
{
    std::shared_ptr<CountedRecord> kept;
    {
        const auto block = std::make_shared<RecordBlock<CountedRecord>>(10, 2);
        block->fill(1, 5, 10, [](std::size_t i) { return CountedRecord(i); }); // slices fill in any order
        block->fill(0, 0, 5, [](std::size_t i) { return CountedRecord(i); });
        EXPECT_EQ(CountedRecord::alive, 10);
        kept = RecordBlock<CountedRecord>::share(block, 7);
    }
    EXPECT_EQ(kept->index, 7u);
    EXPECT_EQ(CountedRecord::alive, 10);
    kept.reset();
    EXPECT_EQ(CountedRecord::alive, 0);
    EXPECT_EQ(CountedRecord::destroyedTwice, 0);
}

TEST_F(RecordBlockTest, ASliceThatThrowsLeavesItsMadeRecordsToTheBlock)
{
    // Large enough for large pages: the other allocation path.
    for (const std::size_t count : {std::size_t(12), std::size_t(300000)}) {
        {
            RecordBlock<CountedRecord> block(count, 3);
            const std::size_t third = count / 3;
            block.fill(0, 0, third, [](std::size_t i) { return CountedRecord(i); });
            EXPECT_THROW(block.fill(1, third, 2 * third,
                                    [&](std::size_t i) {
                                        if (i == third + 2)
                                            throw std::runtime_error("bad record");
                                        return CountedRecord(i);
                                    }),
                         std::runtime_error);
            // The third slice never ran: its room holds nothing to destroy.
            EXPECT_EQ(CountedRecord::alive, int(third) + 2) << count;
        }
        EXPECT_EQ(CountedRecord::alive, 0) << count;
        EXPECT_EQ(CountedRecord::destroyedTwice, 0) << count;
    }
}

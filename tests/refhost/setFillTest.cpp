// How the reference host fills a bit set record: its size, its storage and
// its byte layout, and that it takes only a set as constructed.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "containers/bitSet_c.h"
#include "corelib/standInControl.h"
#include "refhost/setFill.h"
#include "refhost/smallSet.h"

namespace {

using refhost::fillSet;

void fill(bitSet_c& set, const std::vector<uint32_t>& members)
{
    fillSet(set, members.data(), static_cast<uint32_t>(members.size()));
}

const uint8_t* bytesOf(const bitSet_c& set) { return reinterpret_cast<const uint8_t*>(set.words); }

class setFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TavrStandInFailAllocationAt(0);
        TavrStandInFailAllAllocations(0);
        liveBefore = TavrStandInLiveBlocks();
    }
    void TearDown() override
    {
        TavrStandInFailAllocationAt(0);
        TavrStandInFailAllAllocations(0);
    }
    long liveBefore = 0;
};

// Up to 128 indices the record's own words, beyond a block, each sized to
// the word that holds the largest member.
TEST_F(setFillTest, sizeAndStorageFollowTheLargestMember)
{
    struct {
        std::vector<uint32_t> members;
        uint32_t words;
        bool inlineStorage;
    } const cases[] = {
        {{0}, 1, true},
        {{31}, 1, true},
        {{32}, 2, true},
        {{3, 127}, 4, true},
        {{128}, 5, false},
        {{0, 200}, 7, false},
        {{255}, 8, false},
        {{256}, 9, false},
        {{1000}, 32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members.back());
        const long calls = TavrStandInAllocationCalls();
        bitSet_c set;
        fill(set, c.members);
        EXPECT_EQ(set.wordCount, c.words);
        EXPECT_EQ(set.byteCount, 4 * c.words);
        EXPECT_EQ(set.words == set.inlineWords, c.inlineStorage);
        EXPECT_EQ(TavrStandInAllocationCalls() - calls, c.inlineStorage ? 0 : 1);
        EXPECT_EQ(TavrStandInLiveBlocks() - liveBefore, c.inlineStorage ? 0 : 1);
    }
    EXPECT_EQ(TavrStandInLiveBlocks(), liveBefore);
}

TEST_F(setFillTest, noMembersMeansNoStorage)
{
    bitSet_c set;
    fill(set, {});
    EXPECT_EQ(set.words, nullptr);
    EXPECT_EQ(set.wordCount, 0u);
    EXPECT_EQ(set.byteCount, 0u);
    EXPECT_EQ(TavrStandInLiveBlocks(), liveBefore);
}

// Most significant bit first within each byte, bytes in memory order; every
// other bit of the storage is clear even when the inline words held garbage.
TEST_F(setFillTest, rawByteLayout)
{
    bitSet_c set;
    std::memset(set.inlineWords, 0xFF, sizeof set.inlineWords);
    fill(set, {0, 7, 9, 100});
    ASSERT_EQ(set.byteCount, 16u);
    std::vector<uint8_t> expected(16, 0);
    expected[0] = 0x81;
    expected[1] = 0x40;
    expected[12] = 0x08;
    EXPECT_EQ(std::vector<uint8_t>(bytesOf(set), bytesOf(set) + 16), expected);

    bitSet_c large;
    fill(large, {200});
    ASSERT_EQ(large.byteCount, 28u);
    std::vector<uint8_t> high(28, 0);
    high[25] = 0x80;
    EXPECT_EQ(std::vector<uint8_t>(bytesOf(large), bytesOf(large) + 28), high);
}

// The driver reads what the host wrote: both sides must agree on the layout.
TEST_F(setFillTest, theDriversWalkFindsTheMembers)
{
    const std::vector<uint32_t> members{0, 9, 31, 32, 127, 128, 200, 4095};
    bitSet_c set;
    fill(set, members);
    std::vector<uint32_t> seen;
    uint32_t i = 0;
    for (bool more = set.nextSetBit(0, i); more; more = set.nextSetBit(i + 1, i))
        seen.push_back(i);
    EXPECT_EQ(seen, members);
    EXPECT_EQ(set.bitCount(), members.size());
}

// A set that already holds storage, or counts, is a fault of the caller: the
// host would write over it and lose a block. The reference host neither frees
// nor reuses what it finds, it ends the process, so that no test passes on a
// kindness the real host does not owe.
TEST_F(setFillTest, aSetThatHoldsStorageEndsTheProcess)
{
    struct {
        const char* name;
        std::vector<uint32_t> earlier;
    } const cases[] = {{"inline words", {5}}, {"a block", {300}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                bitSet_c set;
                fill(set, c.earlier);
                fill(set, {7});
            },
            "already holds storage");
    }
    EXPECT_DEATH(
        {
            bitSet_c set;
            set.wordCount = 1;
            fill(set, {7});
        },
        "already holds storage");
    EXPECT_DEATH(
        {
            refhost::smallSet_c small;
            small.add(3);
            bitSet_c set;
            fill(set, {300});
            small.fillInto(set);
        },
        "already holds storage");
}

TEST_F(setFillTest, allocationFailureThrowsAndLeavesAnEmptyValidRecord)
{
    bitSet_c set;
    TavrStandInFailAllocationAt(1);
    EXPECT_THROW(fill(set, {700}), std::bad_alloc);
    EXPECT_EQ(set.words, nullptr);
    EXPECT_EQ(set.wordCount, 0u);
    EXPECT_EQ(set.byteCount, 0u);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(TavrStandInLiveBlocks(), liveBefore);

    // Inline storage needs no allocation, so it works while the heap fails.
    TavrStandInFailAllAllocations(1);
    fill(set, {127});
    EXPECT_EQ(set.words, set.inlineWords);
    uint32_t first = 0;
    EXPECT_TRUE(set.firstSetBit(first));
    EXPECT_EQ(first, 127u);
}

}  // namespace

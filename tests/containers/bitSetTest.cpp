/*
 * Tests the bit set record: its searches, count, emptiness and cursor walk, its growth from inline
 * words to heap blocks, and its conjunction and union, including results that are also operands.
 * Sets are built and read directly through their public fields by the set builder, where index i
 * is bit 0x80 >> (i % 8) of byte i / 8, so the tests pin down the byte layout as well as the
 * results. Every TavrNewMemory and TavrDeleteMemory call is logged by the recording heap, which
 * the fixture clears before each test, so a test can check exactly which blocks were asked for and
 * given back. Allocation failure is injected with TavrStandInFailAllocationAt, and the fixture
 * compares the live-block count at the end of each test with the count at its start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <new>
#include <ostream>
#include <utility>
#include <vector>

#include "containers/bitSet_c.h"
#include "containers/bitSetCursor_c.h"
#include "corelib/standInControl.h"
#include "recordingHeap.h"
#include "setBuilder.h"

namespace {

using containersTest_n::buildHeapSet;
using containersTest_n::buildSet;
using containersTest_n::heapLog;
using containersTest_n::membersOf;
using members_t = std::vector<uint32_t>;

class bitSetTest : public ::testing::Test {
protected:
    // The live-block count is taken before the test builds any set, so the teardown comparison
    // covers every block the test's sets took and released.
    void SetUp() override {
        liveAtStart_ = TavrStandInLiveBlocks();
        heapLog().clear();
    }
    // The failure point goes back to 0 before the leak check, as the tests themselves do after an
    // injected failure, so a failure armed but never reached cannot carry over into the next test.
    void TearDown() override {
        TavrStandInFailAllocationAt(0);
        EXPECT_EQ(TavrStandInLiveBlocks(), liveAtStart_) << "a heap block was leaked or released twice";
    }
    long liveAtStart_ = 0;
};

// Walks by repeated nextSetBit calls, each search starting one past the last find; a result not
// above the previous one is reported and ends the walk, so a search that fails to advance cannot
// loop forever.
members_t walkByIndex(const bitSet_c& set) {
    members_t seen;
    uint32_t i = 0;
    for (bool more = set.nextSetBit(0, i); more; more = set.nextSetBit(i + 1, i)) {
        if (!seen.empty() && i <= seen.back()) {
            ADD_FAILURE() << "nextSetBit went back to " << i << " after " << seen.back();
            break;
        }
        seen.push_back(i);
    }
    return seen;
}

// Collects the members through the cursor, then calls next twice more to check that the end is
// sticky and the walk does not start over.
members_t walkByCursor(const bitSet_c& set) {
    members_t seen;
    bitSetCursor_c cursor;
    cursor.start(set);
    while (cursor.next()) seen.push_back(cursor.current);
    EXPECT_FALSE(cursor.next()) << "next() must stay false after the end";
    EXPECT_FALSE(cursor.next());
    return seen;
}

// A default record has no words at all; every reading must report empty and leave the output index
// at its sentinel 77, and nothing may reach the heap, not even when the set is destroyed.
TEST_F(bitSetTest, freshSetReadsEmptyEverywhereAndOwnsNothing) {
    {
        bitSet_c set;
        EXPECT_EQ(set.words, nullptr);
        EXPECT_EQ(set.byteCount, 0u);
        EXPECT_EQ(set.wordCount, 0u);
        EXPECT_EQ(set.bitCount(), 0u);
        EXPECT_TRUE(set.isEmpty());
        uint32_t found = 77;
        EXPECT_FALSE(set.nextSetBit(0, found));
        EXPECT_FALSE(set.firstSetBit(found));
        EXPECT_EQ(found, 77u);
        EXPECT_TRUE(walkByCursor(set).empty());
    }
    // The inner block has ended, so the set's destructor has run; the empty release log shows it
    // did not call TavrDeleteMemory for its absent words.
    EXPECT_TRUE(heapLog().requested.empty());
    EXPECT_TRUE(heapLog().released.empty());
}

// One member at the byte and word edges, in a set just large enough to hold it:
// inline up to index 127, on a heap block from 128 on.
class singleMemberTest : public bitSetTest, public ::testing::WithParamInterface<uint32_t> {};

// Searches from 0, from i and from i - 1 must all land on i, and one from i + 1 must find nothing;
// for i = 128 and up the set has 5 or more words and so sits on a heap block.
TEST_P(singleMemberTest, everyReadingFindsTheOneMember) {
    const uint32_t i = GetParam();
    bitSet_c set;
    // i / 32 + 1 words is the smallest storage holding i: one word for i = 31, two for i = 32,
    // five for i = 128.
    buildSet(set, {i}, i / 32 + 1);

    EXPECT_EQ(set.bitCount(), 1u);
    EXPECT_FALSE(set.isEmpty());
    uint32_t found = 0;
    ASSERT_TRUE(set.firstSetBit(found));
    EXPECT_EQ(found, i);
    ASSERT_TRUE(set.nextSetBit(0, found));
    EXPECT_EQ(found, i);
    ASSERT_TRUE(set.nextSetBit(i, found));
    EXPECT_EQ(found, i);
    if (i > 0) {
        ASSERT_TRUE(set.nextSetBit(i - 1, found));
        EXPECT_EQ(found, i);
    }
    EXPECT_FALSE(set.nextSetBit(i + 1, found));
    EXPECT_EQ(walkByCursor(set), members_t{i});
}

TEST_P(singleMemberTest, andAndOrKeepTheMemberAtItsPlace) {
    const uint32_t i = GetParam();
    const uint32_t wordCount = i / 32 + 1;
    bitSet_c set, neighbours, both, empty;
    buildSet(set, {i}, wordCount);
    // neighbours holds i - 1 and i + 1 but not i, so their conjunction with the set is empty; for
    // i = 0 there is no i - 1, so only 1 is used.
    if (i > 0)
        buildSet(neighbours, {i - 1, i + 1}, (i + 1) / 32 + 1);
    else
        buildSet(neighbours, {1}, 1);
    // both can have one word more than the set, e.g. 2 against 1 for i = 31, so the conjunction
    // also meets operands of different lengths.
    buildSet(both, {i, i + 1}, (i + 1) / 32 + 1);

    bitSet_c result;
    result.assignAnd(set, neighbours);
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(result.bitCount(), 0u);

    result.assignAnd(set, both);
    EXPECT_EQ(membersOf(result), members_t{i});
    EXPECT_FALSE(result.isEmpty());

    bitSet_c united;
    // The first operand has no words; the union must still take the set's word count, 5 for i =
    // 128, and keep the member in place.
    united.assignOr(empty, set);
    EXPECT_EQ(united.wordCount, wordCount);
    EXPECT_EQ(membersOf(united), members_t{i});
    EXPECT_EQ(walkByIndex(united), members_t{i});
}

// 0, 7, 8, 31 and 32 sit on byte and word edges, 127 and 128 on the edge between the four inline
// words and a heap block, 129 and 200 further into heap storage.
INSTANTIATE_TEST_SUITE_P(byteAndWordEdges, singleMemberTest,
                         ::testing::Values(0u, 7u, 8u, 31u, 32u, 127u, 128u, 129u, 200u));

// One nextSetBit call: the set's members and word count, the start index, and whether and where a
// member is expected.
struct searchCase_c {
    const char* name;
    std::initializer_list<uint32_t> members;
    uint32_t wordCount;
    uint32_t from;
    bool found;
    uint32_t expected;
};

TEST_F(bitSetTest, nextSetBitFindsTheSmallestMemberAtOrAfterFrom) {
    // The names spell out the byte layout: index 7 is bit 0x01 of byte 0 and index 0 is bit 0x80,
    // so a search reading bits in the other order within a byte would fail the first two cases.
    const searchCase_c cases[] = {
        {"first byte 0x01 holds 7", {7}, 1, 0, true, 7},
        {"first byte 0x80 holds 0", {0}, 1, 0, true, 0},
        {"only byte 1 = 0x80 holds 8", {8}, 1, 0, true, 8},
        {"from is a member", {3, 9}, 1, 9, true, 9},
        {"from inside a byte skips its lower bits", {8, 10, 15}, 1, 11, true, 15},
        {"many zero bytes are crossed", {0, 200}, 7, 1, true, 200},
        {"nothing at or after from", {3, 20}, 1, 21, false, 0},
        {"from at the end of the storage", {31}, 1, 32, false, 0},
        {"from far beyond the storage", {31}, 1, 1000000, false, 0},
        {"storage without members", {}, 3, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bitSet_c set;
        buildSet(set, c.members, c.wordCount);
        // The sentinel 12345 shows that a search finding nothing leaves the output as it was.
        uint32_t found = 12345;
        EXPECT_EQ(set.nextSetBit(c.from, found), c.found);
        EXPECT_EQ(found, c.found ? c.expected : 12345u);
        // firstSetBit is compared only where it asks the same question as a search from 0.
        if (c.from == 0) {
            found = 12345;
            EXPECT_EQ(set.firstSetBit(found), c.found);
            EXPECT_EQ(found, c.found ? c.expected : 12345u);
        }
    }
}

// The searches and the count pass whole zero words; from every start, in sets whose members
// sit at the edges of bytes and words with runs of zero words between them,
// they must find what a look at every single index finds.
TEST_F(bitSetTest, searchesAgreeWithAnIndexByIndexLookFromEveryStart) {
    // Layouts for 8-word sets; each list is ascending, as std::lower_bound below needs.
    const std::initializer_list<uint32_t> layouts[] = {
        {}, {0}, {31}, {32}, {33}, {95, 96}, {7, 8, 39, 40, 255}, {3, 130, 131, 250}, {255},
    };
    // 8 words: the two-word steps; 40 words: the eight-word steps, with
    // members before, inside and after a run of eight zero words.
    const std::initializer_list<uint32_t> longLayouts[] = {
        {}, {0}, {255}, {256}, {511, 512}, {767}, {1279}, {31, 800}, {300, 1024, 1025},
    };
    // Every layout is paired with its word count; 8 and 40 both exceed four, so all these sets
    // live on heap blocks.
    std::vector<std::pair<std::initializer_list<uint32_t>, uint32_t>> sets;
    for (const auto& layout : layouts) sets.emplace_back(layout, 8);
    for (const auto& layout : longLayouts) sets.emplace_back(layout, 40);
    for (const auto& [layout, words] : sets) {
        const members_t members(layout);
        bitSet_c set;
        buildSet(set, layout, words);
        // end is the storage's bit count: 256 for 8 words, 1280 for 40.
        const uint32_t end = 8 * set.byteCount;
        // Starts run up to nine past the end, so searches beginning at and beyond the storage are
        // checked as well.
        for (uint32_t from = 0; from <= end + 9; ++from) {
            // lower_bound gives the smallest member at or after from, which nextSetBit must match;
            // members.end() means it must find nothing.
            const auto expected = std::lower_bound(members.begin(), members.end(), from);
            uint32_t found = 999;
            ASSERT_EQ(set.nextSetBit(from, found), expected != members.end()) << "from " << from;
            if (expected != members.end()) {
                ASSERT_EQ(found, *expected) << "from " << from;
            }
        }
        EXPECT_EQ(set.bitCount(), members.size());
        uint32_t first = 999;
        ASSERT_EQ(set.firstSetBit(first), !members.empty());
        if (!members.empty()) {
            EXPECT_EQ(first, members.front());
        }
    }
}

// some has 13 members over 7 words, at byte edges and on both sides of the inline limit at 127 and
// 128; zeros has 6 clear words and must read empty just like a set with no words at all.
TEST_F(bitSetTest, countAndEmptinessAgreeWithTheBytes) {
    bitSet_c none, some, zeros;
    buildSet(some, {0, 7, 8, 15, 16, 31, 32, 100, 127, 128, 129, 200, 223}, 7);
    buildSet(zeros, {}, 6);
    EXPECT_EQ(some.bitCount(), 13u);
    EXPECT_FALSE(some.isEmpty());
    EXPECT_EQ(zeros.bitCount(), 0u);
    EXPECT_TRUE(zeros.isEmpty());
    EXPECT_EQ(none.bitCount(), 0u);
    EXPECT_TRUE(none.isEmpty());
}

// 0 and 9 sit in bytes 0 and 1, 200 in word 6, with five clear words between them; both walks must
// give the same three members.
TEST_F(bitSetTest, walksVisitZeroNineAndTwoHundredThenEnd) {
    bitSet_c set;
    buildSet(set, {0, 9, 200}, 7);
    EXPECT_EQ(walkByIndex(set), (members_t{0, 9, 200}));
    EXPECT_EQ(walkByCursor(set), (members_t{0, 9, 200}));
}

// 8 to 15 fill byte 1, so the cursor must yield all eight bits of one byte before skipping to 40;
// 24 to 31 fill the last byte of a one-word set, so the walk must end cleanly at the storage's
// end.
TEST_F(bitSetTest, cursorYieldsAFullByteAndSkipsZeroBytes) {
    bitSet_c fullByte, lastByteFull;
    buildSet(fullByte, {8, 9, 10, 11, 12, 13, 14, 15, 40}, 2);
    EXPECT_EQ(walkByCursor(fullByte), (members_t{8, 9, 10, 11, 12, 13, 14, 15, 40}));
    buildSet(lastByteFull, {24, 25, 26, 27, 28, 29, 30, 31}, 1);
    EXPECT_EQ(walkByCursor(lastByteFull), (members_t{24, 25, 26, 27, 28, 29, 30, 31}));
}

TEST_F(bitSetTest, cursorOnASetWithoutBytesEndsAtOnce) {
    bitSet_c none;
    EXPECT_TRUE(walkByCursor(none).empty());
}

// The inline words are filled with ones first; after growing to 3 words every inline word, the
// fourth included, must read zero, and no memory may be requested because 3 words fit the record.
TEST_F(bitSetTest, growthWithinTheRecordClearsAllInlineWordsAndAsksNoMemory) {
    bitSet_c set;
    std::fill(std::begin(set.inlineWords), std::end(set.inlineWords), 0xFFFFFFFFu);
    ASSERT_TRUE(set.resize(3));
    EXPECT_EQ(set.words, set.inlineWords);
    EXPECT_EQ(set.wordCount, 3u);
    EXPECT_EQ(set.byteCount, 12u);
    for (uint32_t w : set.inlineWords) EXPECT_EQ(w, 0u);
    EXPECT_TRUE(heapLog().requested.empty());
}

// Words 2 and 3 are set to all ones outside the two-word set; growing to four must clear them,
// leaving only 5 and 40.
TEST_F(bitSetTest, inlineGrowthClearsOnlyTheNewWords) {
    {
        bitSet_c set;
        buildSet(set, {5, 40}, 2);
        set.inlineWords[2] = set.inlineWords[3] = 0xFFFFFFFFu;
        ASSERT_TRUE(set.resize(4));
        EXPECT_EQ(set.words, set.inlineWords);
        EXPECT_EQ(set.byteCount, 16u);
        EXPECT_EQ(membersOf(set), (members_t{5, 40}));
    }
    EXPECT_TRUE(heapLog().requested.empty());
    EXPECT_TRUE(heapLog().released.empty()) << "inline storage must never reach TavrDeleteMemory";
}

// Each size above four must take one TavrNewMemory block of 4 * n bytes, start with no members,
// and release that same block when the set goes out of scope.
TEST_F(bitSetTest, growthBeyondTheRecordTakesABlockOfExactlyTheWords) {
    for (uint32_t n : {5u, 7u, 100u}) {
        SCOPED_TRACE(n);
        // Cleared for each size, so handedOut[0] is this round's block.
        heapLog().clear();
        {
            bitSet_c set;
            ASSERT_TRUE(set.resize(n));
            ASSERT_EQ(heapLog().requested, std::vector<size_t>{4 * size_t{n}});
            EXPECT_EQ(set.words, heapLog().handedOut[0]);
            EXPECT_EQ(set.wordCount, n);
            EXPECT_EQ(set.byteCount, 4 * n);
            EXPECT_TRUE(set.isEmpty());
            EXPECT_TRUE(membersOf(set).empty());
        }
        EXPECT_EQ(heapLog().released, std::vector<void*>{heapLog().handedOut[0]});
    }
}

// A four-word inline set with members at both ends grows to six words: 24 bytes are requested,
// both members are copied, words 4 and 5 are zero, and only the block is released, at the end of
// the scope.
TEST_F(bitSetTest, movingFromInlineToHeapKeepsMembersAndReleasesNoInlineWords) {
    void* block = nullptr;
    {
        bitSet_c set;
        buildSet(set, {0, 127}, 4);
        ASSERT_TRUE(set.resize(6));
        ASSERT_EQ(heapLog().requested, std::vector<size_t>{24});
        block = heapLog().handedOut[0];
        EXPECT_EQ(set.words, block);
        EXPECT_EQ(membersOf(set), (members_t{0, 127}));
        EXPECT_EQ(set.words[4], 0u);
        EXPECT_EQ(set.words[5], 0u);
        EXPECT_TRUE(heapLog().released.empty());
    }
    EXPECT_EQ(heapLog().released, std::vector<void*>{block});
}

// From a five-word heap block, growing to nine must request 36 bytes, release the old block once
// and keep both members.
TEST_F(bitSetTest, movingToALargerBlockReleasesTheOldOneExactlyOnce) {
    bitSet_c set;
    buildHeapSet(set, {3, 150}, 5);
    void* old = set.words;
    heapLog().clear();
    ASSERT_TRUE(set.resize(9));
    ASSERT_EQ(heapLog().requested, std::vector<size_t>{36});
    EXPECT_EQ(set.words, heapLog().handedOut[0]);
    EXPECT_EQ(heapLog().released, std::vector<void*>{old});
    EXPECT_EQ(membersOf(set), (members_t{3, 150}));
    EXPECT_EQ(set.bitCount(), 2u);
}

// Asking for fewer words, or the same number, succeeds without touching the storage, the counts or
// the heap.
TEST_F(bitSetTest, resizeNeverShrinks) {
    bitSet_c set;
    buildHeapSet(set, {3, 150}, 5);
    void* storage = set.words;
    heapLog().clear();
    EXPECT_TRUE(set.resize(2));
    EXPECT_TRUE(set.resize(5));
    EXPECT_EQ(set.words, storage);
    EXPECT_EQ(set.wordCount, 5u);
    EXPECT_EQ(membersOf(set), (members_t{3, 150}));
    EXPECT_TRUE(heapLog().requested.empty());
    EXPECT_TRUE(heapLog().released.empty());
}

// A host may attach a block of exactly wordCount words to a small set; growing
// it within four words must not clear words past that block.
TEST_F(bitSetTest, smallHostBlockGrowsIntoTheRecordAndIsReleased) {
    bitSet_c set;
    // A two-word set on a host block of exactly 8 bytes.
    buildHeapSet(set, {5, 40}, 2);
    void* hostBlock = set.words;
    heapLog().clear();
    // Four words fit the record, so the set moves into its inline words and releases the host
    // block instead of requesting memory.
    ASSERT_TRUE(set.resize(4));
    EXPECT_EQ(set.words, set.inlineWords);
    EXPECT_EQ(set.byteCount, 16u);
    EXPECT_EQ(membersOf(set), (members_t{5, 40}));
    EXPECT_TRUE(heapLog().requested.empty());
    EXPECT_EQ(heapLog().released, std::vector<void*>{hostBlock});
}

// The failure point is armed again before each resize, so the one allocation each growth needs
// fails; both sets keep storage, counts and members, and nothing is released.
TEST_F(bitSetTest, failedGrowthLeavesStorageCountsAndMembers) {
    bitSet_c inlineSet, heapSet;
    buildSet(inlineSet, {1, 100}, 4);
    buildHeapSet(heapSet, {2, 130}, 5);
    void* heapStorage = heapSet.words;
    heapLog().clear();

    TavrStandInFailAllocationAt(1);
    EXPECT_FALSE(inlineSet.resize(8));
    TavrStandInFailAllocationAt(1);
    EXPECT_FALSE(heapSet.resize(9));

    EXPECT_EQ(inlineSet.words, inlineSet.inlineWords);
    EXPECT_EQ(inlineSet.wordCount, 4u);
    EXPECT_EQ(inlineSet.byteCount, 16u);
    EXPECT_EQ(membersOf(inlineSet), (members_t{1, 100}));
    EXPECT_EQ(heapSet.words, heapStorage);
    EXPECT_EQ(heapSet.wordCount, 5u);
    EXPECT_EQ(heapSet.byteCount, 20u);
    EXPECT_EQ(membersOf(heapSet), (members_t{2, 130}));
    EXPECT_TRUE(heapLog().released.empty());
}

// The conjunction needs only the shorter operand's two words, which fit the fresh result's inline
// words, so no memory is requested; 64 and 180 lie beyond a's words and drop out.
TEST_F(bitSetTest, andOfTwoAndSixWordsIntoAFreshSetGivesTwoWords) {
    bitSet_c a, b, result;
    buildSet(a, {1, 40, 63}, 2);
    buildSet(b, {1, 63, 64, 180}, 6);
    heapLog().clear();
    result.assignAnd(a, b);
    EXPECT_EQ(result.wordCount, 2u);
    EXPECT_EQ(result.words, result.inlineWords);
    EXPECT_EQ(membersOf(result), (members_t{1, 63}));
    EXPECT_TRUE(heapLog().requested.empty());
}

// A result already larger than needed keeps its five words and its block; its own members 0, 70,
// 100, 130 and 159 must be cleared, leaving only the intersection 1 and 63.
TEST_F(bitSetTest, andIntoALargerSetKeepsItsWordsAndClearsTheTop) {
    bitSet_c a, b, result;
    buildSet(a, {1, 40, 63}, 2);
    buildSet(b, {1, 63, 64, 180}, 6);
    buildHeapSet(result, {0, 63, 70, 100, 130, 159}, 5);
    void* storage = result.words;
    heapLog().clear();
    result.assignAnd(a, b);
    EXPECT_EQ(result.wordCount, 5u);
    EXPECT_EQ(result.words, storage);
    EXPECT_EQ(membersOf(result), (members_t{1, 63}));
    EXPECT_TRUE(heapLog().requested.empty());
}

// a is both result and first operand: the union needs b's six words, so a moves to a 24-byte
// block, and its inline words must not be passed to TavrDeleteMemory.
TEST_F(bitSetTest, orIntoTheShorterOperandMovesItToAHeapBlock) {
    bitSet_c a, b;
    buildSet(a, {1, 40, 63}, 2);
    buildSet(b, {1, 63, 64, 180}, 6);
    heapLog().clear();
    a.assignOr(a, b);
    ASSERT_EQ(heapLog().requested, std::vector<size_t>{24});
    EXPECT_EQ(a.words, heapLog().handedOut[0]);
    EXPECT_EQ(a.wordCount, 6u);
    EXPECT_EQ(membersOf(a), (members_t{1, 40, 63, 64, 180}));
    EXPECT_TRUE(heapLog().released.empty()) << "the old inline words were passed to TavrDeleteMemory";
}

enum class op_e { conjunction, union_ };
// The separate result is either smaller than both operands or larger, with
// members of its own above the operands' words that must be cleared.
enum class target_e { firstOperand, secondOperand, bothOperands, separateSmall, separateLarge };

// One parameter case: the operation, the set receiving it, and the word counts of a and b.
struct aliasCase_c {
    op_e op;
    target_e target;
    uint32_t aWords;
    uint32_t bWords;
};

// Keeps the pool members that fit wordCount words, so one pool serves every size; for 2 words only
// indices below 64 remain.
std::vector<uint32_t> pick(std::initializer_list<uint32_t> pool, uint32_t wordCount) {
    std::vector<uint32_t> kept;
    for (uint32_t i : pool)
        if (i < 32 * wordCount) kept.push_back(i);
    return kept;
}

// Works like buildSet but from a runtime vector: the empty build provides the storage, then each
// member's bit is set in the same byte layout.
void buildFrom(bitSet_c& set, const std::vector<uint32_t>& members, uint32_t wordCount) {
    buildSet(set, {}, wordCount);
    auto* bytes = reinterpret_cast<uint8_t*>(set.words);
    for (uint32_t i : members) bytes[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
}

// Names each parameter case in test output, e.g. "and of 2 and 6 words into b"; the targets array
// follows the order of target_e.
void PrintTo(const aliasCase_c& c, std::ostream* os) {
    static const char* const targets[] = {"a", "b", "a given as both", "a small set", "a large set"};
    *os << (c.op == op_e::conjunction ? "and" : "or") << " of " << c.aWords << " and " << c.bWords
        << " words into " << targets[static_cast<int>(c.target)];
}

class aliasTest : public bitSetTest, public ::testing::WithParamInterface<aliasCase_c> {};

// The result may be either operand or both; whatever it is, it must come out as
// the true intersection or union, sized as the operation prescribes.
TEST_P(aliasTest, resultIsTheSetOperationWhicheverSetReceivesIt) {
    const aliasCase_c c = GetParam();
    const auto aMembers = pick({0, 7, 8, 40, 63, 100, 129, 160, 200}, c.aWords);
    const auto bMembers = pick({7, 9, 40, 64, 100, 128, 129, 200, 220}, c.bWords);
    bitSet_c a, b, separateSmall, separateLarge;
    buildFrom(a, aMembers, c.aWords);
    buildFrom(b, bMembers, c.bWords);
    // separateSmall has one word and separateLarge eight, shorter and longer than every operand
    // size used; 250 lies above all operand words and must be cleared.
    buildFrom(separateSmall, {3}, 1);
    buildFrom(separateLarge, {3, 250}, 8);

    // With bothOperands, a is passed as both operands and also receives the result.
    const bitSet_c& second = c.target == target_e::bothOperands ? a : b;
    const auto& secondMembers = c.target == target_e::bothOperands ? aMembers : bMembers;
    bitSet_c& result = c.target == target_e::secondOperand   ? b
                       : c.target == target_e::separateSmall ? separateSmall
                       : c.target == target_e::separateLarge ? separateLarge
                                                             : a;
    // Both counts are taken before the call, because the result may be one of the operands and
    // have its counts changed by it.
    const uint32_t resultWordsBefore = result.wordCount;
    const uint32_t secondWords = second.wordCount;

    std::vector<uint32_t> expected;
    uint32_t neededWords = 0;
    if (c.op == op_e::conjunction) {
        std::set_intersection(aMembers.begin(), aMembers.end(), secondMembers.begin(), secondMembers.end(),
                              std::back_inserter(expected));
        // The conjunction needs the shorter operand's words and the union the longer's; the result
        // keeps its own count if that is larger.
        neededWords = std::min(c.aWords, secondWords);
        result.assignAnd(a, second);
    } else {
        std::set_union(aMembers.begin(), aMembers.end(), secondMembers.begin(), secondMembers.end(),
                       std::back_inserter(expected));
        neededWords = std::max(c.aWords, secondWords);
        result.assignOr(a, second);
    }
    EXPECT_EQ(membersOf(result), expected);
    // E.g. separateLarge stays at 8 words in every case, while a 2-and-6 union into a takes a to
    // 6.
    EXPECT_EQ(result.wordCount, std::max(resultWordsBefore, neededWords));
    EXPECT_EQ(result.byteCount, 4 * result.wordCount);
}

// 2 operations × 5 targets × 4 size pairs give 40 cases; 2-6 and 6-2 try both orders, 5-7 two heap
// operands, 3-3 two equal inline ones.
std::vector<aliasCase_c> aliasCases() {
    std::vector<aliasCase_c> cases;
    for (op_e op : {op_e::conjunction, op_e::union_})
        for (target_e target : {target_e::firstOperand, target_e::secondOperand, target_e::bothOperands,
                                target_e::separateSmall, target_e::separateLarge})
            for (auto words : {std::pair<uint32_t, uint32_t>{2, 6}, {6, 2}, {5, 7}, {3, 3}})
                cases.push_back({op, target, words.first, words.second});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(operandsAndResult, aliasTest, ::testing::ValuesIn(aliasCases()));

// Operations between wordless sets leave the result wordless; and with a wordless operand clears
// full but keeps its four words, while or with one leaves other's members unchanged.
TEST_F(bitSetTest, operationsOnSetsWithoutStorageStayWithoutStorage) {
    bitSet_c none1, none2, result;
    result.assignAnd(none1, none2);
    result.assignOr(none1, none2);
    EXPECT_EQ(result.words, nullptr);
    EXPECT_EQ(result.wordCount, 0u);

    bitSet_c full, other;
    buildSet(full, {2, 99}, 4);
    full.assignAnd(full, none1);
    EXPECT_EQ(full.wordCount, 4u);
    EXPECT_TRUE(full.isEmpty());
    buildSet(other, {2, 99}, 4);
    other.assignOr(none1, other);
    EXPECT_EQ(membersOf(other), (members_t{2, 99}));
}

// Finishing on the words the set has would silently drop members, so failed
// growth throws and leaves the set exactly as it was.
TEST_F(bitSetTest, failedGrowthInAndOrThrowsAndLeavesTheSet) {
    // Every case needs eight words for the result, more than the record holds; the target starts
    // inline with 2 words and on a heap block with 5.
    for (op_e op : {op_e::conjunction, op_e::union_}) {
        for (uint32_t startWords : {2u, 5u}) {
            SCOPED_TRACE(testing::Message() << (op == op_e::conjunction ? "and" : "or") << " " << startWords);
            bitSet_c target, big1, big2;
            buildSet(target, {3, 50}, startWords);
            buildSet(big1, {3, 50, 240}, 8);
            buildSet(big2, {3, 200}, 8);
            void* storage = target.words;
            heapLog().clear();

            // The next allocation fails; assignAnd and assignOr must throw std::bad_alloc rather
            // than finish on the words the target already has.
            TavrStandInFailAllocationAt(1);
            if (op == op_e::conjunction)
                EXPECT_THROW(target.assignAnd(big1, big2), std::bad_alloc);
            else
                EXPECT_THROW(target.assignOr(target, big2), std::bad_alloc);

            EXPECT_EQ(target.words, storage);
            EXPECT_EQ(target.wordCount, startWords);
            EXPECT_EQ(target.byteCount, 4 * startWords);
            EXPECT_EQ(membersOf(target), (members_t{3, 50}));
            EXPECT_TRUE(heapLog().released.empty());
        }
    }
}

}  // namespace

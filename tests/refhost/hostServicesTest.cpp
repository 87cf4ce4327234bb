// The reference host's streams and attribute set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "corelib/standInControl.h"
#include "host/hostCodes.h"
#include "host/mutex_c.h"
#include "host/tavrelcore.h"
#include "refhost/refAttributes.h"
#include "refhost/refStreams.h"

namespace {

using ::testing::ElementsAre;
using refhost::attributeCall_c;
using refhost::hostCall_c;

TEST(memoryInStream, readsStopAtTheEndAndRewindStartsOver)
{
    refhost::memoryInStream_c in("InChI=1S/CH4");
    std::vector<std::string> ops;
    // The hook records every operation by name and in order, including size and rewind.
    in.setHook([&](const hostCall_c& c) { ops.push_back(c.op); });
    EXPECT_EQ(in.size(), 12u);
    char buffer[16] = {};
    EXPECT_EQ(in.read(buffer, 8), 8u);
    EXPECT_EQ(std::string(buffer, 8), "InChI=1S");
    // Only 4 of the 12 characters remain, so a request for 10 returns 4, and the next read at the
    // end returns 0.
    EXPECT_EQ(in.read(buffer, 10), 4u);
    EXPECT_EQ(std::string(buffer, 4), "/CH4");
    EXPECT_EQ(in.read(buffer, 10), 0u);
    in.rewind();
    EXPECT_EQ(in.read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "InChI");
    EXPECT_THAT(ops, ElementsAre("size", "read", "read", "read", "rewind", "read"));
}

TEST(fileStreams, sizeKeepsThePositionAndLinesEndWithNewline)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    refhost::fileOutStream_c out(file);
    out.write("InChI=1S/H2O/h1H2");
    // writeLine with empty text adds only a newline, ending the first line after 17 characters.
    out.writeLine("");
    out.writeLine("AuxInfo=1/0/N:1/rA:1O/rB:/rC:;");
    // The file is shared by both streams, so it is rewound before the input stream reads it.
    std::rewind(file);

    refhost::fileInStream_c in(file);
    char buffer[64] = {};
    EXPECT_EQ(in.read(buffer, 6), 6u);
    // The size is 18 for the first line plus 31 for the AuxInfo line and its newline, and asking
    // for it keeps the position at 6, so the next read goes on with "1S/H2O/h1H2".
    EXPECT_EQ(in.size(), 49u);
    EXPECT_EQ(in.read(buffer, 11), 11u);
    EXPECT_EQ(std::string(buffer, 11), "1S/H2O/h1H2");
    in.rewind();
    EXPECT_EQ(in.read(buffer, 64), 49u);
    EXPECT_EQ(std::string(buffer, 49), "InChI=1S/H2O/h1H2\nAuxInfo=1/0/N:1/rA:1O/rB:/rC:;\n");
    std::fclose(file);
}

TEST(memoryOutStream, collectsTheText)
{
    refhost::memoryOutStream_c out;
    int calls = 0;
    out.setHook([&](const hostCall_c&) { ++calls; });
    out.write("a");
    out.writeLine("b");
    out.writeLine("");
    // write adds the text as it is and writeLine adds a newline after it, so the three calls give
    // "a", "b\n" and "\n", and the hook runs once for each call.
    EXPECT_EQ(out.text(), "ab\n\n");
    EXPECT_EQ(calls, 3);
}

TEST(refAttributes, recordsInOrderWithStatusFromTheCallback)
{
    refhost::refAttributes_c attributes;
    // Before a status callback is set, openGroup answers 1.
    EXPECT_EQ(attributes.openGroup(attributeGroupFormat), 1u);
    // From here the callback decides each call's return: 0 for the threeD key and 3 for any other
    // key. Each call is still recorded with its key and value, and openGroup's value is recorded
    // as 0.
    attributes.setStatus([](const attributeCall_c& c) { return c.key == attributeKeyThreeD ? 0u : 3u; });
    EXPECT_EQ(attributes.setProperty(attributeKeyFormat, 1), 3u);
    EXPECT_EQ(attributes.setValue(attributeKeyThreeD, 1), 0u);
    EXPECT_THAT(attributes.calls(), ElementsAre(attributeCall_c{"openGroup", attributeGroupFormat, 0},
                                                attributeCall_c{"setProperty", attributeKeyFormat, 1},
                                                attributeCall_c{"setValue", attributeKeyThreeD, 1}));
}

TEST(refAttributes, aThrowingCallbackPropagatesAndTheCallStaysRecorded)
{
    refhost::refAttributes_c attributes;
    // The exception leaves openGroup unchanged, but the call was recorded before the callback ran.
    attributes.setStatus([](const attributeCall_c&) -> uint32_t { throw std::runtime_error("host failure"); });
    EXPECT_THROW(attributes.openGroup(attributeGroupCoordinates), std::runtime_error);
    EXPECT_THAT(attributes.calls(), ElementsAre(attributeCall_c{"openGroup", attributeGroupCoordinates, 0}));
}

TEST(hostServices, streamAndAttributeCallsUnderTheLockAreCounted)
{
    mutex_c* lock = nullptr;
    TavrCreateMutex(&lock);
    ASSERT_NE(lock, nullptr);
    refhost::resetLockHeldDuringHostCall();
    refhost::memoryInStream_c in("x");
    refhost::memoryOutStream_c out;
    refhost::refAttributes_c attributes;
    lock->lock();
    in.size();
    out.writeLine("y");
    attributes.openGroup(attributeGroupCoordinates);
    // Only the three calls made while the lock is held are counted; the rewind after the unlock is
    // not.
    lock->unlock();
    in.rewind();
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 3u);
    lock->release();
}

}  // namespace

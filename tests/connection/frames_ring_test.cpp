// The byte ring: positions, whole frames only, and its capacity.
#include "wire/FrameRing.h"
#include "frames_fixture.h"

namespace torvelle::testing {
namespace {

using connection::FrameRing;
using connection::RingSize;

// Tests of the byte ring that holds frames. takeFrame gives a frame only once all 272 bytes are
// waiting, and then moves the read position by exactly 272. A frame written into the last slot
// wraps the write position to zero. putByte returns false for the byte that would fill the ring,
// so at most RingSize − 1 bytes are held.
TEST(FrameRing, TakesAFrameOnlyWhenWholeAndMovesExactly272)
{
    FrameRing ring;
    for (int i = 0; i < 271; ++i)
        ring.putByte(static_cast<uint8_t>(i));
    MsgFrame f;
    EXPECT_FALSE(ring.takeFrame(f));
    // A failed take leaves the read position untouched.
    EXPECT_EQ(ring.readPos(), 0);

    ring.putByte(0x99);
    ring.putByte(0x42);
    ASSERT_TRUE(ring.takeFrame(f));
    EXPECT_EQ(f[3], 3);
    EXPECT_EQ(f[271], 0x99);
    EXPECT_EQ(ring.readPos(), 272);
    // One byte, 0x42, stays behind for the next frame.
    EXPECT_EQ(ring.waiting(), 1);
}

TEST(FrameRing, LastFrameSlotEndsAtTheRingEndAndWrapsToZero)
{
    FrameRing ring;
    ring.setReadPos(RingSize - 272);
    ring.setWritePos(RingSize - 272);
    ASSERT_TRUE(ring.appendFrame(F({.type = 5, .body = {{271, 0x77}}})));
    EXPECT_EQ(ring.writePos(), 0);
    MsgFrame f;
    ASSERT_TRUE(ring.takeFrame(f));
    EXPECT_EQ(f.type(), 5);
    EXPECT_EQ(f[271], 0x77);
    EXPECT_EQ(ring.readPos(), 0);
    EXPECT_TRUE(ring.empty());
}

TEST(FrameRing, PutByteReportsTheByteThatFillsTheRing)
{
    FrameRing ring;
    for (int i = 0; i < RingSize - 1; ++i)
        ASSERT_TRUE(ring.putByte(1));
    EXPECT_EQ(ring.waiting(), RingSize - 1);
    EXPECT_FALSE(ring.putByte(1));
}

} // namespace
} // namespace torvelle::testing

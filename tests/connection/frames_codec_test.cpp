// The frame's accessors and the bounds-checked reader and writer.
#include "frames_fixture.h"

namespace torvelle::testing {
namespace {

// Tests of the frame reader, the frame writer and the reconnect id. The reader walks a cursor
// through big-endian words and little-endian 32- and 64-bit fields. Near the end of the 272-byte
// frame, reads give zeros and writes drop bytes, and both set failed() rather than run past the
// end. Text fields stop at the first zero, and the reconnect id is kept little-endian in the last
// four bytes.
TEST(FrameReader, ReadsWordsAndLittleEndianFieldsInPlace)
{
    const QByteArray raw = bytesOf({0xFF, 0xFE, 0x01, 0x2C, 0x78, 0x56, 0x34, 0x12,
                                    1, 2, 3, 4, 5, 6, 7, 8});
    FrameReader r(reinterpret_cast<const uint8_t*>(raw.constData()), static_cast<std::size_t>(raw.size()));
    // 0xFFFE reads as −2 when signed, and 0x012C reads as 300.
    EXPECT_EQ(r.be16s(), -2);
    EXPECT_EQ(r.be16(), 300);
    EXPECT_EQ(r.le32(), 0x12345678u);
    EXPECT_EQ(r.le64(), 0x0807060504030201ull);
    EXPECT_FALSE(r.failed());
}

TEST(FrameReader, ReadingPastTheEndGivesZerosAndFails)
{
    MsgFrame f;
    f[270] = 0xAA;
    f[271] = 0xBB;
    // From 270 only two of the four bytes lie inside the 272-byte frame.
    FrameReader r(f, 270);
    EXPECT_EQ(r.le32(), 0xBBAAu);   // the two missing bytes read as 0
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.bytes(3), QByteArray(3, '\0'));
}

TEST(FrameReader, TextFieldsStopAtTheFirstZero)
{
    const MsgFrame f = F({.body = {{16, 0x61}, {17, 0x62}, {18, 0}, {19, 0x63},
                                   {40, 0xD6}, {41, 0xD0}, {42, 0x41}}});
    FrameReader names(f, 16);
    EXPECT_EQ(names.singleByteText(16), "ab");
    // The cursor moves on by the field's full 16 bytes, to 32, although the text stopped at byte
    // 18.
    EXPECT_EQ(names.pos(), 32u);
    EXPECT_EQ(FrameReader(f, 40).gbkMixedText(8), QString::fromUtf8("中A"));
}

TEST(FrameReader, MixedTextPairOnTheLastByteTakesTheNextByte)
{
    // The chat text field ends at byte 215; a pair starting there takes 216.
    const MsgFrame f = F({.body = {{215, 0xD6}, {216, 0xD0}}});
    FrameReader r(f, 215);
    EXPECT_EQ(r.gbkMixedText(1), QString::fromUtf8("中"));
}

TEST(FrameWriter, WritesTwoComplementWordsAndDropsWritesPastTheEnd)
{
    MsgFrame f;
    FrameWriter(f, 8).be16(-2).be16(300).le32(0x01020304);
    EXPECT_EQ(slice(f, 8, 8), bytesOf({0xFF, 0xFE, 0x01, 0x2C, 0x04, 0x03, 0x02, 0x01}));

    FrameWriter tail(f, 270);
    tail.le32(0xA1A2A3A4);
    EXPECT_TRUE(tail.failed());
    // Only the low two bytes land, at 270 and 271, and the rest is dropped.
    EXPECT_EQ(slice(f, 270, 2), bytesOf({0xA4, 0xA3}));
}

TEST(FrameWriter, WritesGbkOneByteForSingleTwoForDoubleCharacters)
{
    MsgFrame f;
    FrameWriter(f, 16).gbk(QString::fromUtf8("a中"));
    EXPECT_EQ(slice(f, 16, 4), bytesOf({0x61, 0xD6, 0xD0, 0x00}));
}

TEST(MsgFrame, ReconnectIdIsLittleEndianAtTheEnd)
{
    MsgFrame f;
    f.setReconnectId(0x11223344);
    EXPECT_EQ(slice(f, 268, 4), bytesOf({0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(f.reconnectId(), 0x11223344u);
}

} // namespace
} // namespace torvelle::testing

/*
 * Tests the GBK conversions: encoding Unicode into single and double bytes with one "?" per
 * unmappable character, and three decoders. One joins a high byte with the next, one reads each
 * byte alone, and one reads fixed two-byte pairs up to a zero lead byte. Cutting a byte array at
 * its first zero is also covered.
 */
#include "wire/Gbk.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

using namespace torvelle;

namespace {
// Each int is cut to a char, so values up to 0xFF go in as raw bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}
} // namespace

TEST(Gbk, EncodesDoubleAndSingleByteCharacters)
{
    EXPECT_EQ(gbk::encode(QString::fromUtf8("说道")), bytes({0xCB, 0xB5, 0xB5, 0xC0}));
    EXPECT_EQ(gbk::encode(QString::fromUtf8("A中1")), bytes({0x41, 0xD6, 0xD0, 0x31}));
}

TEST(Gbk, UnmappableCharacterBecomesOneQuestionMark)
{
    // An emoji (a surrogate pair) and a Hangul syllable are not in GBK.
    EXPECT_EQ(gbk::encode(QString::fromUtf8("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(gbk::encode(QString::fromUtf8("가")), QByteArray("?"));
    // The code page holds the euro sign as the single byte 0x80.
    EXPECT_EQ(gbk::encode(QString::fromUtf8("€")), bytes({0x80}));
}

TEST(Gbk, MixedFormJoinsHighBytesWithTheNext)
{
    EXPECT_EQ(gbk::decode(bytes({0xD6, 0xD0})), QString::fromUtf8("中"));
    EXPECT_EQ(gbk::decode(bytes({0xCB, 0xB5, 0x41, 0xB5, 0xC0})), QString::fromUtf8("说A道"));
    EXPECT_EQ(gbk::decode(bytes({0x41, 0xD6})), QString("A"));                   // dangling lead dropped
    EXPECT_EQ(gbk::decode(bytes({0xD6, 0x30, 0x41})), QString::fromUtf8("\uFFFDA"));  // bad pair is one char
    EXPECT_EQ(gbk::decode(gbk::encode(QString::fromUtf8("红中 白板"))), QString::fromUtf8("红中 白板"));
}

TEST(Gbk, SingleByteFormDecodesEveryByteAlone)
{
    EXPECT_EQ(gbk::decodeSingleByte(QByteArray("m1")), QString("m1"));
    // Here high bytes are never joined, so each becomes its own replacement character.
    EXPECT_EQ(gbk::decodeSingleByte(bytes({0x41, 0xD6, 0xD0})), QString::fromUtf8("A\uFFFD\uFFFD"));
    EXPECT_EQ(gbk::decodeSingleByte(bytes({0x80})), QString::fromUtf8("€"));
}

TEST(Gbk, PairFormTakesTwoBytesPerCharacterAndStopsAtZeroLead)
{
    // Decoding stops at the pair with a zero lead; the pair after it is ignored.
    EXPECT_EQ(gbk::decodePairs(bytes({0xD6, 0xD0, 0xCB, 0xB5, 0x00, 0x00, 0xD6, 0xD0})),
              QString::fromUtf8("中说"));
    EXPECT_EQ(gbk::decodePairs(bytes({0xD6, 0xD0, 0xCB})), QString::fromUtf8("中"));  // odd byte dropped
    // A non-zero lead is decoded with its partner as one unit. The 0x41 0x00 pair gives "A", while
    // 0x41 0x42 is not a valid pair and gives one replacement character.
    EXPECT_EQ(gbk::decodePairs(bytes({0x41, 0x00, 0x41, 0x42})), QString::fromUtf8("A\uFFFD"));
}

TEST(Gbk, CutAtZero)
{
    EXPECT_EQ(gbk::cutAtZero(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    EXPECT_EQ(gbk::cutAtZero(QByteArray("abc")), QByteArray("abc"));
    // A zero in the first byte gives an empty array.
    EXPECT_EQ(gbk::cutAtZero(QByteArray("\0x", 2)), QByteArray());
}

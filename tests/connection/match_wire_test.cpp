// The match messages on the wire: the field readers (32-bit ids and times,
// 16-bit counts, GBK texts that may run one byte past their field), each
// message both ways, and the bounds of the counted lists.
#include "wire/Gbk.h"
#include "wire/MatchFrames.h"
#include "wire/MatchMessages.h"

#include <gtest/gtest.h>

namespace torvelle::wire {
namespace {

// Builds a zeroed frame with the listed byte offsets set.
MsgFrame With(std::initializer_list<std::pair<int, uint8_t>> bytes)
{
    MsgFrame f;
    for (auto [at, v] : bytes)
        f[std::size_t(at)] = v;
    return f;
}

TEST(MatchFrames, NumbersAreLittleEndianAndLongsSigned)
{
    // 300 is 0x012C, low byte first.
    EXPECT_EQ(FrameLong(With({{16, 0x2C}, {17, 0x01}}), 16), 300);
    EXPECT_EQ(FrameLong(With({{16, 0xFF}, {17, 0xFF}, {18, 0xFF}, {19, 0xFF}}), 16), -1);
    // A lone top byte of 0x80 gives the smallest int32, so the sign bit is honoured.
    EXPECT_EQ(FrameLong(With({{19, 0x80}}), 16), INT32_MIN);
    // Only bytes 270 and 271 lie in the frame, so the upper half reads as zero.
    EXPECT_EQ(FrameLong(With({{270, 1}, {271, 2}}), 270), 0x0201);   // past the frame reads 0
    EXPECT_EQ(FrameWord(With({{25, 0x0C}, {26, 0x00}}), 25), 12);
    // Words are unsigned: all ones read as 65535, not -1.
    EXPECT_EQ(FrameWord(With({{25, 0xFF}, {26, 0xFF}}), 25), 65535);
}

TEST(MatchFrames, ATextEndsAtZeroAndALeadByteTakesItsPartnerPastTheField)
{
    const QString bao = QStringLiteral("报");   // B1 A8
    EXPECT_EQ(FrameText(With({{31, 0xB1}, {32, 0xA8}}), 31, 255), bao);
    // A lead byte at the field's last offset, 255, takes its partner from 256.
    EXPECT_EQ(FrameText(With({{255, 0xB1}, {256, 0xA8}}), 255, 255), bao);
    EXPECT_EQ(FrameText(With({{31, 'a'}, {32, 0}, {33, 'b'}}), 31, 255), QStringLiteral("a"));
    // The third argument is the field's last offset, inclusive, and spaces are kept rather than
    // trimmed.
    EXPECT_EQ(FrameText(With({{24, ' '}, {25, 'x'}, {26, ' '}}), 24, 26), QStringLiteral(" x "));
    // A lone lead byte at the last frame byte still yields one character.
    EXPECT_EQ(FrameText(With({{271, 0xB1}}), 271, 271).size(), 1);   // partner beyond the frame: no crash
}

TEST(MatchMessages, EveryMessageComesBackAsItWasSent)
{
    const MatchSignReply sign{1, 1700000200, 1, 12, 2000, QStringLiteral("报名成功")};
    EXPECT_EQ(DecodeMatchSignReply(EncodeMatchSignReply(sign)), sign);
    const MatchUnsign unsign{7, 1700000000, 1, QStringLiteral("已退赛")};
    EXPECT_EQ(DecodeMatchUnsign(EncodeMatchUnsign(unsign)), unsign);
    const MySignList signs{{{1, 1700000100, 2}, {9, -5, 0}}};
    EXPECT_EQ(DecodeMySignList(EncodeMySignList(signs)), signs);
    const MatchConfig config{QStringLiteral("0123456789abcdef0123456789ABCDEF"),
                             QStringLiteral("http://127.0.0.1:81/f/m1.xml"), true, 500};
    EXPECT_EQ(DecodeMatchConfig(EncodeMatchConfig(config)), config);
    EXPECT_EQ(DecodeServerClock(EncodeServerClock({1700000000})).seconds, 1700000000);
    MatchList list;
    list.count = 2;
    // count is encoded apart from the entries and must round-trip too.
    list.entries = {{3, true, 1717243200, 1800, 1000}, {5, false, 0, 600, 0}};
    EXPECT_EQ(DecodeMatchList(EncodeMatchList(list)), list);
    EXPECT_EQ(DecodeAutoSignTime(EncodeAutoSignTime({-1})).seconds, -1);
}

TEST(MatchMessages, TheClientsRequestsCarryOnlyTypeAndId)
{
    MsgFrame sign;
    sign[3] = 72;
    sign[16] = 1;
    EXPECT_EQ(EncodeSignRequest(1), sign);
    const MsgFrame sort = EncodeSortRequest(258);
    EXPECT_EQ(sort[3], 79);
    // Type 79 sits at byte 3, and the id 258 = 0x0102 is written little-endian from byte 16.
    EXPECT_EQ((std::array<uint8_t, 4>{sort[16], sort[17], sort[18], sort[19]}),
              (std::array<uint8_t, 4>{2, 1, 0, 0}));
    EXPECT_EQ(DecodeRequestId(sort), 258);
    MsgFrame time;
    time[3] = 81;
    EXPECT_EQ(EncodeTimeRequest(), time);
}

TEST(MatchMessages, CountsBeyondTheFrameReadOnlyWhatFits)
{
    MsgFrame signs = With({{16, 255}});
    // A count of 255 is cut to the 28 entries that fit in the frame.
    EXPECT_EQ(DecodeMySignList(signs).entries.size(), 28u);
    MsgFrame list = With({{16, 19}});
    const MatchList m = DecodeMatchList(list);
    // MatchList keeps the count as read, 19, but decodes only the 18 entries that fit.
    EXPECT_EQ(m.count, 19);
    EXPECT_EQ(m.entries.size(), 18u);
}

TEST(MatchMessages, TheRoomBaseFollowsTheUrlsZeroByte)
{
    // The digest starts at 16, the URL at 48 ends at its zero at 49, and the room base 0x01F4 =
    // 500 sits at 53, four bytes past that zero.
    MsgFrame f = With({{16, 'a'}, {48, 'u'}, {49, 0}, {53, 0xF4}, {54, 0x01}});
    MatchConfig m = DecodeMatchConfig(f);
    EXPECT_EQ(m.digest, QStringLiteral("a"));
    EXPECT_EQ(m.url, QStringLiteral("u"));
    EXPECT_TRUE(m.hasRoomBase);
    EXPECT_EQ(m.roomBase, 500u);

    // A URL filling 48..255 ends at a zero at 256; one running on has none.
    MsgFrame full;
    for (int i = 48; i <= 255; ++i)
        full[std::size_t(i)] = 'x';
    full[260] = 7;   // the zero at 256, three bytes, then the room base
    m = DecodeMatchConfig(full);
    EXPECT_EQ(m.url.size(), 208);
    EXPECT_TRUE(m.hasRoomBase);
    EXPECT_EQ(m.roomBase, 7u);
    // With 256 no longer zero, the URL has no end inside the frame, so no room base is read.
    full[256] = 'x';
    EXPECT_FALSE(DecodeMatchConfig(full).hasRoomBase);
}

} // namespace
} // namespace torvelle::wire

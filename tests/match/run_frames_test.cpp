// The codecs of the match-run and match-room messages: what the stand-in
// server encodes the client decodes unchanged, the byte places of the
// messages, and the numbers the protocol never carries.
#include "connection/frames_fixture.h"

#include "wire/MatchRunFrames.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using namespace wire;

// Round-trips each match-run and match-room message through its encoder and decoder, and checks
// fields at fixed byte offsets of hand-built frames. It also checks that decoders reject values
// the protocol cannot carry and cut claimed lists down to the rows the frame holds. S0's bytes are
// listed in the order they appear in a frame.
constexpr int32_t S0 = 1717243200;   // 40 0D 5B 66

// Little-endian bytes of v at pos, for frame specs.
void putLong(MsgFrame& f, int pos, uint32_t v)
{
    // Byte i gets bits 8i to 8i+7 of v, so 0x80000003 written at 16 becomes 03 00 00 80 in bytes
    // 16 to 19.
    for (int i = 0; i < 4; ++i)
        f[std::size_t(pos + i)] = uint8_t(v >> (8 * i));
}

TEST(MatchRunFrames, WhatTheServerEncodesDecodesUnchanged)
{
    const QString li = QString::fromUtf8("李四");
    EXPECT_EQ(DecodeRunStateChange(EncodeRunStateChange({3, S0, 2, QString::fromUtf8("比赛结束")})),
              (RunStateChange{3, S0, 2, QString::fromUtf8("比赛结束")}));
    EXPECT_EQ(DecodeLivePlace(EncodeLivePlace({3, S0, 7, 90})), (RunPlace{3, S0, 7, 90}));
    EXPECT_EQ(DecodeFinalPlace(EncodeFinalPlace({3, S0, 32767, 0})), (RunPlace{3, S0, 32767, 0}));
    const RankSlice slice{3, S0, 7, {{li, 300}, {"alice", 150}, {"x", 0}, {"y", 1}, {"z", 2}, {"w", 3}}};
    EXPECT_EQ(DecodeRankSlice(EncodeRankSlice(slice)), slice);
    EXPECT_EQ(DecodeNextRun(EncodeNextRun({3, S0 + 3600, 1800})), (NextRun{3, S0 + 3600, 1800}));
    EXPECT_EQ(DecodeNextRun(EncodeNextRun({3, std::nullopt, 1800})), (NextRun{3, std::nullopt, 1800}));
    EXPECT_EQ(DecodeSignCount(EncodeSignCount({3, S0, 15, 2000})), (SignCount{3, S0, 15, 2000}));
    EXPECT_EQ(DecodeJadePool(EncodeJadePool({3, S0, 3000})), (JadePool{3, S0, 3000}));
    EXPECT_EQ(DecodeChampion(EncodeChampion({3, S0, li, QString::fromUtf8("800金币")})),
              (Champion{3, S0, li, QString::fromUtf8("800金币")}));
    EXPECT_EQ(DecodeSeatGoldChange(EncodeSeatGoldChange({-300, "carol"})), (SeatGoldChange{-300, "carol"}));
    const RoomStandings room{5, 1, {{"abc", 150, 2}, {"bob", 0, 1}}};
    EXPECT_EQ(DecodeRoomStandings(EncodeRoomStandings(room)), room);
}

TEST(MatchRunFrames, FieldsSitAtTheirBytes)
{
    // Live place, message 77: match id at 16, start at 20 to 23, place at 24 and score at 28,
    // where 0x96 is 150.
    const MsgFrame live = F({.type = 77, .body = {{16, 3}, {20, 0x40}, {21, 0x0D}, {22, 0x5B}, {23, 0x66},
                                                  {24, 3}, {28, 0x96}}});
    EXPECT_EQ(DecodeLivePlace(live), (RunPlace{3, S0, 3, 150}));

    // Rank slice, message 79: first place at 24, row count at 26, then 36-byte rows from 28, each
    // a 32-byte name and a four-byte score. 0x012C at 60 is 300, and the second row's name starts
    // at 64 with its score at 96. The start is left zero and decodes as 0.
    const MsgFrame slice = F({.type = 79, .body = {{16, 3}, {24, 1}, {26, 2}, {28, 0xC0}, {29, 0xEE}, {30, 0xCB},
                                                   {31, 0xC4}, {60, 0x2C}, {61, 1}, {64, 'a'}, {96, 150}}});
    EXPECT_EQ(DecodeRankSlice(slice), (RankSlice{3, 0, 1, {{QString::fromUtf8("李四"), 300}, {"a", 150}}}));

    // Sign count, message 87: a two-byte count at 24 and the pool from 26, where 0x07D0 is 2000.
    const MsgFrame count = F({.type = 87, .body = {{16, 3}, {24, 0x0F}, {26, 0xD0}, {27, 0x07}}});
    EXPECT_EQ(DecodeSignCount(count), (SignCount{3, 0, 15, 2000}));

    // The bytes at 16 to 18 decode to -300, and the account name starts at 25.
    MsgFrame gold = F({.type = 92, .body = {{16, 1}, {17, 0x2C}, {18, 1}, {25, 'c'}, {26, 'a'}}});
    EXPECT_EQ(DecodeSeatGoldChange(gold), (SeatGoldChange{-300, "ca"}));

    // Room standings, message 47: room number at 16, row count at 24, then 28-byte rows from 28
    // with the name first, the score at row offset 20 (48) and a further field at row offset 24
    // (52).
    const MsgFrame room = F({.type = 47, .body = {{16, 5}, {24, 1}, {28, 'a'}, {29, 'b'}, {30, 'c'},
                                                  {48, 0x96}, {52, 2}}});
    EXPECT_EQ(DecodeRoomStandings(room), (RoomStandings{5, 0, {{"abc", 150, 2}}}));
}

TEST(MatchRunFrames, NumbersOutsideTheProtocolGiveNothing)
{
    struct Case { const char* what; MsgFrame frame; std::function<bool(const MsgFrame&)> decodes; };
    const auto place = [](const MsgFrame& f) { return DecodeLivePlace(f).has_value(); };
    const auto slice = [](const MsgFrame& f) { return DecodeRankSlice(f).has_value(); };
    const auto count = [](const MsgFrame& f) { return DecodeSignCount(f).has_value(); };
    const auto room = [](const MsgFrame& f) { return DecodeRoomStandings(f).has_value(); };
    const auto next = [](const MsgFrame& f) { return DecodeNextRun(f).has_value(); };
    // Encodes a valid live place, then overwrites one four-byte field, so each case breaks exactly
    // one value.
    const auto with = [](RunPlace m, int pos, uint32_t v) {
        MsgFrame f = EncodeLivePlace(m);
        putLong(f, pos, v);
        return f;
    };
    const RunPlace ok{3, S0, 3, 150};
    // Each case breaks one field. It sets a top bit in a four-byte field, puts 32768 in a two-byte
    // field, starts a slice at 0, or ends a slice past 32767 (32767 + 2 - 1 = 32768).
    const Case cases[] = {
        {"id top bit", with(ok, 16, 0x80000003u), place},
        {"start top bit", with(ok, 20, 0x80000000u), place},
        {"negative place", with(ok, 24, 0xFFFFFFFFu), place},
        {"place past 32767", with(ok, 24, 32768), place},
        {"score top bit", with(ok, 28, 0x80000000u), place},
        {"slice from place 0", EncodeRankSlice({3, S0, 0, {{"a", 1}}}), slice},
        {"slice past 32767", EncodeRankSlice({3, S0, 32767, {{"a", 1}, {"b", 2}}}), slice},
        {"slice first ffff", F({.type = 79, .body = {{24, 0xFF}, {25, 0xFF}, {26, 1}}}), slice},
        {"slice count 32768", F({.type = 79, .body = {{24, 1}, {27, 0x80}}}), slice},
        {"row score top bit", F({.type = 79, .body = {{24, 1}, {26, 1}, {63, 0x80}}}), slice},
        {"sign count 32768", F({.type = 87, .body = {{25, 0x80}}}), count},
        {"pool top bit", F({.type = 87, .body = {{29, 0x80}}}), count},
        {"next run duration top bit", F({.type = 83, .body = {{27, 0x80}}}), next},
        {"room number 32768", F({.type = 47, .body = {{17, 0x80}}}), room},
        {"room spare 32768", F({.type = 47, .body = {{21, 0x80}}}), room},
        {"room count top bit", F({.type = 47, .body = {{27, 0x80}}}), room},
    };
    for (const Case& k : cases)
        EXPECT_FALSE(k.decodes(k.frame)) << k.what;
    // The edges themselves decode: place 32767, and a six-row slice from 32762 that ends exactly
    // at 32767.
    EXPECT_TRUE(place(with(ok, 24, 32767)));
    EXPECT_TRUE(slice(EncodeRankSlice({3, S0, 32762, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}}})));
    // 83: a start with its top bit is "no next run", not a bad frame.
    EXPECT_EQ(DecodeNextRun(F({.type = 83, .body = {{16, 3}, {23, 0x80}, {24, 8}}})), (NextRun{3, std::nullopt, 8}));
}

TEST(MatchRunFrames, ListsLongerThanTheFrameAreCut)
{
    // Nine rows are claimed, but the frame has room for six, at 28, 64 and on to 208, so the row
    // named at 208 is the last one kept.
    const auto slice = DecodeRankSlice(F({.type = 79, .body = {{24, 1}, {26, 9}, {28, 'a'}, {208, 'f'}}}));
    ASSERT_TRUE(slice);
    ASSERT_EQ(slice->rows.size(), 6u);
    EXPECT_EQ(slice->rows[5].name, "f");
    // Five standings are claimed and three fit, at 28, 56 and 84.
    const auto room = DecodeRoomStandings(F({.type = 47, .body = {{24, 5}, {84, 'c'}}}));
    ASSERT_TRUE(room);
    ASSERT_EQ(room->standings.size(), 3u);
    EXPECT_EQ(room->standings[2].username, "c");
}

} // namespace
} // namespace torvelle::testing

// The bag messages as the server sends them: the whole bag (85) and one
// changed item (86), read from their bytes and written back.
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::wire {
namespace {

// Sets byte 3 to the message type and copies the payload in from offset `from`; both bag messages
// put their payload at 16.
MsgFrame frameWith(MsgType type, int from, std::initializer_list<uint8_t> bytes)
{
    MsgFrame f;
    f[3] = TypeByte(type);
    std::size_t i = static_cast<std::size_t>(from);
    for (uint8_t b : bytes)
        f[i++] = b;
    return f;
}

// Flattens the entries to (item id, count) pairs, so a failed comparison prints plain numbers.
std::vector<std::pair<int32_t, int32_t>> pairsOf(const BagList& m)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const BagEntry& e : m.entries)
        out.emplace_back(e.itemId, e.count);
    return out;
}

TEST(BagMessages, TheWholeBagIsReadEntryByEntry)
{
    // Byte 16 is the entry count, then six little-endian bytes per entry: two for the item id and
    // four for the count. For example, 0x3F 0x42 0x0F 0x00 is 0x0F423F, which is 999999.
    const MsgFrame f = frameWith(MsgType::BagList, 16,
                                 {3, 0x03, 0x00, 0x3F, 0x42, 0x0F, 0x00, 0x09, 0x00, 0x40, 0x42, 0x0F, 0x00,
                                  0x4D, 0x00, 0x05, 0x00, 0x00, 0x00});
    const BagList m = DecodeBagList(f);
    EXPECT_EQ(pairsOf(m), (std::vector<std::pair<int32_t, int32_t>>{{3, 999999}, {9, 1000000}, {77, 5}}));
    // Encoding the decoded message gives back the exact frame, header included.
    EXPECT_EQ(EncodeBagList(m), f);
}

TEST(BagMessages, ACountBeyondTheFrameReadsOnlyTheEntriesThatEndInIt)
{
    // 255 entries are announced, but only 40 whole six-byte entries starting at byte 17 are read;
    // each all-0xFF entry decodes as id 65535 with count -1.
    MsgFrame f = frameWith(MsgType::BagList, 16, {255});
    for (std::size_t i = 17; i < 272; ++i)
        f[i] = 0xFF;
    const BagList m = DecodeBagList(f);
    ASSERT_EQ(m.entries.size(), 40u);
    EXPECT_EQ(m.entries.back(), (BagEntry{65535, -1}));
    // The item id is unsigned, the count signed.
    const MsgFrame g = frameWith(MsgType::BagList, 16, {1, 0x40, 0x9C, 0x00, 0x00, 0x00, 0x80});
    // 0x9C40 reads as 40000 because the id is unsigned, while 0x80000000 as the count is
    // INT32_MIN.
    EXPECT_EQ(DecodeBagList(g).entries, (std::vector<BagEntry>{{40000, INT32_MIN}}));
}

TEST(BagMessages, OneChangedItem)
{
    // A single change has no count byte: the two-byte id 9 and the four-byte count 7 sit directly
    // at byte 16.
    const MsgFrame f = frameWith(MsgType::BagChange, 16, {0x09, 0x00, 0x07, 0x00, 0x00, 0x00});
    const BagChange m = DecodeBagChange(f);
    EXPECT_EQ(m.item, (BagEntry{9, 7}));
    EXPECT_EQ(EncodeBagChange(m), f);
}

} // namespace
} // namespace torvelle::wire

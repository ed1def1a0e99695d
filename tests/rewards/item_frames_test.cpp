// The item messages both ways as bytes: the client's item order (93),
// prize-list request (94) and notice request (95), and the server's prize
// winners (94, sub-type 4), each read back by its twin.
#include "wire/ClientMessages.h"
#include "wire/Gbk.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::wire {
namespace {

QByteArray bytesOf(const MsgFrame& f, int from, int to)
{
    return QByteArray(reinterpret_cast<const char*>(f.data()) + from, to - from + 1);
}

bool zeroBut(const MsgFrame& f, std::initializer_list<std::pair<int, int>> ranges)
{
    for (int i = 0; i < FrameSize; ++i) {
        bool inside = false;
        for (auto [from, to] : ranges)
            inside = inside || (i >= from && i <= to);
        if (!inside && f[static_cast<std::size_t>(i)] != 0)
            return false;
    }
    return true;
}

TEST(ItemFrames, TheClientsRequestsAreLaidOutLittleEndian)
{
    const MsgFrame order = EncodeItemOrder({ItemOrderStake, 3, 300});
    EXPECT_EQ(order[3], 93);
    EXPECT_EQ(bytesOf(order, 16, 24), QByteArray::fromHex("03" "03000000" "2c010000"));
    EXPECT_TRUE(zeroBut(order, {{3, 3}, {16, 24}}));
    EXPECT_EQ(DecodeItemOrder(order), (ItemOrderOut{3, 3, 300}));
    const ItemOrderOut big{ItemOrderBuy, 0x01020304, 2147483647};
    EXPECT_EQ(DecodeItemOrder(EncodeItemOrder(big)), big);

    const MsgFrame request = EncodePrizeListRequest(0x01020304);
    EXPECT_EQ(request[3], 94);
    EXPECT_EQ(bytesOf(request, 16, 19), QByteArray::fromHex("04030201"));
    EXPECT_TRUE(zeroBut(request, {{3, 3}, {16, 19}}));
    EXPECT_EQ(DecodePrizeListRequest(request), 0x01020304u);

    const MsgFrame notice = EncodeNoticeRequest();
    EXPECT_EQ(notice[3], 95);
    EXPECT_TRUE(zeroBut(notice, {{3, 3}}));
    EXPECT_TRUE(DecodeNoticeRequest(notice));

    // Each decoder takes only its own type.
    EXPECT_FALSE(DecodeItemOrder(request));
    EXPECT_FALSE(DecodePrizeListRequest(notice));
    EXPECT_FALSE(DecodeNoticeRequest(order));
}

// A prize-winner frame: sub-type, news byte, record count, then the records
// as raw bytes from 19.
MsgFrame winnersFrame(int subtype, int news, int count, const QByteArray& records)
{
    MsgFrame f;
    f[3] = TypeByte(MsgType::PrizeList);
    f[16] = static_cast<uint8_t>(subtype);
    f[17] = static_cast<uint8_t>(news);
    f[18] = static_cast<uint8_t>(count);
    for (int i = 0; i < records.size() && 19 + i < FrameSize; ++i)
        f[static_cast<std::size_t>(19 + i)] = static_cast<uint8_t>(records[i]);
    return f;
}

QByteArray field(const QByteArray& text, int size) { return text.leftJustified(size, '\0', true); }

// One record's bytes with the given text field and items.
QByteArray record(uint32_t key, const QByteArray& name, const QByteArray& text,
                  std::initializer_list<std::pair<int, int>> items = {{3, 2}}, uint8_t kind = 255)
{
    QByteArray r;
    auto le = [&r](uint32_t v, int n) { for (int i = 0; i < n; ++i) r.append(char((v >> (8 * i)) & 0xFF)); };
    le(key, 4);
    r += field(name, 16);
    le(0x2916C0, 4);
    r += field(text, 24);
    le(5, 2);
    le(1000, 4);
    r.append(char(items.size()));
    for (auto [id, count] : items) {
        le(uint32_t(id), 2);
        le(uint32_t(count), 4);
    }
    r.append(char(kind));
    return r;
}

TEST(ItemFrames, APrizeWinnerRecordIsReadFieldByField)
{
    const QByteArray one = QByteArray::fromHex("64000000") + field("bob", 16) + QByteArray::fromHex("c0162900")
        + field("gold", 24) + QByteArray::fromHex("0500" "e8030000" "01" "0300" "02000000" "ff");
    ASSERT_EQ(one.size(), 62);   // bytes 19-80
    const MsgFrame f = winnersFrame(4, 255, 1, one);
    const auto m = DecodePrizeWinners(f);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->news);
    ASSERT_EQ(m->records.size(), 1u);
    const PrizeWinnerRecord& r = m->records[0];
    EXPECT_EQ(r, (PrizeWinnerRecord{100, "bob", 0x2916C0, "gold", 5, 1000, {3}, {2}, 255}));
    EXPECT_EQ(EncodePrizeWinners(*m), f);

    EXPECT_FALSE(DecodePrizeWinners(winnersFrame(3, 255, 1, one)));
    EXPECT_FALSE(DecodePrizeWinners(winnersFrame(4, 254, 0, {}))->news);
}

TEST(ItemFrames, TheWinTextIsCutBeforeItsLastBytes)
{
    const QByteArray zhang = gbk::encode(QStringLiteral("张"));
    struct Case { QByteArray text; QString shown; };
    const Case cases[] = {
        {QByteArray(24, 'a'), QString(22, 'a') + "..."},
        {QByteArray(23, 'a'), QString(22, 'a') + "..."},
        {QByteArray(22, 'a'), QString(22, 'a')},
        {zhang.repeated(12), QString(11, QChar(0x5F20)) + "..."},
        {zhang.repeated(11), QString(11, QChar(0x5F20))},          // then a zero byte
        {zhang.repeated(10) + "ab", QString(10, QChar(0x5F20)) + "ab"},
        {zhang.repeated(10) + "a" + zhang, QString(10, QChar(0x5F20)) + "a..."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown.toStdString());
        const auto m = DecodePrizeWinners(winnersFrame(4, 0, 1, record(7, "bob", k.text)));
        ASSERT_EQ(m->records.size(), 1u);
        EXPECT_EQ(m->records[0].text, k.shown);
    }
    // A name of 16 bytes fills its field; a pair cut by the field's end is dropped.
    const auto full = DecodePrizeWinners(winnersFrame(4, 0, 1, record(7, QByteArray(16, 'n'), "x")));
    EXPECT_EQ(full->records[0].name, QString(16, 'n'));
    const auto cut = DecodePrizeWinners(winnersFrame(4, 0, 1, record(7, QByteArray(15, 'n') + zhang, "x")));
    EXPECT_EQ(cut->records[0].name, QString(15, 'n'));
}

TEST(ItemFrames, RecordsFollowEachOtherAndMustEndInTheFrame)
{
    // Two items: 68 bytes, the next record right after.
    const QByteArray two = record(9, "ann", "t", {{3, 2}, {1001, 7}}, 7);
    ASSERT_EQ(two.size(), 68);
    const auto m = DecodePrizeWinners(winnersFrame(4, 0, 2, two + record(8, "bob", "u")));
    ASSERT_EQ(m->records.size(), 2u);
    EXPECT_EQ(m->records[0].itemIds, (std::vector<int32_t>{3, 1001}));
    EXPECT_EQ(m->records[0].itemCounts, (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(m->records[0].kind, 7);
    EXPECT_EQ(m->records[1].key, 8);
    EXPECT_EQ(m->records[1].name, "bob");

    // Three one-item records end at byte 204; a fourth with one item ends
    // at 266, one with two items would end at 272, past the frame.
    QByteArray three;
    for (int i = 0; i < 3; ++i)
        three += record(uint32_t(20 - i), "p", "t");
    EXPECT_EQ(DecodePrizeWinners(winnersFrame(4, 0, 4, three + record(5, "q", "t")))->records.size(), 4u);
    const auto over = DecodePrizeWinners(winnersFrame(4, 0, 5, three + record(5, "q", "t", {{3, 1}, {4, 1}})));
    ASSERT_EQ(over->records.size(), 3u);
    EXPECT_EQ(over->records[2].key, 18);

    // The encoder writes only what fits and counts it.
    PrizeWinners w;
    for (int i = 0; i < 6; ++i)
        w.records.push_back({i + 1, "p", 0, "t", 0, 0, {3}, {1}, 255});
    const MsgFrame f = EncodePrizeWinners(w);
    EXPECT_EQ(f[18], 4);
    EXPECT_EQ(DecodePrizeWinners(f)->records.size(), 4u);
}

} // namespace
} // namespace torvelle::wire

// The client's item messages as the table sends them (token stamped, the
// ring's limit kept) and the two look-ups of the stake and the order panel.
#include "dispatch/dispatch_fixture.h"

#include "props/ItemMessages.h"
#include "props/RewardsState.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// Sends the client's item messages through the dispatch fixture and reads them back from the send
// ring with queued(). The constructor sets a two-byte session token and drains the ring, and
// sentOne() insists on exactly one frame per send. The last test checks the two look-ups against
// hand-built bag and goods tables.
class ItemOrders : public DispatchTest {
protected:
    ItemOrders()
    {
        c.conn.SessionBytes = {0xAB, 0xCD};
        // Drains whatever setup queued, so sentOne() sees only each test's frames.
        queued();
    }
    MsgFrame sentOne()
    {
        const QList<MsgFrame> sent = queued();
        EXPECT_EQ(sent.size(), 1);
        return sent.isEmpty() ? MsgFrame{} : sent[0];
    }
};

TEST_F(ItemOrders, EachMessageGoesOutWithTheToken)
{
    ASSERT_TRUE(rewards::SendItemOrder(c, 3, 3, 300));
    MsgFrame f = sentOne();
    // Type 93 sits at byte 3, the order kind at 16, then the item and count as little-endian
    // 32-bit values at 17 and 21.
    EXPECT_EQ(f[3], 0x5D);
    EXPECT_EQ(f[16], 3);
    EXPECT_EQ(FrameReader(f, 17).le32(), 3u);
    EXPECT_EQ(FrameReader(f, 21).le32(), 300u);
    EXPECT_EQ(f.token(), (std::array<uint8_t, 2>{0xAB, 0xCD}));

    ASSERT_TRUE(rewards::RequestPrizeSort(c, 0x01020304));
    f = sentOne();
    EXPECT_EQ(f[3], 0x5E);
    EXPECT_EQ(FrameReader(f, 16).le32(), 0x01020304u);
    EXPECT_EQ(f.token(), (std::array<uint8_t, 2>{0xAB, 0xCD}));

    // Only match types 0 and 1 send message 95; type 2 is refused and queues nothing.
    for (int room : {0, 1}) {
        c.dispatch.G_MatchType = static_cast<int16_t>(room);
        EXPECT_TRUE(rewards::Send95(c));
        EXPECT_EQ(sentOne()[3], 0x5F) << room;
    }
    c.dispatch.G_MatchType = 2;
    EXPECT_FALSE(rewards::Send95(c));
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ItemOrders, AFullRingRefusesAndKeepsWhatWaits)
{
    test::ExpectFaults expect(3);
    // With 511 frames waiting, each of the three sends fails, raising one of the three faults
    // ExpectFaults awaits, and the waiting frames stay as they were.
    for (int i = 0; i < 511; ++i)
        ASSERT_TRUE(c.conn.SendRing.appendFrame(F(24)));
    EXPECT_FALSE(rewards::SendItemOrder(c, 2, 3, 1));
    EXPECT_FALSE(rewards::RequestPrizeSort(c, 0));
    EXPECT_FALSE(rewards::Send95(c));
    const QList<MsgFrame> sent = queued();
    EXPECT_EQ(sent.size(), 511);
    EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](const MsgFrame& f) { return f == F(24); }));
}

TEST_F(ItemOrders, LookUpsTakeTheFirstEntryAndGiveZeroForNone)
{
    auto& r = c.rewards;
    EXPECT_EQ(rewards::GetMyItemCount(r, 3), 0);
    EXPECT_EQ(rewards::GetGoodsPrice(r.Goods, 3), 0);
    r.MyBag = {{}, {1001, 2, 0}, {3, 5, 1}, {3, 9, 1}};
    // The first entry for item 3 wins, giving 5 rather than 9.
    EXPECT_EQ(rewards::GetMyItemCount(r, 3), 5);
    EXPECT_EQ(rewards::GetMyItemCount(r, 0), 0);   // entry 0 holds no item
    r.Goods.AllGoods.resize(3);
    r.Goods.AllGoods[1].id = 3;
    r.Goods.AllGoods[1].price = 100;
    r.Goods.AllGoods[2].id = 3;
    r.Goods.AllGoods[2].price = 70000;
    // The first goods entry with a matching id gives the price; renaming entry 1 below lets entry
    // 2's 70000 through.
    r.Goods.AllGoodsNum = 2;
    EXPECT_EQ(rewards::GetGoodsPrice(r.Goods, 3), 100);
    EXPECT_EQ(rewards::GetGoodsPrice(r.Goods, 9), 0);
    r.Goods.AllGoods[1].id = 4;
    EXPECT_EQ(rewards::GetGoodsPrice(r.Goods, 3), 70000);
}

} // namespace
} // namespace torvelle::testing

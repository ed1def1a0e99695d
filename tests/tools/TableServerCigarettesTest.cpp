// The stand-in server's cigarettes (--cigarettes) on the player's bag:
// orders with gold, the stake settled after each hand with draws for a
// win, the prize pool and the winners list.
#include "CigaretteService.h"

#include "wire/ClientMessages.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

using namespace tableserver;
namespace wire = torvelle::wire;

namespace {

// The bag parses as id:count pairs, so item 9 starts at 1 and item 3 at 5. The service shares this
// bag and starts with 550 gold, which the first test uses up: 550 - 400 = 150.
struct Cigarettes : ::testing::Test {
    Bag bag = *Bag::parse(QStringLiteral("9:1,3:5"));
    CigaretteService service{bag, 550, 11};

    // Each helper expects the service to take the frame as its own, meaning `answer` returns a
    // value. On nullopt the failure is recorded and an empty vector comes back, so the test goes
    // on. Orders default to item 3, the cigarette.
    std::vector<Frame> order(std::uint8_t kind, std::uint32_t count, std::uint32_t item = 3)
    {
        const auto out = service.answer(wire::EncodeItemOrder({kind, item, count}));
        EXPECT_TRUE(out.has_value());
        return out.value_or(std::vector<Frame>{});
    }
    std::vector<Frame> ask(const Frame& f)
    {
        const auto out = service.answer(f);
        EXPECT_TRUE(out.has_value());
        return out.value_or(std::vector<Frame>{});
    }
    std::vector<wire::PrizeWinnerRecord> winnersAbove(std::uint32_t key)
    {
        // A prize-list request must get exactly one reply, a plain list rather than news. Its
        // records come back, or an empty vector if decoding failed.
        const auto out = ask(wire::EncodePrizeListRequest(key));
        EXPECT_EQ(out.size(), 1u);
        const auto list = out.empty() ? std::nullopt : wire::DecodePrizeWinners(out[0]);
        EXPECT_TRUE(list && !list->news);
        return list ? list->records : std::vector<wire::PrizeWinnerRecord>{};
    }
};

wire::BagEntry bagChange(const Frame& f)
{
    // Checks that the frame is a bag change before decoding it, so that a wrong frame fails here
    // and not as a wrong entry.
    EXPECT_TRUE(isType(f, MsgType::BagChange));
    return wire::DecodeBagChange(f).item;
}

TEST_F(Cigarettes, AnOrderBuysWithGoldAndOneBeyondItIsRefused)
{
    // Buying 4 yields a bag change (5 + 4 = 9) and then a gold change of -400, which is 100 gold a
    // cigarette.
    const auto bought = order(wire::ItemOrderBuy, 4);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bagChange(bought[0]), (wire::BagEntry{3, 9}));
    EXPECT_TRUE(isType(bought[1], MsgType::MyGold));
    EXPECT_EQ(wire::DecodeMyGold(bought[1]).amount, -400);
    EXPECT_EQ(service.gold(), 150u);
    // 2 more would cost 200 of the 150 left.
    const auto refused = order(wire::ItemOrderBuy, 2);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(isType(refused[0], MsgType::Notice));
    // A refused order is a single notice of subtype 0 that leaves both the bag and the gold
    // untouched.
    EXPECT_EQ(wire::DecodeServerNotice(refused[0]).subtype, 0);
    EXPECT_EQ(bag.count(3), 9);
    EXPECT_EQ(service.gold(), 150u);
    // Other items and a count of 0 change nothing.
    EXPECT_TRUE(order(wire::ItemOrderBuy, 1, 9).empty());
    EXPECT_TRUE(order(wire::ItemOrderBuy, 0).empty());
    EXPECT_EQ(bag.count(9), 1);
}

TEST_F(Cigarettes, TheStakeLeavesTheBagAfterEachHandAndFeedsThePool)
{
    // The settlement after a stake has been ordered yields a bag change and then the pool as a
    // subtype-1 notice. The pool grows by 100 a cigarette: 1000000 + 2 * 100 = 1000200.
    EXPECT_TRUE(service.afterSettlement({false, "alice"}).empty());   // no stake yet
    EXPECT_TRUE(order(wire::ItemOrderStake, 2).empty());
    const auto lost = service.afterSettlement({false, "alice"});
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(bagChange(lost[0]), (wire::BagEntry{3, 3}));
    EXPECT_EQ(wire::DecodeServerNotice(lost[1]), (wire::ServerNotice{1, "1000200"}));
    // The stake beyond the bag takes what is left, then nothing.
    order(wire::ItemOrderStake, 5);
    EXPECT_EQ(bagChange(service.afterSettlement({false, "alice"})[0]), (wire::BagEntry{3, 0}));
    EXPECT_EQ(bag.count(3), 0);
    EXPECT_EQ(service.pool(), 1000500);
    EXPECT_TRUE(service.afterSettlement({true, "alice"}).empty());
    // A request is answered with the pool.
    const auto pool = ask(wire::EncodeNoticeRequest());
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(wire::DecodeServerNotice(pool[0]), (wire::ServerNotice{1, "1000500"}));
}

TEST_F(Cigarettes, AWinDrawsOncePerStakedCigaretteAndJoinsTheWinners)
{
    const auto before = winnersAbove(0);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].key, 3);   // newest first
    EXPECT_EQ(before[2].key, 1);
    order(wire::ItemOrderStake, 2);
    // A win staking 2 yields: the bag change, the pool, two pairs of a draw notice and a gold
    // change, then the news list.
    const auto out = service.afterSettlement({true, "alice"});
    // 86, the pool, two draws of a notice and a gold change, the news.
    ASSERT_EQ(out.size(), 7u);
    for (int d : {2, 4}) {
        const auto n = wire::DecodeServerNotice(out[std::size_t(d)]);
        EXPECT_EQ(n.subtype, 7);
        // A draw notice has subtype 7 and four ';'-separated fields. Field 1 is the gold won, at
        // least 1000, and it equals the gold change that follows. Field 3 is the jade, possibly 0.
        const QStringList fields = n.text.split(';');
        ASSERT_EQ(fields.size(), 4) << n.text.toStdString();
        EXPECT_GE(fields[1].toInt(), 1000);
        EXPECT_GE(fields[3].toInt(), 0);
        const auto gold = wire::DecodeMyGold(out[std::size_t(d) + 1]);
        EXPECT_EQ(gold.amount, fields[1].toInt());
    }
    const auto news = wire::DecodePrizeWinners(out[6]);
    ASSERT_TRUE(news);
    EXPECT_TRUE(news->news);
    EXPECT_EQ(out[6][17], 255);
    // The win adds keys 4 and 5; key 5, the newest, holds the second draw's gold (out[4]) and the
    // staked item.
    const auto above = winnersAbove(3);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(above[0].key, 5);
    EXPECT_EQ(above[0].name, "alice");
    EXPECT_EQ(above[0].longNumber, wire::DecodeServerNotice(out[4]).text.split(';')[1].toInt());
    EXPECT_EQ(above[0].itemIds, std::vector<std::int32_t>{3});
    EXPECT_TRUE(winnersAbove(5).empty());
}

TEST_F(Cigarettes, SomeDrawsBringJade)
{
    // A separate service with a bag of 1000, no gold and 5 as its last argument stakes 30. Every
    // staked cigarette must give a draw, and the jade count must fall strictly between 0 and 30.
    Bag many = *Bag::parse(QStringLiteral("3:1000"));
    CigaretteService lucky{many, 0, 5};
    lucky.answer(wire::EncodeItemOrder({wire::ItemOrderStake, 3, 30}));
    int jade = 0, draws = 0;
    for (const Frame& f : lucky.afterSettlement({true, "alice"}))
        if (isType(f, MsgType::Notice) && wire::DecodeServerNotice(f).subtype == 7) {
            ++draws;
            jade += wire::DecodeServerNotice(f).text.split(';')[3].toInt() > 0;
        }
    EXPECT_EQ(draws, 30);
    EXPECT_GT(jade, 0);
    EXPECT_LT(jade, 30);
}

TEST_F(Cigarettes, OtherFramesAreNotItsOwn)
{
    // A zeroed frame with type byte 2 is not the service's, so `answer` returns an empty optional.
    Frame other{};
    other[3] = 2;
    EXPECT_FALSE(service.answer(other));
}

} // namespace

// The stand-in server's bag (--bag): the list it takes, the whole bag after
// the login and the first item's growth after each hand.
#include "Bag.h"
#include "TableGame.h"

#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tableserver;

namespace {

TEST(TableServerBag, TakesWellFormedListsOnly)
{
    // Spaces after commas are accepted, and counts up to 1000000 are taken.
    const auto bag = Bag::parse(QStringLiteral("3:999999, 9:1000000,77:5"));
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->items.size(), 3u);
    EXPECT_EQ(bag->items[1].id, 9);
    EXPECT_EQ(bag->items[1].count, 1000000);
    // Rejected lists: an empty list, a missing count, a non-numeric id, ids 0 and 65536, a
    // negative count, a count one past INT_MAX, an extra colon and a trailing comma.
    const QStringList bad{"", "3", "3:", "x:1", "0:1", "65536:1", "3:-1", "3:2147483648", "3:1:2", "3:1,"};
    for (const QString& spec : bad)
        EXPECT_FALSE(Bag::parse(spec)) << spec.toStdString();
    QStringList many;
    // 41 items are refused and 40 are taken, so the limit lies at 40.
    for (int i = 1; i <= 41; ++i)
        many << QStringLiteral("%1:1").arg(i);
    EXPECT_FALSE(Bag::parse(many.join(QLatin1Char(','))));
    many.removeLast();
    EXPECT_TRUE(Bag::parse(many.join(QLatin1Char(','))));
}

TEST(TableServerBag, TheWholeBagAfterTheLoginThenTheFirstItemGrows)
{
    Bag bag = *Bag::parse(QStringLiteral("3:10,9:2"));
    const auto whole = torvelle::wire::DecodeBagList(*bag.afterLogin());
    EXPECT_EQ(whole.entries, (std::vector<torvelle::wire::BagEntry>{{3, 10}, {9, 2}}));
    // Each hand adds one to the first item: 10 becomes 11, then 12.
    const Frame first = *bag.afterHand();
    EXPECT_TRUE(isType(first, MsgType::BagChange));
    EXPECT_EQ(torvelle::wire::DecodeBagChange(first).item, (torvelle::wire::BagEntry{3, 11}));
    EXPECT_EQ(torvelle::wire::DecodeBagChange(*bag.afterHand()).item.count, 12);
    // An empty bag gives neither frame.
    EXPECT_FALSE(Bag{}.afterLogin());
    EXPECT_FALSE(Bag{}.afterHand());
}

TEST(TableServerBag, TheLoginReplyIsFollowedByTheBag)
{
    ManualScheduler scheduler;
    std::vector<Frame> sent;
    GameOptions options{.robotDelayMs = 0, .startDelayMs = 0};
    options.bag = *Bag::parse(QStringLiteral("3:5"));
    TableGame game{options, scheduler, [&sent](const Frame& f) { sent.push_back(f); }};
    Frame login{};
    login[3] = torvelle::TypeByte(MsgType::Login);
    login[14] = 1;
    std::memcpy(&login[16], "alice", 5);
    game.onClientFrame(login);
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(isType(sent.front(), MsgType::Login));
    // The login reply comes first, and exactly one bag list follows somewhere in what was sent.
    const auto bags = std::count_if(sent.begin(), sent.end(), [](const Frame& f) { return isType(f, MsgType::BagList); });
    EXPECT_EQ(bags, 1);
}

} // namespace

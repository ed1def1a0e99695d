// The stand-in server's rules: the wall, win detection, the robot, scoring.
#include "ClaimOffers.h"
#include "HandRules.h"
#include "Robot.h"
#include "Scoring.h"
#include "Wall.h"

#include "wire/MessageType.h"

#include <gtest/gtest.h>

using namespace tableserver;

namespace {

// Reads whitespace-separated hex tile codes; for example, "21 15" gives 0x21 and 0x15. std::stoul
// throws on a token that is not hex, which fails the test.
Tiles parseTiles(const std::string& text)
{
    Tiles out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok)
        out.push_back(static_cast<Tile>(std::stoul(tok, nullptr, 16)));
    return out;
}

} // namespace

TEST(TableServerWall, HoldsFourOfEachOfTheTwentyOneKinds)
{
    // 21 kinds with four copies each makes the 84 tiles.
    const Tiles all = fullTileSet();
    ASSERT_EQ(all.size(), 84u);
    ASSERT_EQ(tileKinds().size(), 21u);
    for (Tile t : tileKinds())
        EXPECT_EQ(countOf(all, t), 4) << int(t);
    EXPECT_EQ(countOf(all, 0x15), 4);  // 红中
    EXPECT_EQ(countOf(all, 0x17), 4);  // 白板
    EXPECT_EQ(countOf(all, 0x41), 0);  // no 万
    EXPECT_EQ(countOf(all, 0x11), 0);  // no winds
}

TEST(TableServerWall, ShuffleIsAPermutationFixedBySeed)
{
    std::mt19937_64 a(42), b(42), c(43);
    // Equal seeds must give equal orders and a different seed a different order. The result must
    // neither lose nor gain tiles, and must not stay in the unshuffled order.
    const Wall wa = Wall::shuffled(a), wb = Wall::shuffled(b), wc = Wall::shuffled(c);
    EXPECT_TRUE(isCompleteSet(wa.tiles()));
    EXPECT_EQ(wa.tiles(), wb.tiles());
    EXPECT_NE(wa.tiles(), wc.tiles());
    EXPECT_NE(wa.tiles(), fullTileSet());
}

TEST(TableServerWall, FrontAndBackDrawsMeetAndThenStop)
{
    Wall w(fullTileSet());
    // On the unshuffled set the front draw takes the first tile, 0x21, and the back draw the last,
    // 0x17. Each end counts its own draws.
    EXPECT_EQ(w.drawFront(), 0x21);
    EXPECT_EQ(w.drawBack(), 0x17);
    EXPECT_EQ(w.frontTaken(), 1);
    EXPECT_EQ(w.backTaken(), 1);
    while (!w.empty())
        w.drawFront();
    EXPECT_EQ(w.remaining(), 0);
    // Once the two ends meet, every draw returns 0, the no-tile value.
    EXPECT_EQ(w.drawFront(), 0);
    EXPECT_EQ(w.drawBack(), 0);
}

TEST(TableServerWall, AReserveEndsTheWallWithThatManyTilesLeft)
{
    Wall w(fullTileSet());
    // A reserve of 30 makes the wall report empty after 84 - 30 = 54 draws, while remaining still
    // counts the 30 held back.
    w.setReserve(30);
    int draws = 0;
    for (; !w.empty(); ++draws)
        w.drawFront();
    EXPECT_EQ(draws, 84 - 30);
    EXPECT_EQ(w.drawFront(), 0);
    EXPECT_EQ(w.drawBack(), 0);
    EXPECT_EQ(w.remaining(), 30);
}

TEST(TableServerWall, ParsesAFixedWallAndRefusesAnIncompleteOne)
{
    std::string text;
    for (Tile t : fullTileSet())
        text += "0x" + std::to_string(t / 16) + std::string(1, "0123456789abcdef"[t % 16]) + ", ";
    auto wall = Wall::parse(text);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->tiles(), fullTileSet());

    std::string error;
    // Cutting seven characters removes the final six-character entry and the space before it,
    // leaving 83 tiles. The error must name the 84 required.
    EXPECT_FALSE(Wall::parse(text.substr(0, text.size() - 7), &error));  // 83 tiles
    EXPECT_NE(error.find("84"), std::string::npos);
    EXPECT_FALSE(Wall::parse(text + " 41", &error));  // 万 is not in this set
    EXPECT_FALSE(Wall::parse("zz", &error));
}

TEST(TableServerRules, WinDetectionOnATableOfHands)
{
    struct Case { const char* hand; bool win; bool sevenPairs; };
    // Winning shapes appear here at 14, 5 and 2 tiles, while 13 tiles never win. A four of a kind
    // counts as two of the seven pairs.
    const Case cases[] = {
        {"21 22 23 24 25 26 27 28 29 81 81 81 15 15", true, false},   // runs, triplet, pair
        {"21 21 21 22 23 24 25 26 27 28 29 29 29 25", true, false},   // 九莲-like shape
        {"21 21 23 23 25 25 27 27 81 81 15 15 17 17", true, true},    // 七对
        {"21 21 21 21 23 23 25 25 81 81 15 15 17 17", true, true},    // 龙七对
        {"81 81", true, false},                                       // pair after four melds
        {"15 15 15 16 16", true, false},
        {"21 22 24 25 27 28 81 83 85 87 15 16 17 17", false, false},  // scattered
        {"21 21 23 23 25 25 27 27 81 81 15 15 17 16", false, false},  // six pairs
        {"28 29 21 81 81", false, false},                             // no wrap-around run
        {"15 16 17 81 81", false, false},                             // honours do not run
        {"21 22 23 24 25 26 27 28 29 81 81 81 15", false, false},     // 13 tiles
    };
    for (const Case& c : cases) {
        const Tiles h = parseTiles(c.hand);
        EXPECT_EQ(isWinningHand(h), c.win) << c.hand;
        EXPECT_EQ(isSevenPairs(h), c.sevenPairs) << c.hand;
    }
}

TEST(TableServerRules, WaitingTilesAndDeclarableDiscards)
{
    // After three runs, 0x81 turns 81 81 82 83 into the pair 81 81 plus the run 81 82 83, and 0x84
    // gives the run 82 83 84 with 81 81 as the pair. The expected lists are ascending.
    EXPECT_EQ(waitingTiles(parseTiles("21 22 23 24 25 26 27 28 29 81 81 82 83")),
              (Tiles{0x81, 0x84}));
    EXPECT_EQ(waitingTiles(parseTiles("21 21 23 23 25 25 27 27 81 81 15 15 17")), (Tiles{0x17}));
    EXPECT_TRUE(waitingTiles(parseTiles("21 24 27 81 84 87 15 16 17 22 25 28 82")).empty());
    // Throwing 0x17 leaves the 13-tile wait above. Throwing one 0x81 leaves 81 82 83 as a run,
    // with 0x17 waiting for its pair.
    EXPECT_EQ(discardsThatWait(parseTiles("21 22 23 24 25 26 27 28 29 81 81 82 83 17")),
              (Tiles{0x17, 0x81}));
    EXPECT_EQ(concealedKongTiles(parseTiles("21 21 21 21 25")), (Tiles{0x21}));
    const Melds pong{Meld{MeldKind::Pong, 0x25, 1}};
    // Holding the fourth 0x25 beside a pong of 0x25 makes an added kong possible.
    EXPECT_EQ(addedKongTiles(parseTiles("21 25 26"), pong), (Tiles{0x25}));
}

TEST(TableServerRobot, ThrowsIsolatedTilesAndKeepsPairsAndRuns)
{
    // Each expected discard has no pair, triplet or same-suit neighbour in its hand. 0x17 and 0x16
    // are honours, which cannot run, and 0x89 has no 87 or 88 beside it.
    EXPECT_EQ(robotDiscard(parseTiles("21 22 23 85 85 17 27 28 81 81 81 15 15 29")), 0x17);
    EXPECT_EQ(robotDiscard(parseTiles("21 22 23 85 85 16 17 27 28 81 81 81 29 24")), 0x16);
    EXPECT_EQ(robotDiscard(parseTiles("21 22 23 85 85 86 27 28 81 81 81 15 15 89")), 0x89);
}

TEST(TableServerScoring, PatternsOfWinningHands)
{
    EXPECT_EQ(winPatterns(parseTiles("21 22 23 24 25 26 27 28 29 81 81 81 15 15"), {}), kPatPiHu);
    EXPECT_EQ(winPatterns(parseTiles("21 21 21 85 85 85 15 15"),
                          {Meld{MeldKind::Pong, 0x83, 1}, Meld{MeldKind::DirectKong, 0x17, 2}}),
              kPatPengPengHu);
    EXPECT_EQ(winPatterns(parseTiles("21 21 23 23 25 25 27 27 81 81 15 15 17 17"), {}), kPatQiDui);
    EXPECT_EQ(winPatterns(parseTiles("21 21 21 21 23 23 25 25 27 27 28 28 29 29"), {}),
              kPatLongQiDui | kPatQingYiSe);
    EXPECT_EQ(winPatterns(parseTiles("21 22 23 24 25 26 27 28 29 29 29"),
                          {Meld{MeldKind::Pong, 0x25, 1}}),
              kPatPiHu | kPatQingYiSe);
    EXPECT_EQ(patternFan(kPatLongQiDui | kPatQingYiSe), 32);
}

TEST(TableServerScoring, SelfDrawnWinIsPaidByBothOthers)
{
    // With no discarder set, the win counts as self-drawn. The winner takes 10 from each of the
    // two other seats, 20 in all.
    FinishedHand h;
    h.winner = 1;
    h.banker = 0;
    h.winTile = 0x15;
    h.concealed[1] = parseTiles("21 22 23 24 25 26 27 28 29 81 81 81 15 15");
    const Settlement s = settle(h);
    EXPECT_EQ(s.seats[1].huAmount, 20);
    EXPECT_EQ(s.seats[0].huAmount, -10);
    EXPECT_EQ(s.seats[2].huAmount, -10);
    EXPECT_TRUE(s.seats[1].won && s.seats[1].selfDrawn && s.seats[0].banker);
    EXPECT_EQ(s.seats[1].huPaiKind, kPatPiHu);
    EXPECT_FALSE(s.seats[0].discardedWinner || s.seats[2].discardedWinner);
}

TEST(TableServerScoring, DiscardWinWithKongsAndDoublings)
{
    FinishedHand h;
    h.winner = 2;
    h.discarder = 0;
    h.banker = 2;
    h.discardAfterKong = true;
    h.declared[2] = true;
    h.concealed[2] = parseTiles("81 81 83 83 85 85 87 87 88 88 89 89 84 84");  // 清一色七对
    h.melds[0] = {Meld{MeldKind::DirectKong, 0x25, 1}};
    h.melds[1] = {Meld{MeldKind::ConcealedKong, 0x17, -1}, Meld{MeldKind::AddedKong, 0x16, -1}};
    const Settlement s = settle(h);
    // 七对 4 × 清一色 4 × 杠上炮 2 × 亮倒 2 = 64 fan, paid by the discarder alone.
    EXPECT_EQ(s.seats[2].huAmount, 640);
    EXPECT_EQ(s.seats[0].huAmount, -640);
    EXPECT_EQ(s.seats[1].huAmount, 0);
    EXPECT_TRUE(s.seats[0].discardedWinner);
    // Kongs: seat 0's direct kong paid by seat 1 (2B); seat 1's concealed kong 2B from each,
    // added kong B from each.
    EXPECT_EQ(s.seats[0].kongAmount, 20 - 20 - 10);
    // Seat 1 pays 20 for seat 0's direct kong, takes 20 from each of two seats for its concealed
    // kong, and takes 10 from each for its added kong.
    EXPECT_EQ(s.seats[1].kongAmount, -20 + 40 + 20);
    EXPECT_EQ(s.seats[2].kongAmount, -20 - 10);
    ASSERT_EQ(s.seats[0].kongs.size(), 1u);
    EXPECT_EQ(s.seats[0].kongs[0].kind, 1);
    // payerBit holds the payer as a bit: seat 1 is 1 << 1 = 2.
    EXPECT_EQ(s.seats[0].kongs[0].payerBit, 2);
    ASSERT_EQ(s.seats[1].kongs.size(), 2u);
    EXPECT_EQ(s.seats[1].kongs[0].kind, 3);
    EXPECT_EQ(s.seats[1].kongs[1].kind, 2);
    // All three seats' amounts must cancel out. Here hu gives 640 - 640 + 0 and kongs give -10 +
    // 40 - 30.
    std::int64_t sum = 0;
    for (const auto& seat : s.seats)
        sum += seat.handAmount();
    EXPECT_EQ(sum, 0);
}

TEST(TableServerScoring, DrawnHandPaysOnlyTheKongs)
{
    FinishedHand h;
    h.winner = -1;
    h.melds[2] = {Meld{MeldKind::ConcealedKong, 0x85, -1}};
    const Settlement s = settle(h);
    for (const auto& seat : s.seats) {
        EXPECT_FALSE(seat.handHasWinner);
        EXPECT_FALSE(seat.won);
        EXPECT_EQ(seat.huAmount, 0);
    }
    // A drawn hand pays no win, but seat 2's concealed kong still takes 20 from each of the other
    // two seats.
    EXPECT_EQ(s.seats[2].handAmount(), 40);
    EXPECT_EQ(s.seats[0].handAmount(), -20);
}

TEST(TableServerOffers, KongCandidatesOfAPrompt)
{
    const Tiles hand{0x21, 0x21, 0x21, 0x21, 0x85, 0x87, 0x87, 0x87, 0x87};
    const Melds melds{{MeldKind::Pong, 0x85}};
    // With both flags, the added kong on the pong of 0x85 is offered, plus concealed kongs for
    // both four-of-a-kinds in ascending order. A flag that names no kong offers nothing.
    const auto both = kongOffer(hand, melds, torvelle::action::ConcealedKong | torvelle::action::AddedKong);
    EXPECT_EQ(both.added, 0x85);
    EXPECT_EQ(both.concealed, (std::vector<std::uint8_t>{0x21, 0x87}));
    const auto concealedOnly = kongOffer(hand, melds, torvelle::action::ConcealedKong);
    EXPECT_EQ(concealedOnly.added, 0);
    EXPECT_EQ(kongOffer(hand, melds, torvelle::action::Pong), torvelle::wire::KongOffer{});
}

TEST(TableServerOffers, ChowNeedsTwoTilesOfARunInTheDiscardsSuit)
{
    struct Case { Tiles hand; Tile discard; bool chow; };
    // The discard must complete a run with two held tiles of its own suit, as lowest, middle or
    // highest tile. Runs do not wrap from 9 to 1, and honours never chow.
    const Case cases[] = {
        {{0x23, 0x24}, 0x25, true},   // below
        {{0x24, 0x26}, 0x25, true},   // around
        {{0x26, 0x27}, 0x25, true},   // above
        {{0x24, 0x27}, 0x25, false},
        {{0x44, 0x46}, 0x25, false},  // another suit
        {{0x28, 0x29}, 0x21, false},  // no wrap past the ends
        {{0x12, 0x13}, 0x11, false},  // honours never
    };
    for (const Case& k : cases)
        EXPECT_EQ(canChow(k.hand, k.discard), k.chow) << tileName(k.discard) << " with " << k.hand.size();
}

TEST(TableServerOffers, DiscardPlanThrowsHeldTilesInOrderThenStops)
{
    DiscardPlan plan;
    plan.set(1, {0x25, 0x33, 0x47});
    const Tiles hand{0x25, 0x47};
    // take uses plan entries in order, and the hand is not changed. An entry that is not held
    // yields 0 but is still used up, so the next call moves on to 0x47.
    EXPECT_EQ(plan.take(1, hand), 0x25);
    EXPECT_EQ(plan.take(1, hand), 0);      // 0x33 is not held: the robot chooses
    EXPECT_EQ(plan.take(1, hand), 0x47);
    EXPECT_EQ(plan.take(1, hand), 0);      // used up
    EXPECT_EQ(plan.take(2, hand), 0);      // no plan for the other robot
}

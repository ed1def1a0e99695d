// The stand-in server's table driven by frames, as the client drives it.
#include "Robot.h"
#include "TableGame.h"
#include "TableServer.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>

using namespace tableserver;

namespace {

// The wire type byte of a message type, used to build frames by hand and to compare them.
int T(MsgType t) { return torvelle::TypeByte(t); }

Frame loginFrame(const char* account, MsgType type = MsgType::Login)
{
    // A bare login: type at byte 3, byte 14 set, the account at 16 and a fixed password at 32. It
    // carries no token, since the server hands one out in its reply.
    Frame f{};
    f[3] = static_cast<std::uint8_t>(T(type));
    f[14] = 1;
    std::memcpy(&f[16], account, std::strlen(account));
    std::memcpy(&f[32], "pw", 2);
    return f;
}

std::string names(const Tiles& tiles)
{
    // Joins tile names with commas, so a failing hand comparison prints readably.
    std::string s;
    for (Tile t : tiles)
        s += (s.empty() ? "" : ",") + tileName(t);
    return s;
}

// The concealed tiles a snapshot frame names, sorted.
Tiles snapshotConcealed(const Frame& f)
{
    // Scans 24 pairs from byte 16 and keeps the tiles whose tag nibble is 1 (concealed). Sorting
    // lets the result be compared with a sorted hand.
    Tiles tiles;
    for (int i = 0; i < 24; ++i)
        if ((f[16 + 2 * i] >> 4) == 1)
            tiles.push_back(f[17 + 2 * i]);
    sortTiles(tiles);
    return tiles;
}

struct Table : ::testing::Test {
    // Scheduled steps run only when a test calls runOne or runAll, so the robots and timers
    // advance one step at a time. `sent` keeps every outgoing frame in order.
    ManualScheduler scheduler;
    std::vector<Frame> sent;
    TableGame game;

    explicit Table(GameOptions options = GameOptions{7, 0, 0, 8, 10})
        : game{options, scheduler, [this](const Frame& f) { sent.push_back(f); }}
    {
    }

    Frame clientFrame(MsgType type, std::array<int, 4> w, int option = -1) const
    {
        // With no option given, the frame answers the newest prompt to the client, copying its b4,
        // so it matches whatever prompt is open. The seat is 1, the client's mask, and the session
        // token is attached.
        const int opt = option >= 0 ? option : lastOwnPrompt() ? lastOwnPrompt()->b4() : 0;
        torvelle::MsgHead h{.type = static_cast<std::int16_t>(T(type)), .seat = 1, .b4 = static_cast<std::uint8_t>(opt)};
        for (int i = 0; i < 4; ++i)
            h.setWord(i, static_cast<std::int16_t>(w[static_cast<std::size_t>(i)]));
        Frame f = wire::EncodeHead(h);
        f.setToken(game.token());
        return f;
    }
    const Frame* lastOwnPrompt() const
    {
        // Searches newest first and keeps only prompts whose low seat nibble is 1, the client.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (isType(*it, MsgType::TurnPrompt) && (it->seat() & 15) == 1)
                return &*it;
        return nullptr;
    }
    // The reconnect frame of the client's session.
    Frame reconnectFrame() const
    {
        // The reconnect id is written little-endian to 268..271, where the server's login decoding
        // reads it.
        Frame f = loginFrame("alice", MsgType::Reconnect);
        f[260] = game.token()[0];
        f[261] = game.token()[1];
        for (int i = 0; i < 4; ++i)
            f[268 + i] = static_cast<std::uint8_t>(game.reconnectId() >> (8 * i));
        return f;
    }
    int count(MsgType type) const
    {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [type](const Frame& f) { return isType(f, type); }));
    }
    // Plays the client's seat like the automatic play: win when offered, else
    // pass and throw a tile. Returns when the hand is over.
    void playHand()
    {
        // The 2000-step cap stops a stuck hand. A pending scheduled step always runs first, and
        // the client acts only when nothing is left to run, so it answers the latest prompt.
        for (int step = 0; step < 2000 && game.phase() != Phase::HandOver; ++step) {
            if (scheduler.runOne())
                continue;
            const Frame* p = lastOwnPrompt();
            ASSERT_NE(p, nullptr);
            if (p->word(0) & action::Win) {
                game.onClientFrame(clientFrame(MsgType::Claim, {action::Win, 0, 0, 0}));
            } else if (game.phase() == Phase::AwaitClaims) {
                game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
            } else {
                const Tile t = robotDiscard(game.seat(0).concealed);
                // The 0x4000 flag marks the tile as a discard, as the server expects.
                game.onClientFrame(clientFrame(MsgType::Discard, {0, 0, 0, 0x4000 | t}));
            }
        }
    }
};

} // namespace

TEST_F(Table, LoginIsAnsweredWithTokenAndSeating)
{
    // The reply carries w3 = 1 and the session token, which must not be all zero. Nine seating
    // frames of user info (20) and seat (3) types follow in the listed order. Frames 5 and 6 name
    // the two robots.
    game.onClientFrame(loginFrame("alice"));
    ASSERT_GE(sent.size(), 10u);
    EXPECT_EQ(sent[0].type(), T(MsgType::Login));
    EXPECT_EQ(sent[0].word(3), 1);
    EXPECT_EQ(sent[0].token(), game.token());
    EXPECT_NE(game.token(), (Token{0, 0}));
    const std::vector<int> types{20, 20, 20, 3, 3, 3, 20, 20, 20};
    const std::vector<int> seats{15, 0, 0, 1, 2, 4, 15, 2, 4};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(sent[1 + i].type(), types[i]) << i;
        EXPECT_EQ(sent[1 + i][6], seats[i]) << i;
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[5][16])), "bob");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[6][16])), "carol");
}

TEST_F(Table, DealGivesThirteenThirteenFourteenAndPromptsTheBanker)
{
    Tiles fixed = fullTileSet();
    // An ordered wall makes the deal predictable: rounds of four tiles per seat, then single
    // tiles. The client, as banker, takes 14 and the robots 13 each, so 13 + 13 + 14 = 40 tiles
    // leave the 84.
    game.queueWall(Wall(fixed));
    game.onClientFrame(loginFrame("alice"));
    scheduler.runOne();  // the first hand starts
    EXPECT_EQ(count(MsgType::HandStart), 1);
    EXPECT_EQ(count(MsgType::Deal), 9);
    EXPECT_EQ(game.seat(0).concealed.size(), 14u);  // the client is the first banker
    EXPECT_EQ(game.seat(1).concealed.size(), 13u);
    EXPECT_EQ(game.seat(2).concealed.size(), 13u);
    EXPECT_EQ(game.wall().remaining(), 84 - 40);
    // The client's tiles: wall 0-3, 12-15, 24-27, 36 and 39; the robots' stay hidden.
    const Tiles expect{fixed[0], fixed[1], fixed[2], fixed[3], fixed[12], fixed[13], fixed[14],
                       fixed[15], fixed[24], fixed[25], fixed[26], fixed[27], fixed[36], fixed[39]};
    EXPECT_EQ(game.seat(0).concealed, expect);
    // Deal frames for robot seats must show no tiles, so the client never sees their hands.
    for (const Frame& f : sent) {
        if (f.type() == T(MsgType::Deal) && (f.seat() & 15) != 1) {
            EXPECT_EQ(f[9] | f[11] | f[13] | f[15], 0);
        }
    }
    ASSERT_NE(lastOwnPrompt(), nullptr);
    EXPECT_EQ(game.phase(), Phase::AwaitTurn);
}

// The ordered wall deals the client three quads: its first prompt offers
// the concealed kong with the three candidates where the client reads them.
TEST_F(Table, PromptCarriesTheKongCandidates)
{
    Tiles fixed = fullTileSet();
    // In the ordered set the client's three four-tile blocks are quads. Byte 11 counts the
    // candidates, and bytes 13..15 give the first tile of each block.
    game.queueWall(Wall(fixed));
    game.onClientFrame(loginFrame("alice"));
    scheduler.runOne();
    const Frame* p = lastOwnPrompt();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->word(0) & action::ConcealedKong);
    EXPECT_EQ((*p)[11], 3);
    EXPECT_EQ((*p)[12], 0);
    EXPECT_EQ((*p)[13], fixed[0]);
    EXPECT_EQ((*p)[14], fixed[12]);
    EXPECT_EQ((*p)[15], fixed[24]);
}

TEST_F(Table, RobotThrowsItsPlannedDiscardFirst)
{
    Tiles fixed = fullTileSet();
    game.queueWall(Wall(fixed));
    const Tile planned = fixed[37];   // the single tile dealt to the robot after the client
    game.planRobotDiscards(1, {planned});
    game.onClientFrame(loginFrame("alice"));
    scheduler.runOne();
    const Tile own = fixed[0];   // nobody can claim it
    // The client passes its opening prompt and throws its first tile. The loop then runs steps and
    // passes any claim until seat mask 2 discards.
    game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
    game.onClientFrame(clientFrame(MsgType::Discard, {0, 0, 0, 0x4000 | own}));
    auto robotDiscarded = [this] {
        return std::find_if(sent.rbegin(), sent.rend(), [](const Frame& f) {
            return isType(f, MsgType::Discard) && (f.seat() & 15) == 2;
        });
    };
    for (int i = 0; i < 500 && robotDiscarded() == sent.rend(); ++i)
        if (!scheduler.runOne() && game.phase() == Phase::AwaitClaims)
            game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
    const auto robotDiscard = robotDiscarded();
    ASSERT_NE(robotDiscard, sent.rend());
    EXPECT_EQ(robotDiscard->word(3) & 0xFF, planned);
}

// A wall dealing the three hands (thirteen tiles each, the client's
// fourteenth is the banker's draw) and then the given draws; the rest of the
// set follows in order.
static Wall dealtWall(const std::array<Tiles, 3>& hands, Tile clientDraw, const Tiles& draws)
{
    Tiles rest = fullTileSet();
    // Each tile placed is removed from the full set, so the rest stays a valid remainder. Asking
    // for a tile beyond its copies fails the test.
    auto take = [&rest](Tile t) {
        EXPECT_TRUE(removeTiles(rest, t, 1)) << tileName(t);
        return t;
    };
    Tiles wall;
    // Lays tiles in the order the deal takes them: three rounds of four per hand, each hand's
    // thirteenth, the client's draw, then the later draws.
    for (int round = 0; round < 3; ++round)
        for (const Tiles& hand : hands)
            for (int i = 0; i < 4; ++i)
                wall.push_back(take(hand[static_cast<std::size_t>(4 * round + i)]));
    for (const Tiles& hand : hands)
        wall.push_back(take(hand[12]));
    wall.push_back(take(clientDraw));
    for (Tile t : draws)
        wall.push_back(take(t));
    wall.insert(wall.end(), rest.begin(), rest.end());
    return Wall(wall);
}

// The client may chow the second robot's discard while the first robot wins
// on it. The client keeps only the latest prompt open, so its own must come
// after the robot's; its pass then lets the robot win.
TEST_F(Table, ClientPromptComesLastWhenARobotMayWinTheSameDiscard)
{
    const std::array<Tiles, 3> hands{
        Tiles{0x15, 0x16, 0x22, 0x24, 0x26, 0x28, 0x82, 0x84, 0x86, 0x88, 0x23, 0x25, 0x27},
        Tiles{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x81, 0x81, 0x81, 0x85},
        Tiles{0x85, 0x83, 0x87, 0x89, 0x21, 0x82, 0x16, 0x22, 0x24, 0x26, 0x28, 0x84, 0x86}};
    // The second robot discards 0x85. The client can chow it with 0x84 and 0x86, while the first
    // robot's 0x21..0x29 run and 0x81 triplet need 0x85 as their pair.
    game.queueWall(dealtWall(hands, 0x29, {0x17, 0x17}));
    game.planRobotDiscards(1, {0x17});
    game.planRobotDiscards(2, {0x85});
    game.onClientFrame(loginFrame("alice"));
    scheduler.runOne();
    game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
    game.onClientFrame(clientFrame(MsgType::Discard, {0, 0, 0, 0x4000 | 0x15}));
    // Runs until the claims phase has an empty scheduler, so that every prompt for the discard has
    // been sent.
    for (int i = 0; i < 100 && !(game.phase() == Phase::AwaitClaims && scheduler.pending() == 0); ++i)
        scheduler.runOne();
    ASSERT_EQ(game.phase(), Phase::AwaitClaims);
    ASSERT_TRUE(isType(sent.back(), MsgType::TurnPrompt));
    EXPECT_EQ(sent.back().seat(), 1);
    EXPECT_EQ(sent.back().word(0), action::Chow | action::Pass);
    const Frame& robotPrompt = sent[sent.size() - 2];
    ASSERT_TRUE(isType(robotPrompt, MsgType::TurnPrompt));
    EXPECT_EQ(robotPrompt.seat(), 2);
    EXPECT_TRUE(robotPrompt.word(0) & action::Win);
    game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
    for (int i = 0; i < 100 && game.phase() != Phase::HandOver; ++i)
        scheduler.runOne();
    EXPECT_EQ(game.rejectedFrames(), 0);
    EXPECT_EQ(game.phase(), Phase::HandOver);
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const Frame& f) {
        return isType(f, MsgType::Claim) && f.seat() == 2 && f.word(0) == action::Win;
    }));
}

TEST_F(Table, WholeHandsEndInSettlementAndTheNextHandFollowsTheContinue)
{
    game.onClientFrame(loginFrame("alice"));
    // Each hand must send three settlement, seat result and show-hands frames. The hand amounts
    // must sum to zero, so no money is made or lost. The robots continue first, and the next hand
    // starts only after the client's TableStatus with w3 = 1.
    for (int hand = 1; hand <= 3; ++hand) {
        playHand();
        ASSERT_EQ(game.phase(), Phase::HandOver) << hand;
        EXPECT_EQ(count(MsgType::Settlement), 3 * hand);
        EXPECT_EQ(count(MsgType::SeatResult), 3 * hand);
        EXPECT_EQ(count(MsgType::ShowHands), 3 * hand);
        std::int64_t sum = 0;
        for (const auto& s : game.lastSettlement().seats)
            sum += s.handAmount();
        EXPECT_EQ(sum, 0);
        scheduler.runAll();  // the robots continue, the client has not yet
        EXPECT_EQ(game.phase(), Phase::HandOver);
        game.onClientFrame(clientFrame(MsgType::TableStatus, {0, 0, 0, 1}));
        scheduler.runOne();
        EXPECT_EQ(game.handsStarted(), hand + 1);
    }
    EXPECT_GT(count(MsgType::Discard), 10);
    EXPECT_EQ(game.rejectedFrames(), 0);
}

TEST_F(Table, QueuedWallsServeOneHandEachAndTheLastEveryHandAfter)
{
    // The second wall is the first reversed, so the two can be told apart. The third hand must
    // reuse the second wall, the last one queued.
    Tiles first = fullTileSet();
    Tiles second = first;
    std::reverse(second.begin(), second.end());
    game.queueWall(Wall(first));
    game.queueWall(Wall(second));
    game.onClientFrame(loginFrame("alice"));
    for (int hand = 1; hand <= 3; ++hand) {
        if (hand > 1) {
            playHand();
            scheduler.runAll();
            game.onClientFrame(clientFrame(MsgType::TableStatus, {0, 0, 0, 1}));
        }
        scheduler.runOne();
        ASSERT_EQ(game.handsStarted(), hand);
        EXPECT_EQ(game.wall().tiles(), hand == 1 ? first : second) << hand;
    }
}

TEST_F(Table, BadFramesAreIgnored)
{
    game.onClientFrame(loginFrame("alice"));
    scheduler.runOne();
    const Tiles before = game.seat(0).concealed;
    const Tile held = before.front();
    // The first tile id from 0x21 up that the client does not hold.
    Tile notHeld = 0x21;
    while (countOf(before, notHeld))
        ++notHeld;
    const int option = lastOwnPrompt()->b4();
    Frame wrongToken = clientFrame(MsgType::Discard, {0, 0, 0, held});
    wrongToken[260] ^= 0xFF;
    Frame wrongSeat = clientFrame(MsgType::Discard, {0, 0, 0, held});
    wrongSeat[6] = 2;
    // Byte 16 flags a shown hand, and byte 17 sets its hidden-triplet count to 9.
    Frame tooManyTriplets = clientFrame(MsgType::Claim, {0, 0, 0, 0});
    tooManyTriplets[16] = 1;  // a shown hand with more hidden triplets than a hand holds
    tooManyTriplets[17] = 9;
    const Frame bad[] = {wrongToken, wrongSeat, clientFrame(MsgType::Discard, {0, 0, 0, notHeld}),
                         clientFrame(MsgType::Discard, {0, 0, 0, held}, option + 1),
                         clientFrame(MsgType::Claim, {action::Pong, held, held, held}),
                         clientFrame(MsgType::Claim, {action::Win, 0, 0, 0}),
                         clientFrame(MsgType::TableStatus, {0, 0, 0, 1}), tooManyTriplets};
    int rejected = 0;
    // Each bad frame must raise the count by exactly one and leave the hand and phase as they
    // were. A heartbeat is not counted, and a valid discard still works afterwards.
    for (const Frame& f : bad) {
        game.onClientFrame(f);
        EXPECT_EQ(game.rejectedFrames(), ++rejected);
        EXPECT_EQ(game.seat(0).concealed, before);
        EXPECT_EQ(game.phase(), Phase::AwaitTurn);
    }
    game.onClientFrame(clientFrame(MsgType::Heartbeat, {0, 0, 0, 0}));
    EXPECT_EQ(game.rejectedFrames(), rejected);
    game.onClientFrame(clientFrame(MsgType::Discard, {0, 0, 0, 0x4000 | held}));
    EXPECT_EQ(game.seat(0).concealed.size(), 13u);
}

TEST_F(Table, ThousandsOfRandomFramesDoNoHarm)
{
    game.onClientFrame(loginFrame("alice"));
    // The fixed seed makes the random frames repeatable. Odd frames copy the client's head, seat
    // and token so that they pass the session checks and reach the table's rules.
    std::mt19937 rng(99);
    const int types[] = {1, 2, 3, 7, 16, 18, 19, 24, 28, 29, 40, 255};
    for (int i = 0; i < 5000; ++i) {
        Frame f{};
        for (auto& b : f.bytes)
            b = static_cast<std::uint8_t>(rng());
        if (i % 2) {  // half of them look like the client's own frames
            f[2] = 0;
            f[3] = static_cast<std::uint8_t>(types[rng() % std::size(types)]);
            f[6] = 1;
            f[260] = game.token()[0];
            f[261] = game.token()[1];
        }
        if (f[3] == T(MsgType::Login) || f[3] == T(MsgType::Reconnect))
            f[3] = T(MsgType::Chat);  // keep the session, so that the frames reach the table
        game.onClientFrame(f);
        // Whatever arrives, no seat may hold more than 14 tiles.
        scheduler.runOne();
        for (int s = 0; s < 3; ++s)
            ASSERT_LE(game.seat(s).concealed.size(), 14u);
    }
    EXPECT_GT(game.rejectedFrames(), 2000);
}

TEST_F(Table, ReconnectGetsTheReplyAndThreeSnapshots)
{
    game.onClientFrame(loginFrame("alice"));
    // After a cut, the reconnect gets a reply with byte 15 set and one snapshot per seat (masks 1,
    // 2, 4). Each snapshot shows 40 tiles taken from the front, the client's shows 14 concealed,
    // and the open prompt is sent again.
    scheduler.runOne();
    game.onClientDisconnected();
    sent.clear();
    Frame again = reconnectFrame();
    game.onClientFrame(again);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].type(), T(MsgType::ReconnectReply));
    EXPECT_EQ(sent[0][15], 1);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(sent[1 + s].type(), T(MsgType::Snapshot));
        EXPECT_EQ(sent[1 + s][6], 1 << s);
        EXPECT_EQ(sent[1 + s][11], 40);  // tiles taken from the front
    }
    EXPECT_EQ(snapshotConcealed(sent[1]).size(), 14u);
    EXPECT_EQ(sent[4].type(), T(MsgType::TurnPrompt));  // the open prompt again

    sent.clear();
    // Flipping one bit of the id gets a single reply with byte 15 at 0.
    again[268] ^= 1;  // a wrong id is refused
    game.onClientFrame(again);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][15], 0);
}

// The link breaks right after the client's discard: the table waits for the
// client, the snapshot shows the hand as it stood then, and when play goes on
// the client's next discard is asked for after a draw that it is sent.
TEST_F(Table, SnapshotAfterAnOwnDiscardHoldsTheHandAsItStoodAtTheCut)
{
    game.onClientFrame(loginFrame("alice"));
    // The client's first discard leaves it with 13 tiles. The wall count then shows whether the
    // robots played on while it was away.
    scheduler.runOne();  // the client is the first banker
    const Tile thrown = robotDiscard(game.seat(0).concealed);
    game.onClientFrame(clientFrame(MsgType::Discard, {0, 0, 0, 0x4000 | thrown}));
    ASSERT_EQ(game.rejectedFrames(), 0);
    Tiles atCut = game.seat(0).concealed;
    sortTiles(atCut);
    ASSERT_EQ(atCut.size(), 13u);
    const int wallAtCut = game.wall().remaining();

    game.onClientDisconnected();
    scheduler.runAll();
    EXPECT_EQ(game.wall().remaining(), wallAtCut) << "the table went on without the client";
    sent.clear();
    game.onClientFrame(reconnectFrame());
    ASSERT_EQ(count(MsgType::Snapshot), 3);
    ASSERT_TRUE(isType(sent[1], MsgType::Snapshot));
    EXPECT_EQ(names(snapshotConcealed(sent[1])), names(atCut));
    EXPECT_EQ(sent[1][7], 1);  // the discard lies in the river
    EXPECT_EQ(lastOwnPrompt(), nullptr) << "no prompt is open for the client";

    // Plays on, passing claims, until the client has drawn again. The draw sent to it must carry
    // the tile it actually holds as its last draw.
    for (int step = 0; step < 100 && game.seat(0).concealed.size() == 13u; ++step) {
        if (!scheduler.runOne() && game.phase() == Phase::AwaitClaims)
            game.onClientFrame(clientFrame(MsgType::Claim, {action::Pass, 0, 0, 0}));
    }
    ASSERT_EQ(game.seat(0).concealed.size(), 14u);
    const auto draw = std::find_if(sent.begin(), sent.end(),
                                   [](const Frame& f) { return isType(f, MsgType::Draw) && f.seat() == 1; });
    ASSERT_NE(draw, sent.end());
    EXPECT_EQ((*draw)[15], game.seat(0).lastDraw);
    EXPECT_TRUE(isType(sent.back(), MsgType::TurnPrompt));
    EXPECT_EQ(sent.back().seat(), 1);
    EXPECT_EQ(game.rejectedFrames(), 0);
}

TEST_F(Table, StandUpAnnouncesTheDeparture)
{
    game.onClientFrame(loginFrame("alice"));
    bool left = false;
    game.onClientLeft = [&] { left = true; };
    // A type-16 frame with no token, as DecodeContinue reads a stand-up. It fires onClientLeft,
    // sends a departure naming the account and leaves the table without a client.
    Frame standUp{};
    standUp[3] = 16;
    standUp[6] = 1;
    game.onClientFrame(standUp);
    EXPECT_TRUE(left);
    EXPECT_EQ(sent.back().type(), T(MsgType::Departure));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent.back()[16])), "alice");
    EXPECT_EQ(game.phase(), Phase::NoClient);
}

TEST(TableServerLoopback, LoginOverTcpGetsReplyAndSeating)
{
    ManualScheduler scheduler;
    TableServer server(GameOptions{}, scheduler);
    // Port 0 lets the server pick a free port. The loop ends once the reply and the nine seating
    // frames, ten frames in all, have arrived, or when the guard fires.
    ASSERT_TRUE(server.listen(0));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QByteArray received;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] {
        const Frame f = loginFrame("alice");
        socket.write(reinterpret_cast<const char*>(f.data()), kFrameSize);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        received += socket.readAll();
        if (received.size() >= 10 * kFrameSize)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a guard, not a pause
    loop.exec();
    ASSERT_EQ(received.size(), 10 * kFrameSize);
    auto byte = [&](int frame, int offset) { return std::uint8_t(received[frame * kFrameSize + offset]); };
    // These match the in-process login test: frame 4 is a seat frame, frame 6 is for seat mask 4,
    // and frame 9 is user info.
    EXPECT_EQ(byte(0, 3), 18);
    EXPECT_EQ(byte(0, 15), 1);
    EXPECT_EQ(byte(4, 3), 3);
    EXPECT_EQ(byte(6, 6), 4);
    EXPECT_EQ(byte(9, 3), 20);
}

// A login on a second link cuts the first one; the frames after the login,
// in the same write and split over the next, are each handled once.
TEST(TableServerLoopback, LoginOnANewLinkCutsTheOldOneAndKeepsTheFramesAfterIt)
{
    ManualScheduler scheduler;
    TableServer server(GameOptions{}, scheduler);
    ASSERT_TRUE(server.listen(0));
    QTcpSocket first, second;
    QEventLoop loop;
    const auto waitFor = [&](const std::function<bool()>& done) {
        QTimer guard;  // a guard, not a pause
        guard.setSingleShot(true);
        guard.start(10000);
        while (!done() && guard.isActive())
            loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
        return done();
    };
    const auto bytes = [](const Frame& f) { return QByteArray(reinterpret_cast<const char*>(f.data()), kFrameSize); };
    Frame foreign{};  // a discard without the session's token
    foreign[3] = T(MsgType::Discard);
    foreign[6] = 1;

    first.connectToHost(QHostAddress::LocalHost, server.port());
    second.connectToHost(QHostAddress::LocalHost, server.port());
    // Both links are open before anything is sent, so the login on the second link meets a live
    // first session.
    ASSERT_TRUE(waitFor([&] { return first.state() == QAbstractSocket::ConnectedState
                                     && second.state() == QAbstractSocket::ConnectedState; }));
    first.write(bytes(loginFrame("alice")));
    ASSERT_TRUE(waitFor([&] { return first.bytesAvailable() > 0; }));

    const QByteArray more = bytes(loginFrame("alice")) + bytes(foreign) + bytes(foreign);
    // The write stops 100 bytes short of the third frame. Only the first foreign discard is
    // complete, so exactly one frame is rejected and the first link is cut. The rest of the write
    // completes the third frame. One more foreign frame must bring the count to exactly 3, showing
    // that no buffered frame was handled twice.
    second.write(more.left(3 * kFrameSize - 100));
    ASSERT_TRUE(waitFor([&] { return server.game().rejectedFrames() == 1; }));
    EXPECT_TRUE(waitFor([&] { return first.state() == QAbstractSocket::UnconnectedState; }));
    second.write(more.mid(3 * kFrameSize - 100));
    ASSERT_TRUE(waitFor([&] { return server.game().rejectedFrames() >= 2; }));
    second.write(bytes(foreign));
    ASSERT_TRUE(waitFor([&] { return server.game().rejectedFrames() >= 3; }));
    EXPECT_EQ(server.game().rejectedFrames(), 3);
    EXPECT_TRUE(server.game().clientConnected());
    EXPECT_GE(second.bytesAvailable(), 10 * kFrameSize);  // the reply and the seating
}

// A table with props, and a side service that records the hands it is told of.
struct PropsTable : Table {
    PropsTable() : Table(GameOptions{.seed = 7, .robotDelayMs = 0, .startDelayMs = 0, .props = true}) {}
};

TEST_F(PropsTable, RobotsUsePropsAtTimesAndServicesFollowTheSettlement)
{
    std::vector<HandOutcome> told;
    std::vector<std::size_t> toldAt;   // the frames sent before each
    Frame marker{};
    marker[3] = 99;
    // The service records each outcome and how many frames preceded it. Its marker frame, type 99,
    // must appear right after the third settlement of the hand.
    game.addService({.afterLogin = [] { return std::vector<Frame>{}; },
                     .answer = [](const Frame&) { return std::nullopt; },
                     .handEnded = [&](const HandOutcome& hand) {
                         told.push_back(hand);
                         toldAt.push_back(sent.size());
                         return std::vector<Frame>{marker};
                     }});
    game.onClientFrame(loginFrame("alice"));
    for (int hand = 1; hand <= 3; ++hand) {
        playHand();
        ASSERT_EQ(game.phase(), Phase::HandOver) << hand;
        ASSERT_EQ(told.size(), std::size_t(hand));
        EXPECT_EQ(told.back().clientWon, game.lastSettlement().seats[0].won);
        EXPECT_EQ(told.back().clientAccount, QStringLiteral("alice"));
        // Right after the hand's third settlement frame.
        EXPECT_TRUE(isType(sent[toldAt.back() - 1], MsgType::Settlement));
        EXPECT_EQ(sent[toldAt.back()][3], 99);
        EXPECT_EQ(count(MsgType::Settlement), 3 * hand);
        scheduler.runAll();
        game.onClientFrame(clientFrame(MsgType::TableStatus, {0, 0, 0, 1}));
        scheduler.runOne();
    }
    int robotNotices = 0;
    for (const Frame& f : sent)
        if (f.type() == 44) {
            ++robotNotices;
            EXPECT_TRUE(f[17] == 2 || f[17] == 4);   // from a robot
            EXPECT_EQ(f[18], 1);                     // to the player
        }
    EXPECT_GT(robotNotices, 0);
    EXPECT_EQ(game.rejectedFrames(), 0);
}

// A table with the options of the player card, doublings, time-out limit.
struct OptionTable : Table {
    // A second table in the same fixture, with its own options, shares the scheduler and the
    // `sent` log.
    TableGame optioned{GameOptions{.seed = 7, .robotDelayMs = 0, .startDelayMs = 0, .timeoutLimit = 5,
                                   .diceDouble = 1, .wealth = 4},
                       scheduler, [this](const Frame& f) { sent.push_back(f); }};
};

TEST_F(OptionTable, RecordsOptionsAndTheChatRelay)
{
    optioned.onClientFrame(loginFrame("alice"));
    // The time-out limit of 5 lands in w0 of the login reply.
    EXPECT_EQ(sent[0][9], 5);   // the time-out limit
    // Every seat's record carries its place, points, grade and counters.
    std::set<QString> places;
    for (const Frame& f : sent) {
        if (f.type() != T(MsgType::UserInfo)) continue;
        const torvelle::wire::UserRecord r = wire::DecodeUserFrame(f).record;
        places.insert(r.PlaceName);
        EXPECT_GE(r.MemberLevel, 1);
        EXPECT_GT(r.Points, 0);
        EXPECT_GT(r.LoginCount, 0);
        EXPECT_GT(r.WinCount + r.LossCount, 0);
    }
    EXPECT_EQ(places.size(), 3u);
    // Once the hand starts, the dice doubling shows at HandStart byte 18 and the wealth option, 4,
    // at TableStatus byte 16.
    scheduler.runOne();
    for (const Frame& f : sent) {
        if (f.type() == T(MsgType::HandStart)) {
            EXPECT_EQ(f[18], 1);
        }
        if (f.type() == T(MsgType::TableStatus)) {
            EXPECT_EQ(f[16], 4);
        }
    }
    // The client's chat line comes back from its seat.
    torvelle::MsgHead h{.type = static_cast<std::int16_t>(T(MsgType::Chat)), .seat = 1};
    Frame chat = wire::EncodeHead(h);
    chat.setToken(optioned.token());
    chat[16] = 'h';
    chat[17] = 'i';
    sent.clear();
    optioned.onClientFrame(chat);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type(), T(MsgType::Chat));
    EXPECT_EQ(wire::DecodeChatLine(sent[0]).text, "hi");
    EXPECT_EQ(sent[0].seat() & 15, 1);
    EXPECT_EQ(optioned.rejectedFrames(), 0);
}

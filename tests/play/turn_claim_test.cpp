// Turn prompts, discards, claims, the own chow, the triplet search and the
// countdowns of the tick.
#include "play_fixture.h"

#include "play/ClaimOptions.h"
#include "play/Claims.h"
#include "play/Countdowns.h"
#include "play/HandDisplays.h"

namespace torvelle::testing {
namespace {

TEST_F(PlayTest, OwnPromptLightsTheOfferedClaims)
{
    f.Imgwealth.Move(600, 100);
    // An own prompt with b4 9 and first word 0x99 sets PromptOption to 9 and ClaimFlags to 0x99.
    // Body field 100 gives the 15 seconds.
    receive({.type = 6, .seat = Own, .b4 = 9, .w = {0x99}, .body = {{100, 15}}});
    EXPECT_EQ(c.play.PromptOption, 9);
    // Each pair is an operation index and an index into OperationResId. Operations 5, 1, 2 and 4
    // are lit with state 2, and operation 3 stays disabled.
    const std::array<std::pair<int, int>, 4> offered{{{5, 16}, {1, 4}, {2, 7}, {4, 13}}};
    for (auto [k, pic] : offered) {
        EXPECT_TRUE(f.Operation(k).Enabled) << k;
        EXPECT_EQ(f.Operation(k).picture().resourceId, c.view.Ids.OperationResId[std::size_t(pic)].toInt());
        EXPECT_EQ(c.play.OperState[std::size_t(k)], 2);
        EXPECT_TRUE(f.Operation(k).Visible);
    }
    EXPECT_FALSE(f.Operation(3).Enabled);
    EXPECT_EQ(c.play.ClaimFlags, 0x99);
    EXPECT_EQ(c.play.CountDown, 15);
    EXPECT_TRUE(c.play.OwnPrompt);
    // The clock sits 50 left of and 150 below Imgwealth, which was moved to (600, 100). The first
    // colour is 65280, the 0xFF00 green.
    EXPECT_EQ(f.Time_Img.Left, 550);
    EXPECT_EQ(f.Time_Img.Top, 250);
    EXPECT_EQ(f.Number.caption(), "15");
    EXPECT_EQ(f.Number.ForeColor, 65280);
    EXPECT_TRUE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
}

TEST_F(PlayTest, PromptSeconds)
{
    // An own prompt asking for 2 seconds gets 8, while Bob's prompt keeps 2. The clock's Left is 8
    // for Bob and 936 for Carol.
    receive({.type = 6, .seat = Own, .w = {1}, .body = {{100, 2}}});
    EXPECT_EQ(c.play.CountDown, 8);
    receive({.type = 6, .seat = Bob, .w = {1}, .body = {{100, 2}}});
    EXPECT_EQ(c.play.CountDown, 2);
    EXPECT_EQ(f.Time_Img.Left, 8);
    receive({.type = 6, .seat = Carol, .body = {{100, 2}}});
    EXPECT_EQ(f.Time_Img.Left, 936);
    // While LiangPending is set, an own prompt leaves operation 5 hidden.
    t.LiangPending = True;
    receive({.type = 6, .seat = Own, .w = {1}, .body = {{100, 9}}});
    EXPECT_FALSE(f.Operation(5).Visible);
}

TEST_F(PlayTest, KongChoiceTakesItsTilesFromTheLastPrompt)
{
    // Byte 11 the number of concealed-kong tiles, byte 12 the added-kong
    // tile, bytes 13.. the concealed-kong tiles.
    struct Case {
        const char* what;
        std::array<int, 4> words;
        std::vector<int> candidates;   // by hand slot
        int sentAction;           // the claim sent at once; 0 when the choice is offered
    } cases[] = {
        {"one concealed kong", {action::ConcealedKong, 1, 0x0025, 0}, {8}, action::ConcealedKong},
        {"two concealed kongs", {action::ConcealedKong, 2, 0x0021, 0x2500}, {4, 8}, 0},
        {"an added kong", {action::AddedKong, 0, 0x2900, 0}, {12}, action::AddedKong},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        play::ResetGameData(c);
        // The ten tiles fill slots 4 to 13: 0x21 in 4 to 7, 0x25 in 8 to 11, 0x29 in 12 and 0x31
        // in 13. Each candidate is the first slot of its tile, so 0x25 gives 8, both kongs give 4
        // and 8, and the added kong on 0x29 gives 12.
        giveOwnHand({0x21, 0x21, 0x21, 0x21, 0x25, 0x25, 0x25, 0x25, 0x29, 0x31});
        receive({.type = 6, .seat = Own, .b4 = 5, .w = k.words, .body = {{100, 8}}});
        // Bob's discard arrives after the prompt. FindGangOptions must still read the prompt's
        // words.
        receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x13}});   // the prompt stays the last
        play::FindGangOptions(c);
        for (std::size_t i = 0; i < k.candidates.size(); ++i)
            EXPECT_EQ(c.play.GangOptions[i], k.candidates[i]) << i;
        // A 0 ends the candidate list. A single candidate sends the claim at once, while two are
        // offered as a choice and send nothing.
        EXPECT_EQ(c.play.GangOptions[k.candidates.size()], 0);
        const QList<MsgFrame> sent = sentFrames();
        if (k.sentAction == 0) {
            EXPECT_TRUE(sent.isEmpty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].type(), 7);
        EXPECT_EQ(sent[0].word(0), k.sentAction);
    }
}

TEST_F(PlayTest, OpponentDiscardTakesARandomSlotAndTheDrawnTileFillsIt)
{
    PlayerState& bob = t.Players[1];
    for (int k = 0; k < 14; ++k) {
        // Bob's 14 tiles sit in slots 4 to 17 with images 10 to 23.
        bob.Hand[std::size_t(4 + k)] = {1, 0, static_cast<int16_t>(10 + k)};
        img(10 + k).Move(100, 10.0 * k, 35, 66);
    }
    bob.sum = 14;
    w.random().script({0.5});   // slot 4 + 6
    auto& u = c.dispatch.Users[1];
    u.VoiceLang = "a";
    u.VoiceCode = "b";
    u.SexByte = 1;
    u.VoiceKind = 3;
    receive({.type = 2, .seat = Bob, .w = {0, 1, 0, 0x43}});
    // The random value 0.5 picks slot 10, which holds image 16. The drawn tile's image 23 moves
    // into slot 10 and takes its top, 10 × 6 = 60.
    EXPECT_EQ(t.LastDiscardImg, 16);
    EXPECT_EQ(pictureOf(16), 36 + 18 + 2);
    EXPECT_EQ(img(16).Width, 48);
    EXPECT_EQ(img(23).Top, 60);          // the drawn tile took the slot's place
    EXPECT_EQ(slot(1, 10).Img, 23);
    EXPECT_EQ(bob.sum, 13);
    EXPECT_EQ(w.sound().played().last(), "vab1383.wav");
}

TEST_F(PlayTest, ADiscardOfASeatWithoutConcealedTilesChangesNoSlot)
{
    // The previous discard, of the right seat, still at the centre.
    t.LastDiscardImg = 30;
    t.LastDiscarder = 2;
    img(30).Move(1, 2, 48, 35);
    const double riverLeft = t.Players[1].RiverLeft, riverTop = t.Players[1].RiverTop;
    const auto hand = t.Players[1].Hand;
    // Bob holds no tiles. The discard must change no slot and leave LastDiscardImg at -1, and the
    // program must not end.
    ASSERT_EQ(t.Players[1].sum, 0);
    receive({.type = 2, .seat = Bob, .w = {0, 1, 0, 0x43}});
    EXPECT_EQ(t.Players[1].sum, 0);
    EXPECT_TRUE(t.Players[1].Hand == hand);
    EXPECT_EQ(t.LastDiscardImg, -1);
    EXPECT_EQ(t.LastDiscard, 0x43);
    EXPECT_EQ(t.LastDiscarder, 1);
    EXPECT_FALSE(w.process().ended());
    // The next draw lays no tile into the left seat's river.
    receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x11}});
    // The previous discard's image stays where it was, and Bob's river cursors do not move.
    EXPECT_EQ(img(30).Left, 1);
    EXPECT_EQ(img(30).Top, 2);
    EXPECT_EQ(t.Players[1].RiverLeft, riverLeft);
    EXPECT_EQ(t.Players[1].RiverTop, riverTop);
}

// A confirmed meld that the seat's hand cannot hold (too few concealed
// tiles, or cursors that would pass the 18 slots) is a slot outside the
// hand: the hall window is restored and the program ends, nothing applied.
TEST_F(PlayTest, AMeldTheHandCannotHoldRestoresTheHallAndEnds)
{
    struct Case {
        const char* name;
        uint8_t seat;
        int rel, meldEnd, handStart, sum, action;
    } cases[] = {
        {"own chow with one tile", Own, 0, 3, 4, 1, 4},
        {"own concealed kong with three tiles", Own, 0, 3, 4, 3, 32},
        {"own pong whose next meld has no slot", Own, 0, 15, 13, 2, 8},
        {"right pong past the last slot", Carol, 2, 16, 10, 4, 8},
        {"left kong past the last slot", Bob, 1, 17, 10, 5, 16},
    };
    int ends = 0;
    for (const Case& k : cases) {
        PlayerState& p = t.Players[static_cast<std::size_t>(k.rel)];
        // Every slot holds a concealed 0x23, so only MeldEnd, HandStart and sum decide whether the
        // meld fits.
        for (int s = 0; s < HandSlots; ++s)
            p.Hand[static_cast<std::size_t>(s)] = {SlotConcealed, 0x23, static_cast<int16_t>(s)};
        p.MeldEnd = static_cast<int16_t>(k.meldEnd);
        p.HandStart = static_cast<int16_t>(k.handStart);
        p.sum = static_cast<int16_t>(k.sum);
        EXPECT_THROW(receive({.type = 7, .seat = k.seat, .w = {k.action, 0x23, 0x23, 0x23}}), fake::ProgramEnded)
            << k.name;
        // Each case must add exactly one program ending and leave all three cursors unchanged.
        EXPECT_EQ(w.process().ends(), ++ends) << k.name;
        EXPECT_EQ(p.MeldEnd, k.meldEnd) << k.name;
        EXPECT_EQ(p.HandStart, k.handStart) << k.name;
        EXPECT_EQ(p.sum, k.sum) << k.name;
    }
}

TEST_F(PlayTest, DoMyChiLaysTheMeldAndMovesTheHand)
{
    giveOwnHand({0x21, 0x22, 0x24, 0x25, 0x26, 0x31, 0x32});
    PlayerState& me = t.Players[0];
    me.Hand[1] = me.Hand[6];
    me.Hand[2] = me.Hand[7];
    me.Hand[3] = {2, 0x27, 50};
    // The chow is laid from slots 6 and 7 with 0x25, 0x26 and 0x27. Its images 2, 3 and 50 are
    // placed 43 apart, from 105 to 191, and the claimed tile's image 50 is 45 wide.
    play::DoMyChi(c, 6, 7, {0x25, 0x26, 0x27});
    EXPECT_EQ(img(2).Left, 105);
    EXPECT_EQ(img(3).Left, 148);
    EXPECT_EQ(img(50).Left, 191);
    EXPECT_EQ(img(50).Width, 45);
    EXPECT_EQ(pictureOf(50), 9 + 6);
    // The other tiles are realigned on a 48-pixel step from 19, and slot 7 now holds image 0.
    EXPECT_EQ(img(0).Left, 19 + 48 * 7);   // left of a: three slots
    EXPECT_EQ(img(5).Left, 19 + 48 * 10);  // right of b: one slot
    EXPECT_EQ(slot(0, 7).Img, 0);
}

struct AnDaoCase { std::vector<int> hand; std::vector<int> offsets; };
class AnDaoSearch : public PlayTest, public ::testing::WithParamInterface<AnDaoCase> {};

TEST_P(AnDaoSearch, FindsTheConcealedTriplets)
{
    const auto& k = GetParam();
    PlayerState& me = t.Players[0];
    // The hand starts at slot 4, so each expected FirstSlot is 4 plus the offset. Four of a kind
    // counts as one triplet at its first tile. A hand with no triplet returns false with a count
    // of 0.
    for (std::size_t i = 0; i < k.hand.size(); ++i)
        me.Hand[4 + i] = {1, static_cast<TileCode>(k.hand[i]), static_cast<int16_t>(i)};
    me.sum = static_cast<int16_t>(k.hand.size());
    EXPECT_EQ(play::findAnDaoKe(c), !k.offsets.empty());
    ASSERT_EQ(t.AnDaoCount, int(k.offsets.size()));
    for (std::size_t i = 0; i < k.offsets.size(); ++i)
        EXPECT_EQ(t.AnDaoCands[i].FirstSlot, 4 + k.offsets[i]);
}

INSTANTIATE_TEST_SUITE_P(ShowHand, AnDaoSearch, ::testing::Values(
    AnDaoCase{{0x21, 0x21, 0x21, 0x22, 0x22, 0x22, 0x23, 0x23, 0x23, 0x24, 0x24, 0x24, 0x25, 0x25}, {0, 3, 6, 9}},
    AnDaoCase{{0x21, 0x21, 0x21, 0x21, 0x23, 0x25, 0x27}, {0}},
    AnDaoCase{{0x21, 0x23, 0x25, 0x27, 0x27, 0x27}, {3}},
    AnDaoCase{{0x21, 0x23, 0x25, 0x27}, {}}));

TEST_F(PlayTest, LaidDownTimeoutFallsBackToTheLastSlot)
{
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
    t.OwnLiang = True;
    t.LiangDone[0] = 1;
    // The hint 0x29 is in no slot, so the last tile, 0x16 with image 13, is discarded instead.
    // TimeoutCount becomes 1 and ActState 3.
    t.HintTiles[0] = 0x29;   // in no slot
    c.play.PromptOption = 5;
    ownTimeout();
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0][3], 7);
    EXPECT_EQ(sent[0][7], 5);
    EXPECT_EQ(sent[0].word(0), 1);
    EXPECT_EQ(sent[1][3], 2);
    EXPECT_EQ(sent[1].word(3), 0x4016);
    EXPECT_EQ(t.LastOwnDiscard, 0x16);
    EXPECT_EQ(t.LastDiscardImg, 13);
    EXPECT_EQ(img(13).Width, 36);
    EXPECT_EQ(t.Players[0].sum, 13);
    EXPECT_EQ(t.TileW[0], 48);
    EXPECT_EQ(c.play.ActState, 3);
    EXPECT_EQ(c.play.TimeoutCount, 1);
}

// The turn runs out after the own prompt: the last concealed tile goes, w1
// telling whether it is the tile just drawn (0) or an older one (1); a
// prompt already answered by a claim gets no second pass. The discard lies
// face up in the middle of the table (centred by its standing size),
// behind the other pictures.
TEST_F(PlayTest, TheTimeOutDiscardsTheLastTile)
{
    struct Case {
        const char* name;
        bool drawn, claimed;
        int notDrawn;
    };
    for (const Case& k : {Case{"the drawn tile", true, false, 0}, Case{"an older tile", false, false, 1},
                          Case{"after a claim", true, true, 0}}) {
        SCOPED_TRACE(k.name);
        play::ResetGameData(c);
        t.SpecialTile = 3;
        t.Players[1].sum = t.Players[2].sum = 13;
        t.LastDrawImg = -1;
        if (k.drawn) {
            giveOwnHand({0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27});
            // WallFront is set before the own draw, which adds the drawn tile 0x47.
            t.WallFront = 40;
            receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x47}});
        } else {
            giveOwnHand({0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x47}, 27);
        }
        const int discarded = slot(0, 17).Img;
        // The prompt gives 3 seconds, so four one-second steps run it out. With a claim already
        // sent by SendPass, only the discard follows.
        receive({.type = 6, .seat = Own, .b4 = 5, .w = {1}, .body = {{100, 3}}});
        if (k.claimed)
            play::SendPass(c);
        sentFrames();
        for (int s = 0; s <= 3; ++s) {
            w.advance(1000);
            play::StepTurnCountdown(c);
        }
        const auto sent = sentFrames();
        ASSERT_EQ(sent.size(), k.claimed ? 1 : 2);
        // fields picks out the type, seat, option and four words for comparing a whole frame at
        // once.
        const auto fields = [](const MsgFrame& f) {
            return std::vector<int>{f[3], f[6], f[7], f.word(0), f.word(1), f.word(2), f.word(3)};
        };
        if (!k.claimed) {
            EXPECT_EQ(fields(sent[0]), (std::vector<int>{7, Own, 5, 1, 0, 0, 0}));
        }
        EXPECT_EQ(fields(sent.back()), (std::vector<int>{2, Own, 5, 0, k.notDrawn, 0, 0x4047}));
        EXPECT_EQ(t.LastDiscardImg, discarded);
        EXPECT_EQ(pictureOf(discarded), Lying(0x47));
        EXPECT_EQ(img(discarded).Left, (1024 - 48) / 2);
        EXPECT_EQ(img(discarded).Top, (768 - 78) / 2);
        EXPECT_EQ(img(discarded).Width, 36);
        EXPECT_EQ(img(discarded).Height, 50);
        EXPECT_TRUE(atBack(discarded));
        EXPECT_EQ(t.Players[0].sum, 13);
    }
}

TEST_F(PlayTest, OwnTimeoutPlaysAutomaticallyAndOthersOnlyHideTheClock)
{
    giveOwnHand({0x21, 0x22});
    // When the prompt is not the player's, the countdown ending sends nothing and only clears the
    // job flag.
    c.play.OwnPrompt = False;
    c.play.CountDown = 0;
    connection::ArmJob(c.conn, connection::TurnCountdown);
    w.advance(1000);
    play::StepTurnCountdown(c);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(c.conn.SoftTimers[connection::TurnCountdown].Flag);

    c.play.OwnPrompt = True;
    c.play.CountDown = 0;
    // With TimeoutLimit 1, the first own time-out already presses key 112. It sends the pass and
    // the discard of 0x22, and resets CountDown to TurnSeconds.
    c.play.TimeoutLimit = 1;
    int keys = 0;
    c.tableEvents.bossKey.listen([&](const BossKeyPressed& e) { keys += e.keyCode == 112; });
    connection::ArmJob(c.conn, connection::TurnCountdown);
    w.advance(1000);
    play::StepTurnCountdown(c);
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].word(0), 1);
    EXPECT_EQ(sent[1].word(3), 0x4022);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(c.play.CountDown, c.play.TurnSeconds);
}

// The time-out clears the claim bar and both rows of choice pictures.
TEST_F(PlayTest, TimeoutHidesTheChoicePictures)
{
    giveOwnHand({0x21, 0x22, 0x23, 0x24});
    for (int k = 0; k <= 4; ++k) { f.Gang(k).Visible = true; f.Gang(k).Enabled = true; }
    for (int k = 0; k <= 5; ++k) { f.Chi(k).Visible = true; f.Chi(k).Enabled = true; }
    for (int k = 1; k <= 5; ++k) f.Operation(k).Visible = true;
    // A four-tile hand is not a discard turn, so the time-out sends only the pass.
    play::AutoPlayOnTimeout(c);
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(f.Gang(k).Visible || f.Gang(k).Enabled) << k;
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(f.Chi(k).Visible || f.Chi(k).Enabled) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(f.Operation(k).Visible || f.Operation(k).Enabled) << k;
    EXPECT_EQ(sentFrames().size(), 1);   // the pass; four tiles are no discard turn
}

TEST_F(PlayTest, NextHandCountdownSendsOneContinue)
{
    c.play.CountDown = 0;
    connection::ArmJob(c.conn, connection::ReadyCountdown);
    w.advance(1000);
    // The second step after the end sends nothing more: one continue, of type 16 with word 3 set
    // to 1, and TableReset is set.
    play::StepNextHandCountdown(c);
    play::StepNextHandCountdown(c);
    const auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][3], 16);
    EXPECT_EQ(sent[0].word(3), 1);
    EXPECT_TRUE(c.dispatch.TableReset);
}

TEST_F(PlayTest, BubblesExpireAfterThreeSeconds)
{
    f.Speak(0).Visible = f.Speak(1).Visible = true;
    // Each Tag holds the tick in ms when its bubble was shown. After the advances, bubble 0 is
    // 3001 ms old and hidden, while bubble 1 is exactly 3000 ms old and still shown.
    f.Speak(0).Tag = QString::number(c.platform.clock.tickMs());
    w.advance(1);
    f.Speak(1).Tag = QString::number(c.platform.clock.tickMs());
    w.advance(3000);
    play::ExpireBubbles(c);
    EXPECT_FALSE(f.Speak(0).Visible);
    EXPECT_TRUE(f.Speak(1).Visible);
}

} // namespace
} // namespace torvelle::testing

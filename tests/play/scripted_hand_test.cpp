// A short hand played through the receive ring and the dispatcher: the hand
// start, the deal to the three seats, draws and discards by every seat, the
// player's pong and chow, a turn and a claim prompt that run out, with the
// slots, tile images and frames sent checked at every step.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/Countdowns.h"

namespace torvelle::testing {
namespace {

class ScriptedHand : public PlayTest {
protected:
    ScriptedHand()
    {
        c.dispatch.Users[0].NickName = QStringLiteral("alice");
        w.random().script({0.5});
    }

    void expectMeld(int firstSlot, std::array<int, 3> tiles, std::array<int, 3> imgs)
    {
        for (int i = 0; i < 3; ++i) {
            const int s = firstSlot + i, im = imgs[std::size_t(i)];
            SCOPED_TRACE(::testing::Message() << "meld slot " << s);
            EXPECT_EQ(slot(0, s).Img, im);
            EXPECT_EQ(img(im).Left, HandLeft + (s + 1) * 43);
            EXPECT_EQ(img(im).Top, HandTop);
            EXPECT_EQ(img(im).Width, 45);
            EXPECT_EQ(img(im).Height, 60);
            EXPECT_EQ(pictureOf(im), Lying(tiles[std::size_t(i)]));
        }
    }

    // The tile lying at the table centre, at its view's size.
    void expectCentre(int im, int picture, int w, int h, bool front)
    {
        EXPECT_EQ(t.LastDiscardImg, im);
        EXPECT_EQ(pictureOf(im), picture);
        EXPECT_EQ(img(im).Width, w);
        EXPECT_EQ(img(im).Height, h);
        EXPECT_TRUE(front ? inFront(im) : atBack(im)) << im;
    }

    // The clock is stepped once a second until the own time runs out.
    void runClockOut(int seconds)
    {
        for (int i = 0; i <= seconds; ++i) {
            w.advance(1000);
            play::RunCountdownSteps(c);
        }
    }

    static void expectFrame(const MsgFrame& fr, int type, int b4, std::array<int, 4> words)
    {
        EXPECT_EQ(fr[3], type);
        EXPECT_EQ(fr[6], Own);
        EXPECT_EQ(fr[7], b4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fr.word(i), words[std::size_t(i)]) << "w" << i;
    }

    void deal()
    {
        receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}, .body = {{18, 1}}});
        const std::array<std::array<int, 4>, 3> own{{{0x85, 0x85, 0x23, 0x24}, {0x41, 0x42, 0x43, 0x47}, {0x11, 0x11, 0x13, 0x15}}};
        for (const auto& group : own) {
            receive({.type = 1, .seat = Own, .w = group});
            receive({.type = 1, .seat = Bob});
            receive({.type = 1, .seat = Carol});
        }
        receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x16}});
        receive({.type = 5, .seat = Bob});
        receive({.type = 5, .seat = Carol});
        receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x17}});
    }
};

// The layers above learn the hand's course from the table's events, in
// the order the frames came.
TEST_F(ScriptedHand, TellsTheHandsCourseAsEvents)
{
    QStringList told;
    auto& e = c.tableEvents;
    e.handStarted.listen([&](const HandStarted&) { told << "start"; });
    e.tileTaken.listen([&](const TileTaken& m) {
        told << QStringLiteral("take %1x%2 %3").arg(m.seat).arg(m.count).arg(m.tiles[3], 0, 16);
    });
    e.tileDiscarded.listen([&](const TileDiscarded& m) { told << QStringLiteral("discard %1 %2").arg(m.seat).arg(m.tile, 0, 16); });
    e.claimMade.listen([&](const ClaimMade& m) { told << QStringLiteral("claim %1 %2").arg(m.seat).arg(m.action); });

    receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}, .body = {{18, 1}}});
    receive({.type = 1, .seat = Own, .w = {0x85, 0x85, 0x23, 0x24}});
    receive({.type = 5, .seat = Bob});
    receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x85}});
    receive({.type = 7, .seat = Own, .w = {8, 0x85, 0x85, 0x85}});
    EXPECT_EQ(told, (QStringList{"start", "take 2x4 24", "take 1x1 0", "discard 1 85", "claim 2 8"}));
}

TEST_F(ScriptedHand, PlaysFromTheHandStartToTheLastClaimPrompt)
{
    const PlayerState& me = t.Players[0];
    const PlayerState& bob = t.Players[1];
    const PlayerState& carol = t.Players[2];
    const int riverLeft = me.RiverStartLeft, riverTop = me.RiverStartTop;

    // Hand start and deal: the own groups from 82, 10 and 22, the singles
    // from 34 and 37; the banker's fourteenth tile turns the hand down,
    // pauses a second and sorts it, and completes the deal.
    deal();
    EXPECT_EQ(c.dispatch.JuNum, 1);
    EXPECT_TRUE(me.IsBanker);
    EXPECT_EQ(f.lbZhuang.caption(), "alice");
    EXPECT_EQ(f.lblDifen.caption(), "7");
    EXPECT_EQ(t.WallFront, 38);
    EXPECT_EQ(t.WallBack, 80);
    EXPECT_EQ(t.SpecialTile, 3);
    EXPECT_EQ(bob.sum, 13);
    EXPECT_EQ(carol.sum, 13);
    EXPECT_EQ(w.loop().sleeps(), (std::vector<int>{600, 600, 600, 1000}));   // the dice, then the sort
    expectOwnHand({{0x85, 82}, {0x85, 83}, {0x41, 0}, {0x42, 1}, {0x43, 10}, {0x47, 11}, {0x23, 12},
                   {0x24, 13}, {0x11, 22}, {0x11, 23}, {0x13, 24}, {0x15, 25}, {0x16, 34}, {0x17, 37}});
    for (int s = 4; s < 17; ++s)
        EXPECT_EQ(slot(1, s).Img, s < 8 ? s - 2 : s < 12 ? s + 6 : s < 16 ? s + 14 : 35) << s;
    EXPECT_EQ(pictureOf(2), 43);
    EXPECT_EQ(pictureOf(36), 115);
    EXPECT_TRUE(sentFrames().isEmpty());

    // The banker's turn runs out: a pass, then the drawn tile is discarded
    // and shown at the centre; the server's announcement only confirms it.
    receive({.type = 6, .seat = Own, .b4 = 1, .body = {{100, 15}}});
    EXPECT_TRUE(t.CanDiscard);
    runClockOut(15);
    auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 2);
    expectFrame(sent[0], 7, 1, {1, 0, 0, 0});
    expectFrame(sent[1], 2, 1, {0, 0, 0, 0x4017});
    EXPECT_EQ(c.play.ActState, 3);
    EXPECT_EQ(c.play.TimeoutCount, 1);
    expectCentre(37, Lying(0x17), 36, 50, false);
    EXPECT_EQ(img(37).Left, (1024 - 48) / 2);
    EXPECT_EQ(img(37).Top, (768 - 78) / 2);
    EXPECT_EQ(t.LastOwnDiscard, 0x17);
    receive({.type = 2, .seat = Own, .w = {0, 0, 0, 0x17}});
    EXPECT_EQ(t.LastOwnDiscard, 0);
    EXPECT_EQ(me.sum, 13);

    // The right seat draws (the own discard goes into the own river) and
    // discards its drawn tile.
    receive({.type = 5, .seat = Carol});
    EXPECT_EQ(img(37).Left, riverLeft);
    EXPECT_EQ(img(37).Top, riverTop);
    EXPECT_EQ(img(37).Width, 36);
    EXPECT_EQ(slot(2, 17).Img, 38);
    EXPECT_EQ(img(38).Top, 560 - 35 * 18 / 2.0 - 10);
    receive({.type = 6, .seat = Carol, .body = {{100, 15}}});
    EXPECT_EQ(f.Time_Img.Left, 936);
    receive({.type = 2, .seat = Carol, .w = {0, 0, 0, 0x85}});
    expectCentre(38, Lying(0x85, 3), 48, 35, false);
    EXPECT_EQ(carol.sum, 13);

    // The player answers the pong prompt; the server confirms the pong.
    receive({.type = 6, .seat = Own, .b4 = 2, .w = {1 | 8}, .body = {{100, 15}}});
    EXPECT_TRUE(f.Operation(1).Enabled);
    EXPECT_TRUE(f.Operation(5).Enabled);
    EXPECT_FALSE(f.Operation(2).Enabled);
    play::SendClaim(c, action::Pong, {0x85, 0x85, 0x85});
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    expectFrame(sent[0], 7, 2, {8, 0x2085, 0x2085, 0x2085});
    receive({.type = 7, .seat = Own, .w = {8, 0x85, 0x85, 0x85}});
    EXPECT_EQ(me.MeldEnd, 6);
    expectMeld(1, {0x85, 0x85, 0x85}, {82, 83, 38});
    expectOwnHand({{0x41, 0}, {0x42, 1}, {0x43, 10}, {0x47, 11}, {0x23, 12}, {0x24, 13},
                   {0x11, 22}, {0x11, 23}, {0x13, 24}, {0x15, 25}, {0x16, 34}});
    EXPECT_FALSE(f.Operation(1).Visible);

    // The player's discard after the pong closes its gap.
    receive({.type = 6, .seat = Own, .b4 = 3, .body = {{100, 15}}});
    EXPECT_TRUE(t.CanDiscard);
    receive({.type = 2, .seat = Own, .w = {0, 0, 0, 0x47}});
    expectCentre(11, Lying(0x47), 36, 50, false);
    expectOwnHand({{0x41, 0}, {0x42, 1}, {0x43, 10}, {0x23, 12}, {0x24, 13},
                   {0x11, 22}, {0x11, 23}, {0x13, 24}, {0x15, 25}, {0x16, 34}});

    // The right seat draws and discards a concealed tile: the drawn tile
    // takes its place. The left seat draws (the right seat's discard goes
    // into its river) and discards its drawn tile.
    receive({.type = 5, .seat = Carol});
    EXPECT_EQ(img(11).Left, riverLeft + 36);
    const double oldLeft = img(20).Left, oldTop = img(20).Top;
    receive({.type = 2, .seat = Carol, .w = {0, 1, 0, 0x25}});
    EXPECT_EQ(t.LastDiscardImg, 20);
    EXPECT_EQ(pictureOf(20), Lying(0x25, 3));
    for (int s = carol.HandStart; s < carol.HandStart + carol.sum; ++s)   // re-stacked behind it
        EXPECT_LT(zOf(slot(2, s).Img), zOf(20)) << s;
    EXPECT_EQ(slot(2, 10).Img, 39);
    EXPECT_EQ(img(39).Left, oldLeft);
    EXPECT_EQ(img(39).Top, oldTop);
    receive({.type = 5, .seat = Bob});
    EXPECT_EQ(t.RiverCount, 1);
    EXPECT_EQ(t.RiverImgs[0], 20);
    EXPECT_EQ(c.play.BlinkLeft, 3);
    receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x25}});
    expectCentre(40, Lying(0x25, 1), 48, 35, true);
    EXPECT_EQ(bob.sum, 13);

    // The player chows the left seat's discard with slots 10 and 11.
    receive({.type = 6, .seat = Own, .b4 = 4, .w = {1 | 4}, .body = {{100, 15}}});
    EXPECT_FALSE(f.Operation(0).Enabled);
    c.play.ChiOptions[0] = 10;
    c.play.ChiOptions[1] = 11;
    play::SendChi(c, 10, 11);
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    expectFrame(sent[0], 7, 4, {4, 0x2023, 0x2024, 0x2025});
    receive({.type = 7, .seat = Own, .w = {4, 0x23, 0x24, 0x25}});
    EXPECT_EQ(me.MeldEnd, 9);
    expectMeld(4, {0x23, 0x24, 0x25}, {12, 13, 40});
    expectOwnHand({{0x41, 0}, {0x42, 1}, {0x43, 10}, {0x11, 22}, {0x11, 23}, {0x13, 24}, {0x15, 25}, {0x16, 34}});
    receive({.type = 6, .seat = Own, .b4 = 5, .body = {{100, 15}}});
    receive({.type = 2, .seat = Own, .w = {0, 0, 0, 0x16}});
    expectOwnHand({{0x41, 0}, {0x42, 1}, {0x43, 10}, {0x11, 22}, {0x11, 23}, {0x13, 24}, {0x15, 25}});

    // The right seat discards a tile the player may pong; the prompt runs
    // out: only a pass goes out, no discard is due.
    receive({.type = 5, .seat = Carol});
    EXPECT_EQ(img(34).Left, riverLeft + 72);
    receive({.type = 2, .seat = Carol, .w = {0, 0, 0, 0x11}});
    expectCentre(41, Lying(0x11, 3), 48, 35, false);
    receive({.type = 6, .seat = Own, .b4 = 6, .w = {1 | 8}, .body = {{100, 15}}});
    runClockOut(15);
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    expectFrame(sent[0], 7, 6, {1, 0, 0, 0});
    EXPECT_EQ(c.play.TimeoutCount, 2);
    EXPECT_EQ(me.sum, 7);
    receive({.type = 5, .seat = Bob});
    EXPECT_EQ(t.RiverCount, 2);
    EXPECT_EQ(t.RiverImgs[1], 41);
}

TEST_F(ScriptedHand, WinsRevealsSettlesAndContinues)
{
    const PlayerState& me = t.Players[0];
    deal();
    ASSERT_EQ(me.sum, 14);
    (void)sentFrames();

    // The banker's own draw completes the hand: the prompt offers the win
    // and the player takes it; the server confirms it.
    receive({.type = 6, .seat = Own, .b4 = 7, .w = {1 | 128}, .body = {{100, 15}}});
    EXPECT_TRUE(f.Operation(4).Enabled);
    EXPECT_TRUE(f.Operation(4).Visible);
    play::SendClaim(c, action::Win, {0x17, 0, 0});
    auto sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][3], 7);
    EXPECT_EQ(sent[0][7], 7);
    EXPECT_EQ(sent[0].word(0), 128);
    receive({.type = 7, .seat = Own, .w = {128, 0x17, 0, 0}});
    EXPECT_EQ(t.HuMask, Own);
    EXPECT_FALSE(f.Operation(4).Visible);
    EXPECT_EQ(me.sum, 14);

    // The reveal: each opponent's thirteen tiles; once both are in, every
    // hand lies face up, the opponents' sorted in their views.
    receive({.type = 15, .seat = Bob, .body = {{16, 0x29}, {17, 0x21}, {18, 0x88}, {19, 0x41}, {20, 0x12}, {21, 0x13},
                                               {22, 0x14}, {23, 0x45}, {24, 0x46}, {25, 0x47}, {26, 0x81}, {27, 0x82}, {28, 0x83}}});
    EXPECT_TRUE(c.play.HandsShown);
    EXPECT_EQ(t.Players[1].sum, 0);
    receive({.type = 15, .seat = Carol, .body = {{16, 0x15}, {17, 0x11}, {18, 0x13}, {19, 0x12}, {20, 0x31}, {21, 0x32},
                                                 {22, 0x33}, {23, 0x41}, {24, 0x42}, {25, 0x43}, {26, 0x27}, {27, 0x28}, {28, 0x29}}});
    const std::array<int, 13> bobSorted{0x81, 0x82, 0x83, 0x88, 0x41, 0x45, 0x46, 0x47, 0x21, 0x29, 0x12, 0x13, 0x14};
    for (int k = 0; k < 13; ++k) {
        const TileSlot& s = slot(1, 4 + k);
        EXPECT_EQ(s.Tile, bobSorted[std::size_t(k)]) << k;
        EXPECT_EQ(pictureOf(s.Img), Lying(s.Tile, 1)) << k;
        EXPECT_EQ(img(s.Img).Width, 45) << k;
        EXPECT_EQ(img(s.Img).Height, 35) << k;
    }
    EXPECT_EQ(pictureOf(slot(2, 4).Img), Lying(slot(2, 4).Tile, 3));
    for (int s = me.HandStart; s < me.HandStart + me.sum; ++s)
        EXPECT_EQ(pictureOf(slot(0, s).Img), Lying(slot(0, s).Tile)) << s;

    // The seat results and the three settlement columns: the third starts
    // the result display (no plug-in) with the next-hand countdown.
    receive({.type = 9, .seat = Own, .w = {0, 1}, .body = {{16, 0xD0}, {17, 0x07}}});
    receive({.type = 9, .seat = Bob, .body = {{16, 0xE8}, {17, 0x03}}});
    receive({.type = 9, .seat = Carol, .body = {{16, 0xE8}, {17, 0x03}}});
    EXPECT_EQ(me.TotalScore, 2000);
    EXPECT_EQ(t.Players[1].TotalScore, -1000);
    EXPECT_TRUE(c.conn.Hold21);
    // Settlement: the hand amount little-endian from byte 36, byte 44 = 2 lost.
    receive({.type = 17, .seat = Own, .body = {{36, 0xD0}, {37, 0x07}}});
    receive({.type = 17, .seat = Bob, .body = {{36, 0xE8}, {37, 0x03}, {44, 2}}});
    EXPECT_FALSE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    receive({.type = 17, .seat = Carol, .body = {{36, 0xE8}, {37, 0x03}, {44, 2}}});
    EXPECT_EQ(c.dispatch.SettleFrames, 0);
    EXPECT_EQ(t.HandAmount, (std::array<double, 3>{2000, -1000, -1000}));
    EXPECT_EQ(c.dispatch.SessionTotal[0], 2000);
    EXPECT_FALSE(c.conn.Hold21);
    EXPECT_FALSE(c.dispatch.TableReset);
    EXPECT_EQ(f.Sysmsg(0).List(0), "请点击【继续】按钮继续游戏！");
    EXPECT_EQ(c.play.CountDown, 15);
    EXPECT_EQ(f.Number.caption(), "15");
    EXPECT_TRUE(f.Number.Visible);
    EXPECT_TRUE(f.Time_Img.Visible);
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_TRUE(sentFrames().isEmpty());

    // The countdown runs out: the table is reset and exactly one continue
    // goes out.
    for (int i = 0; i < 20; ++i) {
        w.advance(1000);
        play::RunCountdownSteps(c);
    }
    sent = sentFrames();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][3], 16);
    EXPECT_EQ(sent[0][6], Own);
    EXPECT_EQ(sent[0][14], 0x00);
    EXPECT_EQ(sent[0][15], 0x01);
    EXPECT_TRUE(c.dispatch.TableReset);
    EXPECT_FALSE(f.Number.Visible);
    EXPECT_FALSE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    EXPECT_EQ(t.Players[0].sum, 0);
}

} // namespace
} // namespace torvelle::testing

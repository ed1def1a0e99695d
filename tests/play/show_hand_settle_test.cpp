// The shown hand (亮倒) messages, the face-up wall tile, an opponent's pong,
// the reveal of the hands and the settlement's next-hand countdown.
#include "play_fixture.h"

#include "play/Claims.h"
#include "play/Countdowns.h"
#include "play/HandDisplays.h"

namespace torvelle::testing {
namespace {

TEST_F(PlayTest, OwnShownHandLiesFaceUpWithTheHintsRaisedAndTheClockAtTen)
{
    // The hand holds two 0x29 tiles; with 0x29 as the only hint tile, both of them are raised.
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x11, 0x11, 0x11, 0x15, 0x29});
    t.HintTiles = {0x29};
    receive({.type = 10, .seat = Own});
    EXPECT_TRUE(t.OwnLiang);
    EXPECT_TRUE(t.LiangPending);
    EXPECT_EQ(t.Players[0].ShowStart, t.Players[0].HandStart);
    // In this fixture the own hand's slots from 4 map to images from 0, so image i holds the tile
    // of slot 4 + i.
    for (int i = 0; i < 14; ++i) {
        const int tile = slot(0, 4 + i).Tile;
        EXPECT_EQ(pictureOf(i), 9 * SuitIndex(TileCode(tile)) + Rank(TileCode(tile)) - 1) << i;
        // A hint tile stands 10 px above the row at 564.
        EXPECT_EQ(img(i).Top, tile == 0x29 ? 564 - 10 : 564) << i;
    }
    // The shown hand gives a ten-second clock with its image moved to 752, 430, and of operations
    // 1 to 5 it enables only 5.
    EXPECT_EQ(c.play.CountDown, 10);
    EXPECT_EQ(f.Time_Img.Left, 752);
    EXPECT_EQ(f.Time_Img.Top, 430);
    EXPECT_TRUE(f.Operation(5).Enabled);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(f.Operation(k).Enabled) << k;
    EXPECT_TRUE(t.CanDiscard);

    receive({.type = 10, .seat = Bob});   // another seat: only the prompt reset
    EXPECT_FALSE(f.Time_Img.Visible);
}

TEST_F(PlayTest, ShownHandWithChosenTripletsRaisesOnlyAfterThem)
{
    // Two hidden triplets are chosen, 0x21 at hand positions 0 to 2 and 0x25 at 3 to 5; a fourth
    // 0x21 sits at position 6, slot 10.
    giveOwnHand({0x21, 0x21, 0x21, 0x25, 0x25, 0x25, 0x21, 0x27, 0x28, 0x29, 0x31, 0x32, 0x33, 0x34});
    t.AnDaoChosen[0] = {0, 4, 0x21};
    t.AnDaoChosen[1] = {3, 7, 0x25};
    t.AnDaoChosenCount = 2;
    // Kind 2 at byte 16 with 0x21 at byte 20 gives the six triplet tiles picture 8 at 564 and
    // makes 0x21 the hint, so only the unchosen 0x21 is raised.
    receive({.type = 11, .seat = Own, .body = {{16, 2}, {20, 0x21}}});
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pictureOf(slot(0, 4 + i).Img), 8) << i;
        EXPECT_EQ(img(slot(0, 4 + i).Img).Top, 564) << i;
    }
    EXPECT_EQ(img(slot(0, 10).Img).Top, 554);   // the fourth 0x21, face up
    EXPECT_EQ(t.HintTiles[0], 0x21);

    // Kind 3 brings up the tip image.
    receive({.type = 11, .seat = Own, .body = {{16, 3}}});
    EXPECT_TRUE(f.img_tip.Visible);
    EXPECT_TRUE(c.play.TipShown);
}

TEST_F(PlayTest, OpponentShownHandKeepsItsTripletFaceDown)
{
    PlayerState& carol = t.Players[2];
    for (int k = 0; k < 10; ++k)
        carol.Hand[std::size_t(4 + k)] = {1, 0, static_cast<int16_t>(30 + k)};
    carol.sum = 10;
    // Kind 1 at byte 16 is a shown hand; byte 18 gives six tiles, at bytes 20 to 25. Carol's mark
    // is imgTing(3).
    receive({.type = 2, .seat = Carol, .w = {0, 0, 0, 0x11},
             .body = {{16, 1}, {17, 1}, {18, 6}, {20, 0x29}, {21, 0x21}, {22, 0x88}, {23, 0x41}, {24, 0x25}, {25, 0x12}}});
    EXPECT_EQ(t.LiangDone[2], 1);
    EXPECT_TRUE(f.imgTing(3).Visible);
    // The first three slots keep the face-down picture 116 for the triplet.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pictureOf(slot(2, 4 + k).Img), 116);
    // The six shown tiles are laid in this order, not the order in which they arrived.
    const std::array<int, 6> sorted{0x88, 0x41, 0x21, 0x25, 0x29, 0x12};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(slot(2, 7 + k).Tile, sorted[std::size_t(k)]) << k;
    EXPECT_EQ(pictureOf(slot(2, 7).Img), 108 + 27 + 7);
}

// An opponent's discard with a declaration: a shown hand (1) or giving up
// winning (2, 弃胡). The seat's mark shows with its tooltip, its bubble
// takes the place of its speech bubble for three seconds, and its voice
// says the declaration.
TEST_F(PlayTest, AnOpponentsDeclarationShowsItsMarkBubbleAndVoice)
{
    // bit is the seat as the message carries it, rel is the seat's index in Players and Users,
    // kind is the declaration and mark is the imgTing index.
    struct Case {
        uint8_t bit;
        int rel, kind;
        int mark;
        const char* tooltip;
        int bubble;   // picture resource
        const char* voice;
    };
    for (const Case& k : {Case{Carol, 2, 1, 3, "亮倒", 413, "v27300301.wav"},
                          Case{Bob, 1, 2, 1, "弃胡", 414, "v27101301.wav"},
                          Case{Carol, 2, 2, 3, "弃胡", 415, "v27300301.wav"}}) {
        SCOPED_TRACE(::testing::Message() << "seat " << k.rel << ", declaration " << k.kind);
        // Each case starts from a cleared hand and reset game data, since Carol's seat is checked
        // in two cases.
        play::ClearHand(c);
        play::ResetGameData(c);
        PlayerState& p = t.Players[static_cast<std::size_t>(k.rel)];
        for (int i = 0; i < 10; ++i)
            p.Hand[std::size_t(4 + i)] = {1, 0, static_cast<int16_t>(20 * k.rel + i)};
        p.sum = 10;
        auto& u = c.dispatch.Users[static_cast<std::size_t>(k.rel)];
        u.VoiceLang = QStringLiteral("27");
        u.VoiceCode = k.rel == 1 ? QStringLiteral("10") : QStringLiteral("30");
        u.SexByte = k.rel == 1 ? 1 : 0;
        u.VoiceKind = 3;
        // The speech bubble is shown first, so the test sees the declaration bubble take its
        // place.
        f.Speak(k.rel - 1).Visible = true;
        // The expected voice names differ with VoiceCode and SexByte between Bob and Carol, but
        // not with the declaration kind.
        w.sound().clear();
        receive({.type = 2, .seat = k.bit, .w = {0, 0, 0, 0x11},
                 .body = {{16, k.kind}, {17, 1}, {18, 6}, {20, 0x29}, {21, 0x21}, {22, 0x88}, {23, 0x41}, {24, 0x25}, {25, 0x12}}});
        EXPECT_EQ(t.LiangDone[static_cast<std::size_t>(k.rel)], 1);
        EXPECT_TRUE(f.imgTing(k.mark).Visible);
        EXPECT_EQ(f.imgTing(k.mark).ToolTipText, QString::fromUtf8(k.tooltip));
        const ui::Image& bubble = f.tsSpeak(k.rel - 1);
        EXPECT_TRUE(bubble.Visible);
        EXPECT_EQ(bubble.picture().resourceId, k.bubble);
        EXPECT_FALSE(f.Speak(k.rel - 1).Visible);
        EXPECT_EQ(w.sound().played().last(), QString::fromLatin1(k.voice));
        // At exactly 3000 ms the bubble stays; one more millisecond and ExpireBubbles hides it.
        w.advance(3000);
        play::ExpireBubbles(c);
        EXPECT_TRUE(bubble.Visible);
        w.advance(1);
        play::ExpireBubbles(c);
        EXPECT_FALSE(bubble.Visible);
    }
}

// The wall's front and back positions, the image expected to turn over, and its picture.
struct FlipCase { int front, back; int pos; int entry; };
class FlipTile : public PlayTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTile, ShowsTheWallTileInItsSidesView)
{
    const FlipCase k = GetParam();
    t.WallFront = int16_t(k.front);
    t.WallBack = int16_t(k.back);
    receive({.type = 12, .w = {0, 3, 0, 0x25}, .body = {{16, 1}}});
    EXPECT_EQ(pictureOf(k.pos), k.entry);
    EXPECT_EQ(f.ImgAddScoreTip.picture().resourceId, 201 + 144 + 9 + 4);
    EXPECT_EQ(f.LblAddScoreTip.picture().resourceId, 463);
    EXPECT_TRUE(f.PicAddScoreTip.Visible && f.ImgAddScoreTip.Visible && f.LblAddScoreTip.Visible);
}

// The picture is 36 per wall side plus the same 13 in each case, as the tile is the same. Image 41
// is on side 1 (36 + 13), 63 on side 2 (72 + 13) and 64 on side 3 (108 + 13), using the side split
// checked by the wall-building test.
INSTANTIATE_TEST_SUITE_P(ShowHand, FlipTile, ::testing::Values(
    FlipCase{40, 41, 41, 36 + 13}, FlipCase{41, 42, 41, 36 + 13}, FlipCase{63, 0, 63, 72 + 13}, FlipCase{64, 0, 64, 108 + 13}));

TEST_F(PlayTest, LeftSeatPongLaysItsMeldDownTheTable)
{
    PlayerState& bob = t.Players[1];
    for (int k = 0; k < 13; ++k)
        bob.Hand[std::size_t(4 + k)] = {1, 0, static_cast<int16_t>(20 + k)};
    bob.sum = 13;
    // The claimed discard is image 60; Bob's own two tiles of the meld come from images 20 and 21.
    t.LastDiscardImg = 60;
    c.dispatch.Users[1].VoiceLang = "x";
    // Type 7 from Bob with three 0x23 tiles is a pong by the left seat.
    receive({.type = 7, .seat = Bob, .w = {8, 0x23, 0x23, 0x23}});
    const int left = bob.HandLeft, top = bob.HandTop;
    const std::array<int, 3> imgs{20, 21, 60};
    // Meld slots 2 to 4 step down the table: slot s sits 5 × s px left and 18 × s px down from the
    // hand origin, so slot 4 is 20 px left and 72 px down.
    for (int k = 0; k < 3; ++k) {
        const int s = 2 + k, im = imgs[std::size_t(k)];
        EXPECT_EQ(slot(1, s).Img, im);
        EXPECT_EQ(img(im).Left, left - 5 * s);
        EXPECT_EQ(img(im).Top, top + 18 * s);
        EXPECT_EQ(img(im).Width, 45);
        EXPECT_EQ(img(im).Height, 35);
        EXPECT_EQ(pictureOf(im), 36 + 9 + 2);
    }
    // Two tiles leave the hand (13 to 11), and the hand now starts at slot 7, where the meld ends.
    EXPECT_EQ(bob.HandStart, 7);
    EXPECT_EQ(bob.sum, 11);
    EXPECT_EQ(bob.MeldEnd, 7);
    // The hand's last slot, 17, now holds image 22, placed 5 px left of and 29.25 px below slot
    // 16's image.
    EXPECT_EQ(slot(1, 17).Img, 22);
    EXPECT_EQ(img(22).Left, img(slot(1, 16).Img).Left - 5);
    EXPECT_EQ(img(22).Top, img(slot(1, 16).Img).Top + 29.25);
    EXPECT_TRUE(f.Speak(0).Visible);
    EXPECT_EQ(f.Speak(0).picture().resourceId, c.view.Ids.SpeakResId[0].toInt());
    EXPECT_EQ(w.sound().played().last(), "vx0002.wav");
}

TEST_F(PlayTest, RevealLaysTheHandsOpenOnceBothOpponentsAreIn)
{
    giveOwnHand({0x21, 0x22, 0x23, 0x24});
    t.Players[0].sum = 4;
    for (int seat = 1; seat <= 2; ++seat) {
        PlayerState& p = t.Players[std::size_t(seat)];
        for (int k = 0; k < 4; ++k)
            p.Hand[std::size_t(4 + k)] = {1, 0, static_cast<int16_t>(20 * seat + k)};
        p.sum = 4;
    }
    const int before = pictureOf(0);
    // Bob's reveal marks the hands shown and empties his count, but nothing is drawn until Carol's
    // reveal arrives as well.
    receive({.type = 15, .seat = 0x10 | Bob, .body = {{16, 0x29}, {17, 0x21}, {18, 0x88}, {19, 0x41}}});
    EXPECT_TRUE(c.play.HandsShown);
    EXPECT_EQ(t.Players[1].sum, 0);
    EXPECT_EQ(pictureOf(0), before);   // nothing laid open yet
    receive({.type = 15, .seat = Carol, .body = {{16, 0x15}, {17, 0x11}, {18, 0x13}, {19, 0x12}}});
    EXPECT_EQ(pictureOf(0), 9);
    // Bob's four tiles are laid again in this order at 45 × 35, the lying size the pong also uses.
    const std::array<int, 4> bobSorted{0x88, 0x41, 0x21, 0x29};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(slot(1, 4 + k).Tile, bobSorted[std::size_t(k)]);
        EXPECT_EQ(img(slot(1, 4 + k).Img).Width, 45);
        EXPECT_EQ(img(slot(1, 4 + k).Img).Height, 35);
    }
    EXPECT_EQ(pictureOf(slot(2, 4).Img), 108);
}

TEST_F(PlayTest, SettlementAddsTheAmountsAndStartsTheNextHandCountdown)
{
    auto& d = c.dispatch;
    d.SettleTable[22][0] = 0x10;
    d.SettleTable[23][0] = 0x27;   // 10000
    d.SettleTable[22][1] = 0x88;
    d.SettleTable[23][1] = 0x13;   // 5000, lost
    // Row 30 set to 2 makes seat 1's amount a loss.
    d.SettleTable[30][1] = 2;
    d.Users[1].Gold = 3000;
    d.SessionTotal[0] = 500;
    c.conn.Hold21 = True;
    play::ShowJieSuan(c);
    EXPECT_EQ(t.HandAmount[0], 10000);
    EXPECT_EQ(t.HandAmount[1], -5000);
    // The session total adds the hand: 500 + 10000 = 10500.
    EXPECT_EQ(d.SessionTotal[0], 10500);
    // Seat 1's gold of 3000, less 5000, stops at 0.
    EXPECT_EQ(d.Users[1].Gold, 0);
    EXPECT_FALSE(c.conn.Hold21);
    EXPECT_EQ(f.Sysmsg(0).List(0), "请点击【继续】按钮继续游戏！");
    EXPECT_EQ(c.play.CountDown, 15);
    EXPECT_EQ(f.Number.caption(), "15");
    EXPECT_TRUE(c.conn.SoftTimers[connection::ReadyCountdown].Flag);
    // Settlement by itself does not ask for the table reset.
    EXPECT_FALSE(c.dispatch.TableReset);
}

} // namespace
} // namespace torvelle::testing

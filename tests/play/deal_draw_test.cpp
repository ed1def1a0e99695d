// Hand start, deals and draws through the dispatcher.
#include "play_fixture.h"

#include "fake/FakeProcess.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

struct WallCase { uint8_t banker; std::array<int, 4> dice; int front, back; };

class WallPointers : public PlayTest, public ::testing::WithParamInterface<WallCase> {};

// The hand-start message, type 4, carries the banker in seat and the four dice in w, and the
// table's front and back wall pointers must come out as the row lists.
TEST_P(WallPointers, FollowBankerAndDice)
{
    const WallCase k = GetParam();
    receive({.type = 4, .seat = k.banker, .w = k.dice});
    EXPECT_EQ(t.WallFront, k.front);
    EXPECT_EQ(t.WallBack, k.back);
}

// Each row gives banker, dice, front and back; in every row the back sits two below the front. The
// last row differs from the first only in its first die, and that moves the front from 82 to 14.
INSTANTIATE_TEST_SUITE_P(HandStart, WallPointers, ::testing::Values(
    WallCase{Own, {3, 4, 2, 5}, 82, 80},
    WallCase{Bob, {6, 6, 6, 6}, 8, 6},
    WallCase{Carol, {1, 1, 1, 1}, 38, 36},
    WallCase{Own, {0, 4, 2, 5}, 14, 12}));   // a die of 0 counts as 1

TEST_F(PlayTest, HandStartShowsDoublingMarksAndCountsTheHand)
{
    // The doubling label is placed from this picture's Left. With 500 here the label is expected
    // at 552, 52 to its right.
    f.imgBeishu.Left = 500;
    receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}, .body = {{18, 1}}});
    EXPECT_EQ(f.lblDifen.caption(), "7");
    EXPECT_EQ(f.lblDifen.Left, 552);
    EXPECT_TRUE(f.lblDifen.Visible);
    EXPECT_EQ(f.imgsezi(0).picture().resourceId, c.view.Ids.SeziResId[1].toInt());
    EXPECT_EQ(f.imgsezi(1).picture().resourceId, c.view.Ids.SeziResId[4].toInt());
    // JuNum counts hand starts: 1 after this message and 2 after the second one further down.
    EXPECT_EQ(c.dispatch.JuNum, 1);
    EXPECT_TRUE(c.conn.SoftTimers[connection::BlinkJob].Flag);
    EXPECT_EQ(t.Players[0].IsBanker, True);
    // Each of the five operation buttons is hidden, and its picture is reset to resource entry
    // 3*k: 3, 6, 9, 12 and 15.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(f.Operation(k).Visible);
        EXPECT_EQ(f.Operation(k).picture().resourceId, c.view.Ids.OperationResId[std::size_t(3 * k)].toInt());
    }
    // A second hand start with no body hides the label, the doubling picture and the dice that the
    // first start showed.
    receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}});
    EXPECT_FALSE(f.lblDifen.Visible);
    EXPECT_FALSE(f.imgBeishu.Visible);
    EXPECT_FALSE(f.imgsezi(0).Visible);
    EXPECT_EQ(c.dispatch.JuNum, 2);
}

// The last hand's result sheet and a quit question asked between hands are
// gone when the next hand starts, for a player and for a watcher alike.
TEST_F(PlayTest, HandStartClosesTheLastSheetAndTheQuitQuestion)
{
    // Runs once as a player (False) and once as a watcher (True); SCOPED_TRACE tags any failure
    // with the mode.
    for (int16_t watching : {False, True}) {
        SCOPED_TRACE(watching);
        c.conn.WatchMode = watching;
        c.boards.Score.Show(0, &f);
        c.frmExit.Show(0, &f);
        // Without a loaded quit form, the later check that it is unloaded would pass without
        // testing anything.
        ASSERT_TRUE(c.frmExit.isLoaded());
        receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}});
        EXPECT_FALSE(c.boards.Score.Visible);
        EXPECT_FALSE(c.frmExit.Visible);
        EXPECT_FALSE(c.frmExit.isLoaded());
    }
}

TEST_F(PlayTest, HandStartSendsHeldFramesOnlyWhenFree)
{
    // A nonzero byte 3 marks a frame as held; both held frames and the Hold182 flag are set before
    // the hand starts.
    c.conn.HoldFrame1[3] = 45;
    c.conn.HoldFrame2[3] = 46;
    c.conn.Hold182 = True;
    receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}});
    const auto sent = sentFrames();
    // Only the first held frame goes out, stamped with the own seat in byte 6. Its byte 3 is
    // zeroed to mark it sent, while the second frame and Hold182 stay as they were.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][3], 45);
    EXPECT_EQ(sent[0][6], Own);
    EXPECT_EQ(c.conn.HoldFrame1[3], 0);
    EXPECT_EQ(c.conn.HoldFrame2[3], 46);
    EXPECT_EQ(c.conn.Hold182, True);
}

TEST_F(PlayTest, AHeldFrameTheFullRingRefusesStaysHeld)
{
    // The full ring must report exactly one fault when the held frame cannot be queued.
    test::ExpectFaults expect(1);
    c.conn.HoldFrame1[3] = 45;
    fillSendRing();
    receive({.type = 4, .seat = Own, .w = {3, 4, 2, 5}});
    // The count stays at the 511 frames fillSendRing queued, so the held frame was not added. Its
    // byte 3 still reads 45, so it is still held.
    EXPECT_EQ(sentFrames().size(), 511);
    EXPECT_EQ(c.conn.HoldFrame1[3], 45);
}

TEST_F(PlayTest, OwnDealLaysFourFacesFromTheFront)
{
    t.WallFront = 82;
    receive({.type = 1, .seat = Own, .w = {0x11, 0x21, 0x41, 0x81}});
    // Starting at front 82, the images are 82 and 83, then the index wraps to 0 and 1. So the wall
    // runs from image 0 to 83, and the front ends at 2.
    const std::array<TileSlot, 4> want{{{1, 0x11, 82}, {1, 0x21, 83}, {1, 0x41, 0}, {1, 0x81, 1}}};
    // The expected picture entries step by 9, one per dealt tile.
    const std::array<int, 4> entries{144, 153, 162, 171};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot(0, 4 + i), want[std::size_t(i)]);
        const int im = want[std::size_t(i)].Img;
        EXPECT_EQ(pictureOf(im), entries[std::size_t(i)]);
        EXPECT_EQ(img(im).Left, 211 + 48 * i);
        EXPECT_EQ(img(im).Top, 564);
        EXPECT_EQ(img(im).Width, 48);
        EXPECT_EQ(img(im).Height, 78);
    }
    EXPECT_EQ(t.WallFront, 2);
    // Dealing the own seat makes no pause and plays the single sound s3.wav.
    EXPECT_TRUE(w.loop().sleeps().empty());
    EXPECT_EQ(w.sound().played(), QStringList{"s3.wav"});
}

// Whether the draw comes from the front, both pointers before the draw, the image expected in seat
// 1's slot 4, and both pointers after it.
struct TailCase { bool front; int wallFront, wallBack; int takes, frontAfter, backAfter; };
class WallTails : public PlayTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(WallTails, TakeTheRightStackTile)
{
    const TailCase k = GetParam();
    t.WallFront = static_cast<int16_t>(k.wallFront);
    t.WallBack = static_cast<int16_t>(k.wallBack);
    t.DrawFront = k.front ? True : False;
    // A type-5 draw for Bob puts the taken wall image into seat 1's first hand slot, slot 4.
    receive({.type = 5, .seat = Bob, .w = {0, 0, 0, 0x11}});
    EXPECT_EQ(slot(1, 4).Img, k.takes);
    EXPECT_EQ(t.WallFront, k.frontAfter);
    EXPECT_EQ(t.WallBack, k.backAfter);
}

// The first row draws from the front and leaves the back alone. In the others the back moves: from
// 10 to 8 taking 11, and from 1 and 0, taking those images, to 82 and 1.
INSTANTIATE_TEST_SUITE_P(Draws, WallTails, ::testing::Values(
    TailCase{true, 10, 11, 11, 12, 11},
    TailCase{false, 11, 10, 11, 11, 8},
    TailCase{false, 40, 1, 1, 40, 82},
    TailCase{false, 40, 0, 0, 40, 1}));

TEST_F(PlayTest, LeftSeatDiscardGoesIntoItsRiverWithThePause)
{
    // A discard from seat 1 is still pending when the next draw arrives; the draw moves it into
    // seat 1's river after one pause.
    t.LastDiscardImg = 30;
    t.LastDiscarder = 1;
    receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x11}});
    EXPECT_EQ(w.loop().sleeps().size(), 1);
    EXPECT_EQ(img(30).Left, 314);
    EXPECT_EQ(img(30).Top, 285);
    EXPECT_EQ(img(30).Width, 48);
    EXPECT_EQ(img(30).Height, 35);
    // Afterwards seat 1's river cursor reads top 303 and left 309. BlinkLeft is 3, and RiverX and
    // RiverY hold the tile's new position.
    EXPECT_EQ(t.Players[1].RiverTop, 303);
    EXPECT_EQ(t.Players[1].RiverLeft, 309);
    EXPECT_EQ(c.play.BlinkLeft, 3);
    EXPECT_EQ(c.play.RiverX, 314);
    EXPECT_EQ(c.play.RiverY, 285);
}

TEST_F(PlayTest, RiversStartANewRowOrColumnAtTheSeventhTile)
{
    const int ownStart = t.Players[0].RiverStartLeft, ownTop = t.Players[0].RiverTop;
    const int leftStart = t.Players[1].RiverStartLeft;
    // Carol's empty type-1 messages only trigger placing the pending discard. Seats 0 and 1 each
    // discard seven times in turn.
    for (int i = 0; i < 7; ++i) {
        t.LastDiscardImg = static_cast<int16_t>(40 + i);
        t.LastDiscarder = 0;
        receive({.type = 1, .seat = Carol, .w = {0, 0, 0, 0}});
        t.LastDiscardImg = static_cast<int16_t>(50 + i);
        t.LastDiscarder = 1;
        receive({.type = 1, .seat = Carol, .w = {0, 0, 0, 0}});
        // Resetting seat 2's count keeps Carol's deals from running past her hand, which would end
        // the program as shown further down.
        t.Players[2].sum = 0;
    }
    // The seventh own discard, image 46, starts a new row: back at the row's start, 32 higher. The
    // left seat's seventh, image 56, starts a new column 43 to the right, at the column's top.
    EXPECT_EQ(img(46).Left, ownStart);
    EXPECT_EQ(img(46).Top, ownTop - 32);
    EXPECT_EQ(img(56).Left, leftStart + 43);
    EXPECT_EQ(img(56).Top, t.Players[1].RiverStartTop);
}

TEST_F(PlayTest, OwnCentreTileIsLaidOnlyByACallForTheRightSeat)
{
    t.LastDiscardImg = 40;
    t.LastDiscarder = 0;
    const double left = img(40).Left;
    // A draw for Bob leaves the own pending discard where it was; only a message for Carol, the
    // right seat, lays it in the own river.
    receive({.type = 5, .seat = Bob, .w = {0, 0, 0, 0}});
    EXPECT_EQ(img(40).Left, left);
    receive({.type = 5, .seat = Carol, .w = {0, 0, 0, 0}});
    EXPECT_EQ(img(40).Left, t.Players[0].RiverStartLeft);
}

TEST_F(PlayTest, RightRiverKeepsTwentyFourEntries)
{
    // Seat 2 discards 25 times. Each tile lands on the river cursor as it stood before that
    // message, and resetting Bob's count keeps his deals within the hand.
    for (int i = 0; i < 25; ++i) {
        t.LastDiscardImg = static_cast<int16_t>(40 + i);
        t.LastDiscarder = 2;
        t.WallFront = 0;
        const double rl = t.Players[2].RiverLeft, rt = t.Players[2].RiverTop;
        receive({.type = 1, .seat = Bob, .w = {0, 0, 0, 0}});
        t.Players[1].sum = 0;
        EXPECT_EQ(img(40 + i).Left, rl);
        EXPECT_EQ(img(40 + i).Top, rt);
    }
    // The river list stops at 24 entries: entry 23 is image 63, the 24th discard, so image 64 is
    // placed but not recorded.
    EXPECT_EQ(t.RiverCount, 24);
    EXPECT_EQ(t.RiverImgs[23], 63);
}

TEST_F(PlayTest, EndOfDealTurnsDownSortsAndMarksTheDeal)
{
    t.Players[1].sum = 13;
    t.Players[2].sum = 14;
    giveOwnHand({0x19, 0x18, 0x17, 0x16, 0x15, 0x14, 0x13, 0x12, 0x11, 0x29, 0x28, 0x27});
    t.WallFront = 20;
    std::vector<int> paintedHand;   // the own hand's pictures as the pause paints them
    // The probe runs at each paint the pause makes and records the pictures of own slots 4 to 16.
    w.loop().setPaintProbe([&] {
        for (int s = 4; s < 4 + 13; ++s)
            paintedHand.push_back(pictureOf(slot(0, s).Img));
    });
    receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x21}});
    // One pause of 1000 ms, with one paint just before it.
    EXPECT_EQ(w.loop().sleeps(), std::vector<int>{1000});
    EXPECT_EQ(w.loop().paintsBeforeSleeps(), std::vector<int>{1});
    EXPECT_EQ(paintedHand, std::vector<int>(13, 7)) << "the pause shows the hand turned down";
    for (int s = 4; s < 4 + 13; ++s)
        EXPECT_EQ(pictureOf(slot(0, s).Img), Standing(slot(0, s).Tile)) << "then face up, slot " << s;
    // The deal's end also sets SpecialTile to 3.
    EXPECT_EQ(t.SpecialTile, 3);
    EXPECT_EQ(img(20).Left, 19 + 48 * 16);   // no gap for the deal's last tile
    t.Players[0].sum = 13;
    t.WallFront = 30;
    receive({.type = 5, .seat = Own, .w = {0, 0, 0, 0x22}});
    // A later draw to a 13-tile hand sits one step further, 24 apart from the hand.
    EXPECT_EQ(img(30).Left, 19 + 48 * 17 + 24);
    t.Players[2].sum = 13;
    t.WallFront = 31;
    receive({.type = 5, .seat = Carol, .w = {0, 0, 0, 0}});
    // Carol's draw: 35 * 18 / 2 = 315, and 560 - 315 - 10 = 235.
    EXPECT_EQ(img(31).Top, 560 - 35.0 * 18 / 2 - 10);
    t.LiangDone[2] = 1;
    t.Players[2].sum = 13;
    t.WallFront = 32;
    receive({.type = 5, .seat = Carol, .w = {0, 0, 0, 0}});
    // Once LiangDone is set for seat 2, the gap grows from 10 to 35, so the top is 560 - 315 - 35
    // = 210.
    EXPECT_EQ(img(32).Top, 560 - 35.0 * 18 / 2 - 35);
}

TEST_F(PlayTest, ASlotBeyondTheHandRestoresTheHallAndEnds)
{
    t.Players[1].sum = 14;
    // With 14 tiles already, a four-tile deal needs slots past the hand. The fake process turns
    // the program's end into ProgramEnded.
    EXPECT_THROW(receive({.type = 1, .seat = Bob, .w = {1, 2, 3, 4}}), fake::ProgramEnded);
    EXPECT_TRUE(w.process().ended());
}

TEST_F(PlayTest, StartCountdownShowsTheThree)
{
    // Countdown value 1 starts no animation; value 2 shows frame 0 and runs Timer_ani every 1500
    // ms, with tag "0" as the current frame.
    receive({.type = 13, .w = {1}});
    EXPECT_FALSE(c.view.AniOn);
    receive({.type = 13, .w = {2}});
    EXPECT_TRUE(f.Picture_ani(0).Visible);
    EXPECT_TRUE(c.view.AniOn);
    EXPECT_EQ(f.Timer_ani.interval(), 1500);
    EXPECT_TRUE(f.Timer_ani.enabled());
    EXPECT_EQ(f.Timer_ani.tag, "0");
}

} // namespace
} // namespace torvelle::testing

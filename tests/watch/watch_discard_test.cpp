// Discards on the watcher's table: the clip, the enlarged tile at the
// centre, the rivers.
#include "watch_fixture.h"

namespace torvelle::testing {
namespace {

using WatchDiscard = WatchTest;

// Turns an image's left, top, width and height into one QRectF, so a whole placement can be
// checked in a single expectation.
QRectF Rect(const ui::Image& im) { return {im.Left, im.Top, im.Width, im.Height}; }

// Bob, the left seat, holds thirteen images, 20 to 32. Discarding 0x45 takes his last image, 32.
// The tile pauses once, enlarged and in front, and is then laid where his river starts.
TEST_F(WatchDiscard, EveryStepOfALeftSeatDiscard)
{
    give(1, 13, 20);
    // Naming the dispatcher's discard sound lets the clip list show that it plays before the
    // seat's voice clip.
    c.play.SoundFile[2] = QStringLiteral("s2.wav");
    // Image 32 is recorded at every paint during the frame, and exactly one paint is expected,
    // which is the pause.
    const auto shots = shotsAtPauses(32, [&] { receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x45}}); });
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (Shot{483.2, 363, 57.6, 42, true}));
    // The single 1000 ms sleep is that pause.
    EXPECT_EQ(sleeps(), std::vector<int>{1000});
    EXPECT_EQ(clips(), (QStringList{"s2.wav", voice + "v27101385.wav"}));
    EXPECT_EQ(w.sound().calls().back(), (fake::FakeSound::Call{QStringLiteral("setWaveVolume"), {}, 3000}));
    EXPECT_EQ(t.LastDiscard, 0x45);
    EXPECT_EQ(t.LastDiscarder, 1);
    EXPECT_EQ(t.LastDiscardImg, 32);
    EXPECT_EQ(pictureOf(32), 58);
    // The tile takes the river's old anchor, (314, 285), and the anchor moves on to (309, 303),
    // which is 5 to the left and 18 lower for the next tile.
    EXPECT_EQ(Rect(img(32)), QRectF(314, 285, 48, 35));
    EXPECT_EQ(c.play.RiverX, 314);
    EXPECT_EQ(c.play.RiverY, 285);
    EXPECT_EQ(bob.RiverLeft, 309);
    EXPECT_EQ(bob.RiverTop, 303);
    // Thirteen tiles less the one discarded leaves twelve.
    EXPECT_EQ(bob.sum, 12);
    // The table's face-up sizes follow the display.
    EXPECT_EQ(t.TileW[1], 45);
    EXPECT_EQ(t.TileH[1], 35);
}

// The right seat's river climbs the right side in columns of six, as a
// player at the table sees it, from just above the watched seat's second row.
TEST_F(WatchDiscard, RiversRunEightTilesToARowThenStartTheNext)
{
    // With the snapshot flag off the discards never pause, which is why no sleeps are expected at
    // the end.
    c.dispatch.Snap.TableSnapDone = False;
    struct Case { uint8_t bit; int r; QRectF eighth, ninth; };
    // For each seat, the eighth discard ends the first row and the ninth is the first tile of the
    // next row.
    const Case cases[] = {
        {Bob, 1, {279, 411, 48, 35}, {357, 285, 48, 35}},
        {Alice, 0, {644, 443, 36, 50}, {392, 411, 36, 50}},
        {Carol, 2, {640, 358, 48, 35}, {635, 340, 48, 35}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.r);
        // The seats use separate images: relative seat 0 uses 10 to 18, seat 1 uses 20 to 28, and
        // seat 2 uses 30 to 38.
        const int first = 10 + 10 * k.r;
        give(k.r, 9, first);
        // Nine discards of 0x11 empty the nine-tile hand.
        for (int i = 0; i < 9; ++i)
            receive({.type = 2, .seat = k.bit, .w = {0, 0, 0, 0x11}});
        // The last concealed image goes first.
        EXPECT_EQ(Rect(img(first + 1)), k.eighth);
        EXPECT_EQ(Rect(img(first)), k.ninth);
        EXPECT_EQ(seat(k.r).sum, 0);
        // Only the watched seat's laid tile is checked to sit behind the other images.
        if (k.r == 0) {
            EXPECT_TRUE(atBack(first));
        }
    }
    EXPECT_TRUE(sleeps().empty());
}

TEST_F(WatchDiscard, EnlargementFollowsTheSnapshot)
{
    struct Case { uint8_t bit; int r; bool snapshot; std::vector<Shot> shots; };
    const Case cases[] = {
        {Alice, 0, true, {{490.4, 354, 43.2, 60, false}}},
        {Carol, 2, true, {{483.2, 363, 57.6, 42, true}}},
        {Carol, 2, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.r);
        // Carol's pause matches Bob's landscape shot, 57.6 x 42 and in front, while Alice's is
        // 43.2 x 60 and not in front. With no snapshot, nothing is shot.
        c.dispatch.Snap.TableSnapDone = k.snapshot ? True : False;
        // Each case gives a one-tile hand on image 70 and clears the sounds, so only this
        // discard's clip is counted.
        give(k.r, 1, 70);
        w.sound().clear();
        const auto shots = shotsAtPauses(70, [&] { receive({.type = 2, .seat = k.bit, .w = {0, 0, 0, 0x83}}); });
        // The watched seat's tile is checked to end behind only when a pause happened.
        if (k.r == 0 && !shots.empty()) {
            EXPECT_TRUE(atBack(70));
        }
        EXPECT_EQ(shots, k.shots);
        // The voice clip plays whether or not the tile paused.
        EXPECT_EQ(voiceClips().size(), 1);
    }
    EXPECT_EQ(t.TileW[0], 48);
    EXPECT_EQ(t.TileH[0], 60);   // the face-up sizes after the display
}

TEST_F(WatchDiscard, ClipsNameTheSeatsVoiceAndTheTile)
{
    struct Case { uint8_t bit; int tile; bool sound; QStringList clips; };
    const Case cases[] = {
        {Carol, 0x83, true, {voice + "v27300243.wav"}},
        {Bob, 0x13, true, {voice + "v27101313.wav"}},
        {Bob, 0x13, false, {}},
    };
    for (const Case& k : cases) {
        // Turning sound off silences both the voice clip and s2.wav, but the tile is still taken
        // from the hand.
        c.play.FuncSoundOn = k.sound ? True : False;
        // Bob and Carol are both given two tiles again on every pass, so whichever seat discards
        // drops to exactly one.
        give(1, 2, 10);
        give(2, 2, 20);
        w.sound().clear();
        receive({.type = 2, .seat = k.bit, .w = {0, 0, 0, k.tile}});
        EXPECT_EQ(voiceClips(), k.clips);
        EXPECT_EQ(clips().contains(QStringLiteral("s2.wav")), k.sound);
        EXPECT_EQ(seat(k.bit == Bob ? 1 : 2).sum, 1);
    }
}

TEST_F(WatchDiscard, WatchedHandGivesItsLastImageUnlessOpen)
{
    // Thirteen different codes, so the discarded 0x13 can be found in only one slot.
    const int codes[] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26};
    auto deal = [&] {
        give(0, 13, 0);
        for (int k = 0; k < 13; ++k) {
            // Slot 4+k holds codes[k] on image k at x = 19 + 48*(4+k). For example, image 2 sits
            // in slot 6 at x 307.
            me.Hand[static_cast<std::size_t>(4 + k)].Tile = static_cast<TileCode>(codes[k]);
            img(k).Move(19 + 48 * (4 + k), 564, 48, 78);
        }
    };
    deal();
    // With the hand closed, the last image, 12, is given up whatever the code, and image 2 does
    // not move.
    receive({.type = 2, .seat = Alice, .w = {0, 0, 0, 0x13}});
    EXPECT_EQ(t.LastDiscardImg, 12);
    EXPECT_EQ(img(2).Left, 19 + 48 * 6);

    // Once the hand is open, the image holding 0x13 (image 2, in slot 6) is taken. Each later tile
    // moves one slot left, so slot k holds codes[k-3] at 19 + 48k; slot 6 now holds 0x14 at x 307.
    c.dispatch.Users[0].WatchHandOpen = 1;
    deal();
    receive({.type = 2, .seat = Alice, .w = {0, 0, 0, 0x13}});
    EXPECT_EQ(t.LastDiscardImg, 2);
    for (int k = 6; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slot(0, k).Tile, codes[k - 3]);
        EXPECT_EQ(img(slot(0, k).Img).Left, 19 + 48 * k);
        EXPECT_EQ(img(slot(0, k).Img).Top, 564);
    }
    deal();
    receive({.type = 2, .seat = Alice, .w = {0, 0, 0, 0x49}});
    EXPECT_EQ(t.LastDiscardImg, 12);   // not held: the last one
    EXPECT_EQ(me.sum, 12);
}

TEST_F(WatchDiscard, ASlotWithNoImageIsSkippedAndTheCountStillDrops)
{
    give(1, 3, 20);
    // Bob's three tiles fill slots HandStart to HandStart+2, and the last of them has its image
    // removed.
    bob.Hand[static_cast<std::size_t>(bob.HandStart + 2)].Img = -1;
    // LastDiscardImg is preset so the test can show that nothing overwrites it.
    t.LastDiscardImg = 5;
    const PlayerState before = bob;
    receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x45}});
    // The count still falls, but no tile is laid, so the river anchor stays put while the voice
    // still plays.
    EXPECT_EQ(bob.sum, 2);
    EXPECT_EQ(t.LastDiscardImg, 5);
    EXPECT_EQ(bob.RiverLeft, before.RiverLeft);
    EXPECT_EQ(bob.RiverTop, before.RiverTop);
    EXPECT_EQ(voiceClips(), QStringList{voice + "v27101385.wav"});
    // The next discard gives up the tile below it.
    receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x45}});
    EXPECT_EQ(bob.sum, 1);
    // The next discard takes slot HandStart+1, whose image is 21.
    EXPECT_EQ(t.LastDiscardImg, 21);
    EXPECT_EQ(pictureOf(21), 58);
}

TEST_F(WatchDiscard, NoSeatOrNoTileLaysNothing)
{
    give(1, 3, 10);
    const auto before = t.Players;
    // Seat byte 8 matches none of the seat bits 2, 1 and 4, so no count or river changes.
    feed(F(2, 8, 0, {0, 0, 0, 0x45}));
    EXPECT_EQ(t.Players[1].sum, 3);
    EXPECT_EQ(t.Players[1].RiverLeft, before[1].RiverLeft);
    EXPECT_EQ(t.Players[2].RiverLeft, before[2].RiverLeft);

    const QRectF carolsTile = Rect(img(10));
    // Carol holds no tiles. The discard is still recorded with discarder 2 and plays her voice
    // clip, but her count stays 0 and image 10 is not moved.
    receive({.type = 2, .seat = Carol, .w = {0, 0, 0, 0x45}});
    EXPECT_EQ(carol.sum, 0);
    EXPECT_EQ(carol.RiverLeft, before[2].RiverLeft);
    EXPECT_EQ(t.LastDiscard, 0x45);
    EXPECT_EQ(t.LastDiscarder, 2);
    EXPECT_EQ(voiceClips(), QStringList{voice + "v27300285.wav"});
    EXPECT_EQ(Rect(img(10)), carolsTile);
}

} // namespace
} // namespace torvelle::testing

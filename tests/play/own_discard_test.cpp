// The player's own discards as the server announces them, the discard
// voice clips, the own declaration that comes with a discard, and the
// concealed tiles' moves of the own chow.
#include "play_fixture.h"

#include "play/HandDisplays.h"
#include "play/TileImages.h"

namespace torvelle::testing {
namespace {

class OwnDiscard : public PlayTest {
protected:
    OwnDiscard()
    {
        for (auto& u : c.dispatch.Users) {
            u.VoiceLang = "a";
            u.VoiceCode = "b";
            u.SexByte = 1;
            u.VoiceKind = 3;
        }
    }
    // The own hand with its standing pictures shown.
    void hand(std::initializer_list<int> tiles, int firstImg = 0)
    {
        giveOwnHand(tiles, firstImg);
        const PlayerState& me = t.Players[0];
        for (int s = me.HandStart; s < me.HandStart + me.sum; ++s)
            play::ShowTile(c, slot(0, s).Img, Standing(slot(0, s).Tile));
    }
    void discard(int tile, std::initializer_list<std::pair<int, int>> body = {})
    {
        receive({.type = 2, .seat = Own, .w = {0, 0, 0, tile}, .body = body});
    }
};

TEST_F(OwnDiscard, ConfirmedLocalDiscardOnlyClearsTheMark)
{
    hand({0x21, 0x23, 0x25});
    t.LastOwnDiscard = 0x27;
    t.LastDiscardImg = 50;
    img(50).Move(494, 359, 36, 50);
    discard(0x27);
    EXPECT_EQ(t.LastOwnDiscard, 0);
    EXPECT_EQ(t.LastDiscardImg, 50);
    EXPECT_EQ(img(50).Left, 494);
    expectOwnHand({{0x21, 0}, {0x23, 1}, {0x25, 2}});
}

TEST_F(OwnDiscard, ServerTakingAnotherTileSwapsItWithTheLocalOne)
{
    hand({0x21, 0x25, 0x26});
    t.LastOwnDiscard = 0x22;   // shown at the centre, already out of the hand
    t.LastDiscardImg = 50;
    img(1).Top = HandTop - 10;
    t.TileW[0] = 36;
    discard(0x25);
    EXPECT_EQ(pictureOf(50), Lying(0x25));
    expectOwnHand({{0x21, 0}, {0x22, 1}, {0x26, 2}});
    EXPECT_EQ(t.LastOwnDiscard, 0);
    EXPECT_EQ(t.Players[0].sum, 3);
}

TEST_F(OwnDiscard, NormalDiscardClosesTheGapAndSorts)
{
    hand({0x25, 0x23, 0x21, 0x27, 0x29});
    img(3).Top = HandTop - 10;   // a raised hint
    discard(0x23);
    EXPECT_EQ(t.LastDiscardImg, 1);
    EXPECT_EQ(pictureOf(1), Lying(0x23));
    EXPECT_EQ(img(1).Width, 36);
    EXPECT_EQ(img(1).Height, 50);
    EXPECT_EQ(img(1).Left, (1024 - 48) / 2);
    EXPECT_EQ(img(1).Top, (768 - 78) / 2);
    EXPECT_TRUE(atBack(1));
    expectOwnHand({{0x21, 0}, {0x25, 2}, {0x27, 3}, {0x29, 4}});
    EXPECT_EQ(t.Players[0].sum2, 4);
}

TEST_F(OwnDiscard, ShownHandDiscardIsSearchedFromTheRightAndNothingShifts)
{
    hand({0x25, 0x23, 0x25});
    t.OwnLiang = True;
    t.LiangDone[0] = 1;
    discard(0x25);
    EXPECT_EQ(t.LastDiscardImg, 2);
    EXPECT_EQ(img(2).Width, 36);
    EXPECT_EQ(img(2).Left, (1024 - 48) / 2);
    EXPECT_TRUE(atBack(2));
    EXPECT_EQ(t.Players[0].sum, 2);
    EXPECT_EQ(t.Players[0].sum2, 2);
    expectOwnHand({{0x25, 0}, {0x23, 1}});
}

TEST_F(OwnDiscard, OwnDeclarationMarksTheSeatAndLaysNothing)
{
    hand({0x21, 0x23, 0x25, 0x27, 0x29});
    w.sound().clear();
    discard(0x29, {{16, 1}, {17, 0}});
    EXPECT_EQ(t.LiangDone[0], 1);
    EXPECT_TRUE(f.imgTing(0).Visible);
    expectOwnHand({{0x21, 0}, {0x23, 1}, {0x25, 2}, {0x27, 3}});   // still standing
    EXPECT_EQ(w.sound().played(), QStringList{"s2.wav"});      // no clip, no declaration voice
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(f.tsSpeak.exists(i) && f.tsSpeak(i).Visible) << i;
}

struct VoiceCase { uint8_t seat; int tile; int decl; QStringList clips; };
class DiscardVoice : public OwnDiscard, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(DiscardVoice, NamesTheTileWithWanAndTongExchanged)
{
    const VoiceCase& k = GetParam();
    hand({0x43, 0x83, 0x25, 0x11});
    PlayerState& bob = t.Players[1];
    for (int s = 0; s < 4; ++s)
        bob.Hand[std::size_t(4 + s)] = {SlotConcealed, 0, int16_t(20 + s)};
    bob.sum = 4;
    w.sound().clear();
    receive({.type = 2, .seat = k.seat, .w = {0, 0, 0, k.tile}, .body = {{16, k.decl}}});
    EXPECT_EQ(w.sound().played(), QStringList{"s2.wav"} + k.clips);
}

INSTANTIATE_TEST_SUITE_P(Discards, DiscardVoice, ::testing::Values(
    VoiceCase{Bob, 0x43, 0, {"vab1383.wav"}},
    VoiceCase{Bob, 0x83, 0, {"vab1343.wav"}},
    VoiceCase{Bob, 0x25, 0, {"vab1325.wav"}},
    VoiceCase{Bob, 0x11, 2, {"vab1311.wav", "vab1301.wav"}},
    VoiceCase{Own, 0x25, 0, {"vab1325.wav"}},
    VoiceCase{Own, 0x25, 1, {}},
    VoiceCase{Own, 0x25, 2, {}}));

TEST_F(OwnDiscard, ASwappedDiscardLeavesAHandThatChangedDuringItsPauseAlone)
{
    // Bob discards a tile from inside his hand (not the one he drew): the
    // drawn tile's picture fills the gap after a pause. When his hand
    // changes during the pause (here his next discard), the picture that
    // discard laid in the centre stays there.
    PlayerState& bob = t.Players[1];
    for (int s = 0; s < 4; ++s)
        bob.Hand[std::size_t(4 + s)] = {SlotConcealed, 0, int16_t(20 + s)};
    bob.sum = 4;
    w.random().script({0.9});   // the third tile (picture 22) goes, the drawn one (23) takes its place
    QRectF centred;
    w.post([&] {
        receive({.type = 2, .seat = Bob, .w = {0, 0, 0, 0x21}});
        const ui::Image* im = play::TileImage(c, 23);
        centred = {im->Left, im->Top, im->Width, im->Height};
    });
    receive({.type = 2, .seat = Bob, .w = {0, 1, 0, 0x25}});
    EXPECT_EQ(t.LastDiscardImg, 23);
    EXPECT_EQ(bob.sum, 2);
    const ui::Image* im = play::TileImage(c, 23);
    EXPECT_EQ(QRectF(im->Left, im->Top, im->Width, im->Height), centred);
}

// DoMyChi with hand slots a < b of a seven-tile hand at slots 4..10: every
// other tile keeps its order and moves to slots 7.. by its change of slot.
struct ChiCase { int a, b; };
class OwnChowMoves : public PlayTest, public ::testing::WithParamInterface<ChiCase> {};

TEST_P(OwnChowMoves, RemainingTilesFillSlotsFromSevenInOrder)
{
    const ChiCase k = GetParam();
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27});
    PlayerState& me = t.Players[0];
    me.Hand[1] = me.Hand[std::size_t(k.a)];
    me.Hand[2] = me.Hand[std::size_t(k.b)];
    me.Hand[3] = {SlotChow, 0x29, 50};
    play::DoMyChi(c, k.a, k.b, {0x21, 0x22, 0x23});
    int to = 7;
    for (int from = 4; from <= 10; ++from) {
        if (from == k.a || from == k.b) continue;
        const int im = from - 4;
        SCOPED_TRACE(::testing::Message() << "tile from slot " << from);
        EXPECT_EQ(slot(0, to).Img, im);
        EXPECT_EQ(slot(0, to).Tile, 0x21 + im);
        EXPECT_EQ(img(im).Left, HandLeft + 48 * to);   // moved by its change of slot
        EXPECT_EQ(img(im).Top, HandTop);
        ++to;
    }
    EXPECT_EQ(to, 12);
}

INSTANTIATE_TEST_SUITE_P(Chow, OwnChowMoves, ::testing::Values(
    ChiCase{6, 7},    // side by side: left of a three slots, right of b one
    ChiCase{4, 6},    // a is the first concealed tile: no pass 2
    ChiCase{4, 5},
    ChiCase{5, 9}));

} // namespace
} // namespace torvelle::testing

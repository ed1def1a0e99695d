// The own claims: the claim frames and the meld slots they write, the chow
// and kong candidates, and the confirmed melds laid into the own row.
#include "play_fixture.h"

#include "play/ClaimOptions.h"
#include "play/ClaimSenders.h"
#include "play/Claims.h"
#include "play/TileImages.h"

namespace torvelle::testing {
namespace {

// The prompt option the fixture uses; every expected own frame carries it, so a sender's frame
// matches Out only when it reads c.play.PromptOption.
constexpr int Option = 9;

// Builds the expected frame of an own claim, so each test states only the frame type, its four
// words and, rarely, a body.
MsgFrame Out(int type, std::array<int, 4> w, std::initializer_list<std::pair<int, int>> body = {})
{
    return F(type, Own, Option, w, body);
}

// Fixture for the own seat's claim senders and finders, with the option, the turn length and the
// last discard's image set in the constructor.
class OwnClaims : public PlayTest {
protected:
    OwnClaims()
    {
        c.play.PromptOption = Option;
        // Eight seconds a turn makes the half-turn countdown of a choice 4, the value
        // expectHalfCountdown checks.
        c.play.TurnSeconds = 8;
        // Image 60 stands for the last discard: a pong or chow writes it into the third meld slot,
        // as slot(0, 3) shows in the tests below.
        t.LastDiscardImg = 60;
        // All six claim buttons start visible so each test can check which ones a finder hides and
        // which it leaves.
        for (int k = 0; k <= 5; ++k)
            f.Operation(k).Visible = true;
    }
    // The own seat is always Players[0] in these tests.
    PlayerState& me = t.Players[0];

    // The own concealed hand standing, each picture showing its face.
    void standHand(std::initializer_list<int> tiles)
    {
        // giveOwnHand lays the tiles from slot 4 with images 0 on; the loop then gives each of the
        // sum slots from HandStart its standing face.
        giveOwnHand(tiles);
        for (int s = me.HandStart; s < me.HandStart + me.sum; ++s)
            play::ShowTile(c, slot(0, s).Img, Standing(slot(0, s).Tile));
    }

    // Checks one choice picture: shown, clickable, at its place, at 38.4 x 62.4 (0.8 of the 48 x
    // 78 own tile) and showing the standing face, whose resource id is 201 above the picture
    // index.
    void expectChoice(ui::Image& im, double left, double top, int tile)
    {
        EXPECT_TRUE(im.Visible);
        EXPECT_TRUE(im.Enabled);
        EXPECT_DOUBLE_EQ(im.Left, left);
        EXPECT_DOUBLE_EQ(im.Top, top);
        EXPECT_DOUBLE_EQ(im.Width, 38.4);
        EXPECT_DOUBLE_EQ(im.Height, 62.4);
        EXPECT_EQ(im.picture().resourceId, 201 + Standing(tile));
    }
    // The half-turn countdown of a choice.
    void expectHalfCountdown()
    {
        // Half of TurnSeconds 8; the number is drawn green (0xFF00) and the turn countdown timer
        // runs, so a choice has a running clock.
        EXPECT_EQ(c.play.CountDown, 4);
        EXPECT_EQ(f.Number.caption(), QStringLiteral("4"));
        EXPECT_EQ(f.Number.ForeColor, 0xFF00);
        EXPECT_TRUE(f.Number.Visible);
        EXPECT_TRUE(f.Time_Img.Visible);
        EXPECT_TRUE(c.conn.SoftTimers[connection::TurnCountdown].Flag);
    }
    // Meld pictures lie at 45 x 60, whatever size the hand picture had before.
    void expectMeldPicture(int im, double left, double top, int entry)
    {
        SCOPED_TRACE(::testing::Message() << "image " << im);
        EXPECT_EQ(img(im).Left, left);
        EXPECT_EQ(img(im).Top, top);
        EXPECT_EQ(img(im).Width, 45);
        EXPECT_EQ(img(im).Height, 60);
        EXPECT_EQ(pictureOf(im), entry);
    }
};

TEST_F(OwnClaims, PongCopiesThePairIntoTheMeldSlotsAndMovesNoPicture)
{
    // The pair of 0x25 sits at hand positions 5 and 6, that is slots 9 and 10 with images 5 and 6.
    giveOwnHand({0x21, 0x22, 0x23, 0x24, 0x41, 0x25, 0x25, 0x81});
    const double before = img(5).Left;
    // The sender writes meld slots 1 to 3 and queues the frame; the hand's slots and pictures wait
    // for the confirmation.
    play::SendPeng(c, 0x25);
    // The pair's images fill the first two meld slots and the last discard's image 60 the third.
    EXPECT_EQ(slot(0, 1), (TileSlot{SlotPong, 0x25, 5}));
    EXPECT_EQ(slot(0, 2), (TileSlot{SlotPong, 0x25, 6}));
    EXPECT_EQ(slot(0, 3), (TileSlot{SlotPong, 0x25, 60}));
    // Slot 9 still holds the concealed 0x25 with image 5, so a refused claim leaves the hand as it
    // was.
    EXPECT_EQ(slot(0, 9), (TileSlot{SlotConcealed, 0x25, 5}));
    // Action word 8 is the pong; each tile word is 0x2000 over the tile code.
    EXPECT_EQ(sentFrames(), QList<MsgFrame>{Out(7, {8, 0x2025, 0x2025, 0x2025})});
    EXPECT_TRUE(c.play.ClaimSent);
    EXPECT_EQ(img(5).Left, before);
}

// Every sender's frame; the tile words carry the claim flag above the low
// twelve bits of the code.
TEST_F(OwnClaims, EachSenderQueuesItsFrame)
{
    // One sender call with the frame it must queue, whether it marks a claim as sent and what it
    // writes into meld slot 1.
    struct Case {
        const char* name;
        std::function<void()> send;
        MsgFrame frame;
        bool claimSent;
        TileSlot firstMeldSlot;
    };
    // With the hand below, slots 4 to 7 hold 0x25 (images 0 to 3), slot 8 holds 0x47 (image 4) and
    // slot 9 holds 0x81 (image 5); 16, 32, 64, 4, 128 and 8 are the kong, concealed kong, added
    // kong, chow, win and pong action words.
    const std::vector<Case> cases = {
        {"direct kong", [&] { play::SendZhiGang(c, 4); }, Out(7, {16, 0x2025, 0x2025, 0x2025}), true, {4, 0x25, 0}},
        {"concealed kong", [&] { play::SendAnGang(c, 4); }, Out(7, {32, 0x2025, 0x2025, 0x2025}), true, {5, 0x25, 0}},
        {"added kong", [&] { play::SendXuGang(c, 8); }, Out(7, {64, 0, 0, 0x2047}), true, {6, 0x47, 4}},
        {"chow in the chosen order", [&] { play::SendChi(c, 9, 4); }, Out(7, {4, 0x2081, 0x2025, 0x2083}), true,
         {2, 0x81, 5}},
        {"win", [&] { play::SendHu(c); }, Out(7, {128, 0, 0, 0}), false, {}},
        {"flag bits above the code", [&] { play::SendClaim(c, 8, {0x1025, 0x1025, 0x1025}); },
         Out(7, {8, 0x2025, 0x2025, 0x2025}), false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        giveOwnHand({0x25, 0x25, 0x25, 0x25, 0x47, 0x81});
        t.LastDiscard = 0x83;
        me.MeldEnd = 3;
        // Meld slot 1 is emptied for each case so a sender that writes no meld, such as the win,
        // leaves it at {}.
        me.Hand[1] = {};
        c.play.ClaimSent = False;
        k.send();
        // sentFrames drains the queue, so each case sees only its own frame.
        EXPECT_EQ(sentFrames(), QList<MsgFrame>{k.frame});
        EXPECT_EQ(bool(c.play.ClaimSent), k.claimSent);
        EXPECT_EQ(slot(0, 1), k.firstMeldSlot);
    }
    EXPECT_EQ(slot(0, 3), (TileSlot{SlotChow, 0x83, 60}));   // the last case's chow left it
}

TEST_F(OwnClaims, PongWithoutAPairWritesAndSendsNothing)
{
    // Only one 0x25 is held, so there is no pair to meld.
    giveOwnHand({0x21, 0x25, 0x26, 0x81});
    const TileSlot meld = slot(0, 1);
    play::SendPeng(c, 0x25);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(c.play.ClaimSent);
    // The meld slot keeps what giveOwnHand put there: a failed pong writes nothing.
    EXPECT_EQ(slot(0, 1), meld);
}

TEST_F(OwnClaims, ThreeChowsAreOfferedInRowsAboveTheChowButton)
{
    // With 0x85 discarded the hand offers 83-84, 84-86 and 86-87, each pair drawn as two pictures.
    giveOwnHand({0x21, 0x83, 0x84, 0x86, 0x87});
    for (int k = 0; k <= 5; ++k)
        f.Chi(k).Visible = false;
    play::FindChiOptions(c, 0x85);
    const int tiles[] = {0x83, 0x84, 0x84, 0x86, 0x86, 0x87};
    // Rows rise by 49.92, which is 0.8 of the 62.4 choice height; the two columns stand 38.4
    // apart, one choice width.
    const double tops[] = {461, 411.08, 361.16};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        expectChoice(f.Chi(k), k % 2 ? 496.4 : 458, tops[k / 2], tiles[k]);
    }
    // Only the chow button (Operation 0) stays; the other claim buttons are hidden while the
    // player chooses.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.Operation(k).Visible);
    expectHalfCountdown();
    // Three candidates mean a choice, so nothing goes out yet.
    EXPECT_TRUE(sentFrames().isEmpty());
}

// Which chows a discard finds: the slots of each candidate (the last slot of
// a rank when it is held twice); one candidate goes out at once.
TEST_F(OwnClaims, ChowCandidates)
{
    struct Case {
        const char* name;
        std::initializer_list<int> hand;
        int discard;
        std::vector<int> options;
    };
    // Hands start at slot 4: in the first case 0x84 is slot 4 and 0x86 slot 5, so the options are
    // slots 4 and 5; held twice, 0x84 fills slots 4 and 5 and the higher one is taken.
    const Case cases[] = {
        {"one candidate", {0x84, 0x86, 0x89}, 0x85, {4, 5}},
        {"a rank held twice gives its higher slot", {0x84, 0x84, 0x86}, 0x85, {5, 6}},
        {"rank 1 tests only the tiles above", {0x22, 0x23, 0x29}, 0x21, {4, 5}},
        {"rank 9 tests only the tiles below", {0x21, 0x27, 0x28}, 0x29, {5, 6}},
        {"a suit not held", {0x21, 0x22, 0x23}, 0x85, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        giveOwnHand(k.hand);
        f.Operation(0).Visible = true;
        c.play.ClaimSent = False;
        t.LastDiscard = static_cast<TileCode>(k.discard);
        play::FindChiOptions(c, k.discard);
        const auto out = sentFrames();
        // With no candidate nothing is sent and the chow button stays for the player.
        if (k.options.empty()) {
            EXPECT_TRUE(out.isEmpty());
            EXPECT_TRUE(f.Operation(0).Visible);
            continue;
        }
        EXPECT_EQ(c.play.ChiOptions[0], k.options[0]);
        EXPECT_EQ(c.play.ChiOptions[1], k.options[1]);
        // One candidate is sent at once with the chow action 4 and the discard, flagged, in word
        // 3, and the chow button is hidden.
        EXPECT_FALSE(f.Operation(0).Visible);
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(out[0].word(0), 4);
        EXPECT_EQ(out[0].word(3), 0x2000 | k.discard);
    }
}

TEST_F(OwnClaims, TwoConcealedKongsAreOfferedInAColumn)
{
    giveOwnHand({0x25, 0x25, 0x25, 0x25, 0x47, 0x47, 0x47, 0x47, 0x81});
    // 0x20 is the concealed-kong flag; PromptKongs lists 0x25 and 0x47 as the offered concealed
    // kongs.
    c.play.ClaimFlags = 0x20;
    c.play.PromptKongs = {0, {0x25, 0x47}};
    play::SetTileSize(c, 0, 48, 78);   // as the claim bar leaves it
    play::FindGangOptions(c);
    // Kong choices stand in one column at left 408, rising by the same 49.92 as the chow rows.
    expectChoice(f.Gang(0), 408, 461, 0x25);
    expectChoice(f.Gang(1), 408, 411.08, 0x47);
    // Each option is the first slot of its four tiles: 0x25 fills slots 4 to 7, 0x47 slots 8 to
    // 11.
    EXPECT_EQ(c.play.GangOptions[0], 4);
    EXPECT_EQ(c.play.GangOptions[1], 8);
    for (int k : {0, 1, 3, 4, 5})
        EXPECT_FALSE(f.Operation(k).Visible) << k;
    // The kong button (Operation 2) stays visible while the two choices wait.
    EXPECT_TRUE(f.Operation(2).Visible);
    expectHalfCountdown();
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(OwnClaims, KongCandidatesAndWhatGoesOut)
{
    struct Case {
        const char* name;
        std::initializer_list<int> hand;
        int flags;
        wire::KongOffer offer;
        std::vector<std::array<int, 4>> frames;
        int gangPictures;
    };
    // Flags 0x10, 0x20 and 0x40 select direct, concealed and added kongs; 0x60 offers both of the
    // last two, and one candidate then goes out under each kind, two frames.
    const Case cases[] = {
        {"one direct kong", {0x21, 0x22, 0x23, 0x24, 0x41, 0x25, 0x25, 0x25}, 0x10, {}, {{16, 0x2025, 0x2025, 0x2025}}, 0},
        {"an added kong's tile not held", {0x21, 0x22}, 0x40, {0x25, {}}, {}, 0},
        {"a concealed kong's tile not held", {0x21, 0x22}, 0x20, {0, {0x33}}, {}, 0},
        // One candidate goes out under every kong kind offered.
        {"one candidate under two kinds", {0x21, 0x25, 0x81}, 0x60, {0x25, {}},
         {{32, 0x2025, 0x2025, 0x2025}, {64, 0, 0, 0x2025}}, 0},
        {"more candidates than pictures", {0x25, 0x25, 0x25, 0x25}, 0x20,
         {0, {0x25, 0x25, 0x25, 0x25, 0x25, 0x25, 0x25}}, {}, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        giveOwnHand(k.hand);
        // Only Gang 0 to 4 exist, so seven offered candidates show five pictures and send nothing.
        for (int g = 0; g <= 4; ++g)
            f.Gang(g).Visible = false;
        f.Operation(2).Visible = true;
        t.LastDiscard = 0x25;
        c.play.ClaimFlags = static_cast<int16_t>(k.flags);
        c.play.PromptKongs = k.offer;
        play::FindGangOptions(c);
        const auto out = sentFrames();
        ASSERT_EQ(out.size(), qsizetype(k.frames.size()));
        for (std::size_t i = 0; i < k.frames.size(); ++i) {
            const auto& wd = k.frames[i];
            EXPECT_EQ(out[qsizetype(i)], Out(7, {wd[0], wd[1], wd[2], wd[3]})) << i;
        }
        // The kong button is hidden exactly when a frame went out.
        EXPECT_EQ(f.Operation(2).Visible, k.frames.empty());
        int shown = 0;
        for (int g = 0; g <= 4; ++g)
            shown += f.Gang(g).Visible ? 1 : 0;
        EXPECT_EQ(shown, k.gangPictures);
        // When nothing goes out the choice countdown starts, even when no candidate was found.
        if (k.frames.empty())
            expectHalfCountdown();
    }
}

// The hand of the confirmed-meld cases: 13 tiles from slot 4, images 0..12,
// 条5 in slots 8, 9 and 10.
class OwnMelds : public OwnClaims {
protected:
    void pongHand()
    {
        // 0x25 sits at hand positions 4, 5 and 6: slots 8, 9 and 10, images 4, 5 and 6.
        standHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x25, 0x25, 0x27, 0x28, 0x41, 0x42, 0x43, 0x44});
        // Places the discard's picture where a discard lies, so the tests can see it move into the
        // meld.
        img(60).Move(480, 340, 36, 50);
    }
    void confirm(int action, std::array<int, 3> tiles)
    {
        // Receives the server's confirmation of an own claim: action word then the three tile
        // words.
        receive({.type = 7, .seat = Own, .w = {action, tiles[0], tiles[1], tiles[2]}});
    }
};

TEST_F(OwnMelds, ConfirmedPongLaysTheMeldAndMovesTheHandRight)
{
    pongHand();
    play::SendPeng(c, 0x25);
    // Drains the pong frame so only what the confirmation does is checked.
    sentFrames();
    w.sound().clear();
    confirm(8, {0x25, 0x25, 0x25});
    const int meldImgs[] = {4, 5, 60};
    for (int k = 0; k < 3; ++k) {
        // Meld tiles step 43 to the right from 105 on row 564; lying 0x25 is resource 214.
        expectMeldPicture(meldImgs[k], 105 + 43 * k, 564, Lying(0x25));
        EXPECT_EQ(pictureOf(meldImgs[k]) + 201, 214);
    }
    EXPECT_TRUE(inFront(60));
    // Three tiles moved from the hand into the meld, so the hand starts three slots later, at 7,
    // and the unused 0x25 keeps image 6.
    EXPECT_EQ(me.HandStart, 7);
    EXPECT_EQ(me.MeldEnd, 6);
    expectOwnHand({{0x21, 0}, {0x22, 1}, {0x23, 2}, {0x24, 3}, {0x25, 6}, {0x27, 7}, {0x28, 8}, {0x41, 9},
                   {0x42, 10}, {0x43, 11}, {0x44, 12}});
    EXPECT_FALSE(f.Speak(0).Visible);
    EXPECT_FALSE(f.Speak(1).Visible);
    // An own pong shows no caption and plays no sound.
    EXPECT_TRUE(w.sound().calls().isEmpty());
}

TEST_F(OwnMelds, AddedKongLaysTheFourthTileOnThePong)
{
    pongHand();
    play::SendPeng(c, 0x25);
    confirm(8, {0x25, 0x25, 0x25});
    c.play.ClaimFlags = 0x40;
    c.play.GangOptions[0] = 11;   // the third 条5, now in slot 11
    play::SendXuGang(c, 11);
    sentFrames();
    confirm(64, {0, 0, 0x25});
    // The fourth tile's image 6 lies over the middle meld tile: left 105 + 43 = 148, and 18 above
    // row 564.
    expectMeldPicture(6, 148, 546, Lying(0x25));
    // The laid fourth tile becomes the last discard, as a tile others may claim.
    EXPECT_EQ(t.LastDiscardImg, 6);
    EXPECT_EQ(t.LastDiscard, 0x25);
    EXPECT_EQ(me.MeldEnd, 6);
    expectOwnHand({{0x21, 0}, {0x22, 1}, {0x23, 2}, {0x24, 3}, {0x27, 7}, {0x28, 8}, {0x41, 9}, {0x42, 10},
                   {0x43, 11}, {0x44, 12}});
    EXPECT_FALSE(t.DrawFront);
}

TEST_F(OwnMelds, ConcealedKongLaysThreeBacksAndTheFourthFaceUp)
{
    // 0x47 at hand positions 4 to 7: slots 8 to 11, images 4 to 7.
    standHand({0x21, 0x22, 0x23, 0x24, 0x47, 0x47, 0x47, 0x47, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86});
    c.play.GangOptions[0] = 8;
    play::SendAnGang(c, 8);
    sentFrames();
    confirm(32, {0x47, 0x47, 0x47});
    for (int k = 0; k < 3; ++k)
        expectMeldPicture(4 + k, 105 + 43 * k, 564, 8);
    expectMeldPicture(7, 148, 546, Lying(0x47));
    // The fourth tile lies face up over the middle one, as in the added kong; lying 0x47 is
    // resource 225.
    EXPECT_EQ(pictureOf(7) + 201, 225);
    EXPECT_TRUE(inFront(7));
    EXPECT_EQ(t.LastDiscardImg, 7);
    EXPECT_EQ(me.MeldEnd, 6);
    expectOwnHand({{0x21, 0}, {0x22, 1}, {0x23, 2}, {0x24, 3}, {0x81, 8}, {0x82, 9}, {0x83, 10}, {0x84, 11},
                   {0x85, 12}, {0x86, 13}});
    EXPECT_FALSE(t.DrawFront);
    // After a concealed kong NoRiverDraw is set and DrawFront cleared.
    EXPECT_TRUE(c.play.NoRiverDraw);
}

TEST_F(OwnMelds, DirectKongPutsTheDiscardOnTopAndKeepsTheMeldStacking)
{
    pongHand();
    // With three 0x25 in hand and 0x10 (direct kong) offered, the single candidate goes out
    // without a choice.
    t.LastDiscard = 0x25;
    c.play.ClaimFlags = 0x10;
    play::FindGangOptions(c);
    EXPECT_FALSE(f.Operation(2).Visible);
    EXPECT_EQ(sentFrames(), QList<MsgFrame>{Out(7, {16, 0x2025, 0x2025, 0x2025})});
    // Sends the three hand pictures to the back so the check below shows the confirmation does not
    // raise them.
    for (int im : {4, 5, 6})
        img(im).ZOrder(1);
    confirm(16, {0x25, 0x25, 0x25});
    for (int k = 0; k < 3; ++k)
        expectMeldPicture(4 + k, 105 + 43 * k, 564, Lying(0x25));
    EXPECT_LT(zOf(6), zOf(7));   // not brought to the front
    // The discard, image 60, becomes the fourth tile and lies on top at 148, 546.
    expectMeldPicture(60, 148, 546, Lying(0x25));
    EXPECT_TRUE(inFront(60));
    expectOwnHand({{0x21, 0}, {0x22, 1}, {0x23, 2}, {0x24, 3}, {0x27, 7}, {0x28, 8}, {0x41, 9}, {0x42, 10},
                   {0x43, 11}, {0x44, 12}});
}

// A triplet kept face down in the shown hand (亮倒) becomes a kong on a
// discard: it leaves the hidden list and lies face up in the meld row, and
// the other hidden triplet stays face down before the face-up tiles.
TEST_F(OwnMelds, AHiddenTripletOfTheShownHandBecomesAKong)
{
    // The shown hand hides the triplets of 0x21 (images 0 to 2) and 0x25 (images 3 to 5).
    standHand({0x21, 0x21, 0x21, 0x25, 0x25, 0x25, 0x27, 0x28, 0x29, 0x31, 0x32, 0x33, 0x34});
    t.AnDaoChosen[0] = {0, 4, 0x21};
    t.AnDaoChosen[1] = {3, 7, 0x25};
    // Two hidden triplets are recorded; the kong on 0x25 must drop the second entry.
    t.AnDaoChosenCount = 2;
    receive({.type = 11, .seat = Own, .body = {{16, 2}}});
    img(60).Move(480, 340, 36, 50);
    t.LastDiscard = 0x25;
    c.play.ClaimFlags = 0x10;
    play::FindGangOptions(c);
    EXPECT_EQ(sentFrames(), QList<MsgFrame>{Out(7, {16, 0x2025, 0x2025, 0x2025})});
    confirm(16, {0x25, 0x25, 0x25});

    // The count falls to 1 and the freed entry reads 0.
    EXPECT_EQ(t.AnDaoChosenCount, 1);
    EXPECT_EQ(t.AnDaoChosen[0].Tile, 0x21);
    EXPECT_EQ(t.AnDaoChosen[1].Tile, 0);
    for (int k = 0; k < 3; ++k)
        expectMeldPicture(3 + k, 105 + 43 * k, 564, Lying(0x25));
    expectMeldPicture(60, 148, 546, Lying(0x25));
    // The three 0x25 left the hand, so it starts at slot 7 with ten tiles, the remaining hidden
    // triplet first.
    EXPECT_EQ(me.HandStart, 7);
    EXPECT_EQ(me.sum, 10);
    const int faceUp[] = {0x27, 0x28, 0x29, 0x31, 0x32, 0x33, 0x34};
    for (int s = 7; s < 17; ++s) {
        SCOPED_TRACE(s);
        const bool hidden = s < 10;
        const int im = hidden ? s - 7 : s - 4;
        EXPECT_EQ(slot(0, s).Img, im);
        EXPECT_EQ(slot(0, s).Tile, hidden ? 0x21 : faceUp[s - 10]);
        EXPECT_EQ(pictureOf(im), hidden ? 8 : Lying(faceUp[s - 10]));
        // Hand pictures stand 48 apart by slot number from HandLeft.
        EXPECT_EQ(img(im).Left, HandLeft + 48 * s);
    }
}

// Claims of the other seats and wins, as the claim display shows them.
class ClaimDisplay : public OwnClaims {
protected:
    // Seat rel's concealed hand of n tiles from slot 4, images 20 + 20 (rel - 1) on.
    void seatHand(int rel, int n, int tile = 0x31)
    {
        // Each seat's hand starts at slot 4 with no melds yet, and its tiles are stacked with a
        // step of 18 down so the move into the meld shows.
        PlayerState& p = t.Players[static_cast<std::size_t>(rel)];
        p.MeldEnd = 4;
        p.HandStart = 4;
        p.sum = static_cast<int16_t>(n);
        for (int i = 0; i < n; ++i) {
            const int im = 20 * rel + i;
            p.Hand[static_cast<std::size_t>(4 + i)] = {SlotConcealed, static_cast<TileCode>(tile), static_cast<int16_t>(im)};
            img(im).Move(300 + i, 200 + 18 * i, 45, 35);
        }
    }
    bool played(const QString& suffix)
    {
        // True when any playWave call's path ends with the suffix.
        for (const auto& call : w.sound().calls())
            if (call.op == QLatin1String("playWave") && call.path.endsWith(suffix)) return true;
        return false;
    }
};

TEST_F(ClaimDisplay, LeftSeatPongRunsDownTheTable)
{
    seatHand(1, 13);
    // Image 32 is the last of seat 1's thirteen hand images (20 + 12).
    img(32).Move(100, 300, 45, 35);
    receive({.type = 7, .seat = Bob, .w = {8, 0x25, 0x25, 0x25}});
    const PlayerState& bob = t.Players[1];
    const int meldImgs[] = {20, 21, 60};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int im = meldImgs[k];
        // The pong takes the hand's first two images and the discard's image 60 into slots 2 to 4.
        EXPECT_EQ(slot(1, 2 + k).Img, im);
        EXPECT_EQ(img(im).Left, 153 - 5 * k);
        EXPECT_EQ(img(im).Top, 228 + 18 * k);
        EXPECT_EQ(img(im).Width, 45);
        EXPECT_EQ(img(im).Height, 35);
        // Left seat meld tiles run 5 left and 18 down each, face resource 250.
        EXPECT_EQ(pictureOf(im) + 201, 250);
    }
    // Each meld tile went to the front in turn (the hand's tiles after them).
    EXPECT_GT(zOf(20), zOf(0));
    EXPECT_GT(zOf(21), zOf(20));
    EXPECT_GT(zOf(60), zOf(21));
    EXPECT_EQ(slot(1, 17).Img, 22);
    EXPECT_EQ(img(22).Left, 95);
    EXPECT_DOUBLE_EQ(img(22).Top, 329.25);
    // Two hand tiles went into the meld, so HandStart and MeldEnd move to 7 and sum drops from 13
    // to 11.
    EXPECT_EQ(bob.HandStart, 7);
    EXPECT_EQ(bob.sum, 11);
    EXPECT_EQ(bob.MeldEnd, 7);
    EXPECT_TRUE(f.Speak(0).Visible);
    // The left seat's pong caption is resource 940 in Speak(0).
    EXPECT_EQ(f.Speak(0).picture().resourceId, 940);
    const auto& calls = w.sound().calls();
    ASSERT_GE(calls.size(), 3);
    EXPECT_EQ(calls[0].path, QStringLiteral("s2.wav"));
    // The caption's clip stops the tile's before it plays.
    EXPECT_EQ(calls[1].op, QStringLiteral("stopWave"));
    EXPECT_TRUE(calls[2].path.endsWith(QStringLiteral("02.wav")));
    // The last call sets the wave volume to 3000.
    EXPECT_EQ(calls.back(), (fake::FakeSound::Call{QStringLiteral("setWaveVolume"), {}, 3000}));
}

TEST_F(ClaimDisplay, RightSeatConcealedKongIsRecordedForTheReveal)
{
    seatHand(2, 14, 0x47);
    receive({.type = 7, .seat = Carol, .w = {0x20, 0x47, 0x47, 0x47}});
    // Seat 2's images are 40 to 53; the meld slots take the first three, last first.
    const int meldImgs[] = {42, 41, 40};   // copied from the first three slots, last first
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int im = meldImgs[k];
        EXPECT_EQ(slot(2, 2 + k).Img, im);
        // Right seat meld tiles run 5 left and 18 up each; the back they show is resource 317.
        EXPECT_EQ(img(im).Left, 922 - 5 * k);
        EXPECT_EQ(img(im).Top, 524 - 18 * k);
        EXPECT_EQ(pictureOf(im) + 201, 317);
    }
    // Each meld tile went to the back in turn (the hand's tiles after them).
    EXPECT_LT(zOf(40), zOf(41));
    EXPECT_LT(zOf(41), zOf(42));
    EXPECT_EQ(img(53).Left, 917);
    EXPECT_EQ(img(53).Top, 488);
    // The fourth tile, the seat's last hand image 53, lies face up in front at 917, 488.
    EXPECT_EQ(pictureOf(53) + 201, 333);
    EXPECT_TRUE(inFront(53));
    EXPECT_EQ(t.SelCount, 1);
    EXPECT_EQ(t.SelImgs[0], 53);
    EXPECT_EQ(t.SelTiles[0], 0x47);
    // The concealed kong is kept in the Sel lists with mark 2 so it can be revealed later.
    EXPECT_EQ(t.SelMarks[0], 2);
    // Four tiles left the hand, so sum falls from 14 to 10.
    EXPECT_EQ(t.Players[2].sum, 10);
    EXPECT_EQ(f.Speak(1).picture().resourceId, 947);
    EXPECT_TRUE(played(QStringLiteral("06.wav")));
}

// Claims without a caption of their own show none, and no voice.
TEST_F(ClaimDisplay, ChowAndRedDragonKongShowNoCaption)
{
    struct Case { const char* name; std::array<int, 4> w; };
    // 0x15 is the red dragon; an added kong on it and a chow show no caption.
    const Case cases[] = {{"红中 added kong", {0x40, 0, 0, 0x15}}, {"chow", {4, 0x31, 0x32, 0x33}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        seatHand(1, 13);
        f.Speak(0).Visible = false;
        w.sound().clear();
        receive({.type = 7, .seat = Bob, .w = k.w});
        EXPECT_FALSE(f.Speak(0).Visible);
        const auto& calls = w.sound().calls();
        // The tile's sound, then cut by the empty clip; no voice.
        ASSERT_GE(calls.size(), 2);
        // The tile's sound plays, then the empty clip stops it, and no voice follows.
        EXPECT_EQ(calls[calls.size() - 2].path, QStringLiteral("s2.wav"));
        EXPECT_EQ(calls.back().op, QStringLiteral("stopWave"));
    }
}

TEST_F(ClaimDisplay, RedDragonAddedKongKeepsItsTileInPlace)
{
    seatHand(1, 13);
    t.Players[1].RedAsideCount = 0;
    // The picture starts at 48 x 40 so the resize to 45 x 35 shows.
    img(32).Move(100, 300, 48, 40);
    receive({.type = 7, .seat = Bob, .w = {0x40, 0, 0, 0x15}});
    // Image 32 is written into slots 0 and 2, and keeps its place at 100, 300.
    EXPECT_EQ(slot(1, 2).Img, 32);
    EXPECT_EQ(slot(1, 0).Img, 32);
    EXPECT_EQ(img(32).Left, 100);
    EXPECT_EQ(img(32).Top, 300);
    EXPECT_EQ(img(32).Width, 45);
    EXPECT_EQ(img(32).Height, 35);
    EXPECT_TRUE(img(32).Visible);
    EXPECT_EQ(t.LastDiscard, 0x15);
    // The added tile leaves the hand: sum goes from 13 to 12 and 0x15 becomes the last discard.
    EXPECT_EQ(t.Players[1].sum, 12);
}

TEST_F(ClaimDisplay, OwnWinOnADiscardTakesTheTileIntoTheHand)
{
    standHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x41, 0x41, 0x41, 0x42});
    // A 13-tile hand wins on a discard, so the discard is taken into the hand.
    t.LastDiscard = 0x42;
    img(60).Move(480, 340, 36, 50);
    receive({.type = 7, .seat = Own, .w = {128}});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.boards.Score.ID(i).ForeColor, 0xFF00) << i;
    // An own win sets HuMask to 2.
    EXPECT_EQ(t.HuMask, 2);
    // The discard lies one tile width (48) right of the last hand picture, image 12, on row 564 at
    // 48 x 78.
    EXPECT_EQ(img(60).Left, img(12).Left + 48);
    EXPECT_EQ(img(60).Top, 564);
    EXPECT_EQ(img(60).Width, 48);
    EXPECT_EQ(img(60).Height, 78);
    EXPECT_EQ(pictureOf(60), Lying(0x42));
}

TEST_F(ClaimDisplay, SmallScreenSizes)
{
    // Scale the table by 0.78125 both ways; any claim frame recomputes the tile sizes.
    c.view.XScale = c.view.YScale = 0.78125;
    receive({.type = 7, .seat = Bob, .w = {1}});
    // Own meld tile 45 x 60 becomes 35 x 47; e.g. 60 x 0.78125 = 46.875, shown as 47.
    EXPECT_EQ(t.TileW, (std::array<int16_t, 4>{35, 35, 27, 35}));
    EXPECT_EQ(t.TileH, (std::array<int16_t, 4>{47, 27, 31, 27}));
    standHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x41, 0x41, 0x41, 0x42});
    receive({.type = 7, .seat = Own, .w = {128}});
    // The taken discard: 48 x 0.78125 = 37.5 gives 38 and 78 x 0.78125 = 60.9375 gives 61.
    EXPECT_EQ(img(60).Width, 38);
    EXPECT_EQ(img(60).Height, 61);
}

TEST_F(ClaimDisplay, SelfDrawnWinMovesNothingAndWinnersAddUp)
{
    // Fourteen tiles: the win is self-drawn, so no discard is taken and image 60 keeps its place
    // and size.
    standHand({0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x41, 0x41, 0x41, 0x42, 0x42});
    img(60).Move(480, 340, 36, 50);
    receive({.type = 7, .seat = Own, .w = {128}});
    EXPECT_EQ(img(60).Left, 480);
    EXPECT_EQ(img(60).Width, 36);
    t.HuMask = 0;
    receive({.type = 7, .seat = Bob, .w = {128}});
    receive({.type = 7, .seat = Carol, .w = {128}});
    // Bob's and Carol's wins add up to 5 in the mask.
    EXPECT_EQ(t.HuMask, 5);
}

} // namespace
} // namespace torvelle::testing

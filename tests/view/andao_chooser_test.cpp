// The chooser of the triplets a shown hand keeps face down: opened by the
// 亮 button, laid out for its candidates, and the declaration it sends.
#include "input_fixture.h"

#include "play/AnDaoChooser.h"
#include "play/Claims.h"
#include "play/Countdowns.h"

namespace torvelle::testing {
namespace {

class AnDaoChooser : public InputTest {
protected:
    // Dereferences what c.frmAnDao.peek() holds, so it is used only after the chooser has been
    // opened.
    play::AnDaoForm& chooser() { return *c.frmAnDao.peek(); }

    // The chooser open with candidates of the given tiles.
    void open(const std::vector<int>& tiles)
    {
        // Fills the candidate count and list, arms the timer, sets the prompt to Option and stamps
        // the current time, then opens the chooser directly.
        t.AnDaoCount = static_cast<int16_t>(tiles.size());
        int i = 0;
        for (int tile : tiles)
            t.AnDaoCands[static_cast<std::size_t>(i++)] = {0, 0, static_cast<int16_t>(tile)};
        t.AnDaoTimer = True;
        c.play.PromptOption = Option;
        c.play.AnDaoStamp = c.platform.clock.secondsSinceMidnight();
        play::OpenAnDaoChooser(c);
    }
    void clickTile(int i)
    {
        const ui::Image& im = chooser().Image_pai(i);
        // Clicks 10 units in from the picture's top-left corner, inside its 49 x 65 area.
        ui::click(chooser(), im.Left + 10, im.Top + 10);
    }
    void clickButton(ui::Image& button) { ui::click(chooser(), button.Left + 5, button.Top + 5); }
    // The declaration with the tiles kept hidden.
    MsgFrame declaration(std::vector<int> hidden)
    {
        // Byte 16 is 1, byte 17 is the number of hidden tiles and the tiles follow from byte 20;
        // for example, {0x45, 0x81} gives byte 17 = 2, byte 20 = 0x45 and byte 21 = 0x81.
        std::vector<std::pair<int, int>> body{{16, 1}, {17, int(hidden.size())}};
        for (std::size_t k = 0; k < hidden.size(); ++k)
            body.emplace_back(20 + int(k), hidden[k]);
        MsgFrame f = Sent(7, {0, 0, 0, 0});
        for (auto [at, v] : body)
            f[static_cast<std::size_t>(at)] = static_cast<uint8_t>(v);
        return f;
    }
};

TEST_F(AnDaoChooser, ShowHandWithTripletsOpensTheChooserOverTheTable)
{
    // Three triplets in a hand of 13, so the chooser gets three candidates.
    hand({0x21, 0x21, 0x21, 0x45, 0x45, 0x45, 0x81, 0x81, 0x81, 0x11, 0x12, 0x13, 0x14});
    f.Left = 3000;
    f.Top = 1500;
    f.Width = 1024 * 15;
    f.Height = 768 * 15;
    ownPrompt(action::Pass, 1);
    // Operation 3 sends nothing yet: it starts a 10-second countdown, stops the turn countdown and
    // opens the chooser.
    clickOn(f.Operation(3));
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(c.play.CountDown, 10);
    EXPECT_EQ(f.Number.caption(), QStringLiteral("10"));
    EXPECT_EQ(f.Number.ForeColor, 0xFF00);
    EXPECT_TRUE(t.LiangSend);
    EXPECT_TRUE(t.AnDaoTimer);
    EXPECT_FALSE(c.conn.SoftTimers[connection::TurnCountdown].Flag);

    ASSERT_TRUE(play::AnDaoChooserOpen(c));
    play::AnDaoForm& w = chooser();
    EXPECT_EQ(w.owner(), &f);
    EXPECT_EQ(w.Width, 306 * 15);
    EXPECT_EQ(w.Height, 219 * 15);
    // The chooser is centred on a 1024 x 768 pixel form at 15 units a pixel; for example, left =
    // 3000 + (1024 - 306) * 15 / 2 = 3000 + 5385 = 8385, and top = 1500 + 549 * 15 / 2 = 5617.5.
    EXPECT_EQ(w.Left, 3000 + (1024 - 306) * 15 / 2.0);
    EXPECT_EQ(w.Top, 1500 + (768 - 219) * 15 / 2.0);
    const int tiles[] = {0x81, 0x45, 0x21};   // in the order of the sorted hand
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Frames step 64 apart from 64, and each tile picture sits 4 inside its frame; every frame
        // starts hidden until its tile is chosen.
        EXPECT_EQ(w.Image1(i).Left, 64 + 64 * i);
        EXPECT_EQ(w.Image1(i).Top, 80);
        EXPECT_EQ(w.Image1(i).Width, 56);
        EXPECT_EQ(w.Image1(i).Height, 72);
        EXPECT_FALSE(w.Image1(i).Visible);
        EXPECT_EQ(w.Image_pai(i).Left, 68 + 64 * i);
        EXPECT_EQ(w.Image_pai(i).Top, 84);
        EXPECT_EQ(w.Image_pai(i).Width, 49);
        EXPECT_EQ(w.Image_pai(i).Height, 65);
        EXPECT_TRUE(w.Image_pai(i).Visible);
        // A tile's picture is resource 201 plus its Standing value.
        EXPECT_EQ(w.Image_pai(i).picture().resourceId, 201 + Standing(tiles[i]));
    }
    EXPECT_EQ(QRectF(w.imgOK.Left, w.imgOK.Top, w.imgOK.Width, w.imgOK.Height), QRectF(42, 168, 70, 30));
    EXPECT_EQ(QRectF(w.imgCancel.Left, w.imgCancel.Top, w.imgCancel.Width, w.imgCancel.Height),
              QRectF(176, 168, 70, 30));
}

TEST_F(AnDaoChooser, TheRowIsCentredForAnyNumberOfCandidates)
{
    // Every row is centred on 128: one tile sits at 128, two at 96 and 160, and four at 32 to 224
    // in steps of 64, each one half a step from the next.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{0x21}, {128}}, {{0x21, 0x45}, {96, 160}}, {{0x21, 0x45, 0x81, 0x11}, {32, 96, 160, 224}}};
    for (const auto& [tiles, lefts] : cases) {
        SCOPED_TRACE(lefts.size());
        open(tiles);
        for (std::size_t i = 0; i < lefts.size(); ++i)
            EXPECT_EQ(chooser().Image1(int(i)).Left, lefts[i]) << i;
        // No frame exists beyond the last candidate.
        EXPECT_FALSE(chooser().Image1.exists(int(lefts.size())));
    }
}

TEST_F(AnDaoChooser, ChosenTripletsGoOutWithTheDeclaration)
{
    f.Number.Visible = f.Time_Img.Visible = true;
    open({0x21, 0x45, 0x81});
    clickTile(1);
    clickTile(2);
    // A chosen tile shows its frame.
    EXPECT_TRUE(chooser().Image1(1).Visible);
    clickButton(chooser().imgOK);
    // 确定 sends the chosen tiles in candidate order, then clears the count and timer, hides the
    // countdown and all six operation buttons, and unloads the chooser.
    EXPECT_EQ(sentFrames(), QList<MsgFrame>{declaration({0x45, 0x81})});
    EXPECT_EQ(t.AnDaoChosenCount, 2);
    EXPECT_EQ(t.AnDaoCount, 0);
    EXPECT_FALSE(t.AnDaoTimer);
    EXPECT_FALSE(f.Number.Visible);
    EXPECT_FALSE(f.Time_Img.Visible);
    for (int k = 0; k <= 5; ++k)
        EXPECT_FALSE(f.Operation(k).Visible) << k;
    EXPECT_FALSE(c.frmAnDao.isLoaded());
}

// What each way of closing the chooser declares.
TEST_F(AnDaoChooser, EachWayOfClosingDeclaresItsTriplets)
{
    struct Case {
        const char* name;
        std::vector<int> tiles;
        std::function<void()> act;
        std::vector<int> hidden;
    };
    // A lone candidate is declared as soon as it is clicked; 取消 declares nothing even after a
    // choice; clicking a tile twice un-chooses it; and running out the countdown declares nothing.
    const std::vector<Case> cases = {
        {"one candidate clicked", {0x45}, [&] { clickTile(0); }, {0x45}},
        {"one candidate, 确定", {0x45}, [&] { clickButton(chooser().imgOK); }, {0x45}},
        {"none chosen, 确定", {0x21, 0x45}, [&] { clickButton(chooser().imgOK); }, {}},
        {"chosen, then 取消", {0x21, 0x45}, [&] { clickTile(0); clickButton(chooser().imgCancel); }, {}},
        {"chosen twice is not chosen", {0x21, 0x45}, [&] { clickTile(0); clickTile(0); clickTile(1);
             clickButton(chooser().imgOK); }, {0x45}},
        {"the countdown runs out", {0x21, 0x45}, [&] {
             // With the countdown at 0, stepping it once after 1100 ms closes the chooser with an
             // empty declaration.
             c.play.CountDown = 0;
             w.advance(1100);
             play::StepAnDaoCountdown(c);
         }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(k.tiles);
        k.act();
        // Every way of closing sends exactly one declaration, unloads the chooser and stops its
        // timer.
        EXPECT_EQ(sentFrames(), QList<MsgFrame>{declaration(k.hidden)});
        EXPECT_FALSE(c.frmAnDao.isLoaded());
        EXPECT_FALSE(t.AnDaoTimer);
    }
}

TEST_F(AnDaoChooser, AfterTheHandClicksDoNothing)
{
    open({0x21, 0x45});
    // Once the hand is no longer running, clicks neither choose nor send, and the chooser stays
    // open.
    c.conn.HandRunning = False;
    clickTile(0);
    clickButton(chooser().imgOK);
    clickButton(chooser().imgCancel);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(chooser().Image1(0).Visible);
    EXPECT_TRUE(play::AnDaoChooserOpen(c));
}

TEST_F(AnDaoChooser, EachOpeningStartsFromTheDesign)
{
    open({0x21, 0x45, 0x81});
    clickTile(0);
    play::ClosePrompt(c);   // hides the chooser, keeps it loaded
    EXPECT_FALSE(play::AnDaoChooserOpen(c));
    // Reopening with one candidate rebuilds the form from its design: the extra pictures are gone,
    // the frame is hidden and it sits at the single-tile left of 128.
    open({0x11});
    EXPECT_FALSE(chooser().Image_pai.exists(1));
    EXPECT_FALSE(chooser().Image1.exists(1));
    EXPECT_FALSE(chooser().Image1(0).Visible);
    EXPECT_EQ(chooser().Image1(0).Left, 128);
}

} // namespace
} // namespace torvelle::testing

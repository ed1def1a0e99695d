// The skinned frame, minimise and restore, and the unload.
#include "startup_fixture.h"

#include "chat/ChatReception.h"
#include "chat/ChatWindows.h"
#include "fake/FakePropPlugin.h"
#include "support/PlainPng.h"
#include "window/WindowFrame.h"

using namespace torvelle;
using namespace torvelle::testing;

namespace {

} // namespace
using namespace torvelle::connection;

TEST(SkinSlices, CutAndStretchedForTheFramedWindow)
{
    // A window of 15600×11940 twips is cut into eight pieces: a 300-high top row, 120-wide sides
    // and a 120-high bottom row around the 15360×11520 middle. For example, 15480 = 15600 − 120
    // and 11820 = 11940 − 120.
    const auto s = SkinSlices(15600, 11940);
    const QList<QRect> onto = {{0, 0, 120, 300}, {120, 0, 15360, 300}, {15480, 0, 120, 300},
                               {0, 300, 120, 11520}, {15480, 300, 120, 11520}, {0, 11820, 120, 120},
                               {120, 11820, 15360, 120}, {15480, 11820, 120, 120}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s[static_cast<std::size_t>(i)].onto, onto[i]) << i;
    // The source corners sit at 570 and 3180, which are 120 twips short of 690 and 3300, or 46 by
    // 220 pixels at 15 twips per pixel.
    EXPECT_EQ(s[2].from, QRect(570, 0, 120, 300));
    EXPECT_EQ(s[6].from, QRect(120, 3180, 120, 120));
}

TEST_F(StartTest, FramedWindowPlacesTheCaptionBar)
{
    w.screen().setSize(1280, 1024);
    // A 46×220 skin is given so the framed window at 1280×1024 has a frame to cut.
    w.pictures().putDesign(QStringLiteral("skin"), PlainPng({46, 220}, QColor(20, 40, 90)));
    ASSERT_FALSE(start());
    auto& close = mf().Imgclose(0);
    auto& min = mf().ImgMin(0);
    // Close sits 70 twips in from the window's right edge and minimise 30 twips left of close,
    // both 25 down.
    EXPECT_EQ(close.Left, 15600 - close.Width - 70);
    EXPECT_EQ(close.Top, 25);
    EXPECT_EQ(close.picture(), mf().Imgclose(1).picture());
    EXPECT_EQ(min.Left, close.Left - min.Width - 30);
    EXPECT_EQ(min.Top, 25);
    EXPECT_EQ(mf().LbMove.Left, 290);
    EXPECT_EQ(mf().LbMove.Top, 0);
    // LbMove spans from 290 to minimise's left edge and is 50 taller than the close button.
    EXPECT_EQ(mf().LbMove.Width, min.Left - 290);
    EXPECT_EQ(mf().LbMove.Height, close.Height + 50);
    EXPECT_EQ(mf().lcaption.Left, 300);
    EXPECT_EQ(mf().lcaption.Top, 25);
    EXPECT_EQ(mf().lcaption.caption(), "Torvelle");
    EXPECT_EQ(mf().lcaption.ForeColor, 0xFFFFFF);
    // The frame is cut from the skin as the window paints: black under it,
    // and no picture of the window's size kept for it.
    const ui::Backdrop& frame = mf().Backdrop;
    // The backdrop is in pixels: 15600×11940 twips at 15 per pixel is 1040×796. The top edge at
    // 8,0 is 1024 wide, stretched from an 8-pixel strip of the skin, and the bottom-right corner
    // is 8×8 at 1032,788.
    EXPECT_EQ(frame.size, QSize(1040, 796));
    EXPECT_EQ(frame.ground, 0);
    EXPECT_EQ(frame.source.cacheKey(), mf().Skin.picture().image.cacheKey());
    ASSERT_EQ(frame.pieces.size(), 8u);
    EXPECT_EQ(frame.pieces[1].onto, QRect(8, 0, 1024, 20));
    EXPECT_EQ(frame.pieces[1].from, QRect(8, 0, 8, 20));
    EXPECT_EQ(frame.pieces[7].onto, QRect(1032, 788, 8, 8));
    EXPECT_TRUE(mf().Picture->isNull());
}

TEST_F(StartTest, UnframedWindowKeepsTheDesignCaptionBar)
{
    // A form built fresh, and not run through start-up, holds the design positions.
    view::MainForm design(w.platform().timers);
    ASSERT_FALSE(start());
    // With no frame drawn, the caption controls keep the design layout.
    EXPECT_EQ(c.view.DrawSkinCount, 0);
    EXPECT_EQ(mf().Imgclose(0).Left, design.Imgclose(0).Left);
    EXPECT_EQ(mf().LbMove.Width, design.LbMove.Width);
}

TEST_F(StartTest, MinimiseAndRestore)
{
    ASSERT_FALSE(start());
    mf().WindowState = ui::StateMinimized;
    // Minimised first, so the next resize is a restore.
    Form_Resize(c);

    w.hall().clearOutgoing();
    c.play.BossKeyDown = True;
    c.play.TurnSeconds = 0;
    c.play.TimeoutCount = 3;
    c.rewards.PropState = 1;
    c.dispatch.JuNum = 1;
    mf().WindowState = ui::StateNormal;
    // The restore resets the turn time to 8, clears the boss key and the timeout count, minimises
    // the hall once and puts focus in Chat.
    Form_Resize(c);
    EXPECT_EQ(c.play.TurnSeconds, 8);
    EXPECT_FALSE(c.play.BossKeyDown);
    EXPECT_EQ(c.play.TimeoutCount, 0);
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScMinimize);
    EXPECT_EQ(mf().ActiveControl, &mf().Chat);
}

TEST_F(StartTest, UnloadStopsEverythingInOrderAndEnds)
{
    ASSERT_FALSE(start());
    fake::FakePropPlugin prop;
    w.plugins().install(prop);
    c.rewards.PropObj = w.plugins().create();
    c.rewards.PropState = 1;
    w.sound().clear();
    // Unload stops the plugin, the music and the wave and detaches from the hall before ending the
    // program.
    EXPECT_THROW(Form_Unload(c), fake::ProgramEnded);
    EXPECT_EQ(prop.calls, (QStringList{"InitExit 1", "released"}));
    ASSERT_EQ(w.sound().calls().size(), 2);
    EXPECT_EQ(w.sound().calls()[0].op, "stopMusic");
    EXPECT_EQ(w.sound().calls()[1].op, "stopWave");
    EXPECT_EQ(w.hall().attachments().last(), "detach");
}

TEST_F(StartTest, UnloadStopsOnlyWhatRunsInTheGivenOrder)
{
    struct Case { bool music, sound; int propState; QStringList calls; };
    // Music stops only with BgMusicOn and wave only with FuncSoundOn. The plugin gets InitExit
    // when PropState is not 0, for both 1 and 2.
    const Case cases[] = {
        {true, true, 1, {"detach", "stopMusic", "InitExit 1", "stopWave"}},
        {false, true, 0, {"detach", "stopWave"}},
        {true, false, 0, {"detach", "stopMusic"}},
        {false, false, 2, {"detach", "InitExit 1"}},
    };
    for (const Case& k : cases) {
        fake::FakeWorld world;
        world.hall().setPresent(kHall);
        Client client(world.platform());
        world.process().setCommandLine(line());
        ASSERT_NO_THROW(connection::Form_Load(client));
        QStringList calls;
        // Moves the sound calls seen so far into calls, so a plugin call lands after the sounds
        // that came before it.
        auto noteSounds = [&] {
            for (const auto& call : world.sound().calls())
                calls << call.op;
            world.sound().clear();
        };
        world.sound().clear();
        fake::FakePropPlugin prop;
        prop.onCall = [&](const QString& m) {
            noteSounds();
            calls << m + QStringLiteral(" 1");
        };
        world.plugins().install(prop);
        client.rewards.PropObj = world.plugins().create();
        client.play.BgMusicOn = k.music ? True : False;
        client.play.FuncSoundOn = k.sound ? True : False;
        client.rewards.PropState = static_cast<int16_t>(k.propState);
        const qsizetype attachments = world.hall().attachments().size();
        EXPECT_THROW(Form_Unload(client), fake::ProgramEnded);
        ASSERT_EQ(world.hall().attachments().size(), attachments + 1);
        noteSounds();
        // The detach is put first by hand, because the hall keeps its own log. Only its presence
        // is checked, not its place among the other calls.
        calls.prepend(world.hall().attachments().last());
        EXPECT_EQ(calls, k.calls) << k.music << k.sound << k.propState;
        EXPECT_TRUE(world.process().ended());
    }
}

TEST_F(StartTest, MinimiseHidesTheBubblesAndRestoreLeavesThemTransparentOnTop)
{
    ASSERT_FALSE(start());
    chat::WireChat(c);
    for (int seat : {1, 2}) {
        auto& box = c.chat.SpeakBoxes[static_cast<std::size_t>(seat)];
        box = std::make_unique<chat::SpeakBox>(c.chat.timers, seat);
        box->Show();
        box->SetFormAlpha(200);
        box->tmrFadeIn.setEnabled(true);
    }
    mf().WindowState = ui::StateMinimized;
    Form_Resize(c);
    for (int seat : {1, 2})
        EXPECT_FALSE(c.chat.SpeakBoxes[static_cast<std::size_t>(seat)]->Visible) << seat;

    // hands is JuNum, and both restores follow the one minimise. JuNum 0 leaves the boxes hidden
    // at alpha 200 with fade-in running. JuNum 1 shows them on top at opacity 0 with fade-in
    // stopped.
    for (int16_t hands : {0, 1}) {
        c.dispatch.JuNum = hands;
        mf().WindowState = ui::StateNormal;
        Form_Resize(c);
        for (int seat : {1, 2}) {
            const chat::SpeakBox& box = *c.chat.SpeakBoxes[static_cast<std::size_t>(seat)];
            EXPECT_EQ(box.Visible, hands > 0) << seat;
            EXPECT_EQ(box.TopMost, hands > 0) << seat;
            EXPECT_EQ(box.Opacity, hands > 0 ? 0 : 200) << seat;
            EXPECT_EQ(box.tmrFadeIn.enabled(), hands == 0) << seat;
        }
    }
}

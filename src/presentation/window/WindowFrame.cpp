/*
 * Sizes the table window to the screen and draws its skinned frame. FitToScreen gives a window of
 * 1040 x 796 px on a side where the screen exceeds 1024 x 768 and the whole screen otherwise, and
 * draws the skin when either side is framed. It also switches the table to the 0.78125 scale when
 * the screen is below 1024 x 768. DrawSkin cuts the frame from eight slices of the skin picture
 * and places the caption-bar controls. Form_Resize handles minimise and restore, and Form_Unload
 * shuts sound, plug-in and hall link down before ending the process.
 */
#include "window/WindowFrame.h"

#include "connection/HallWindow.h"
#include "chat/ChatReception.h"
#include "client/Client.h"
#include "play/SoundPlayer.h"
#include "props/PropBridge.h"
#include "rewards/ExchangeWindow.h"
#include "view/DesignPictures.h"
#include "window/HallMessages.h"

#include <cmath>
#include <cstdlib>

namespace torvelle::connection {

namespace {

constexpr int TwipsPerPx = 15;
constexpr int FramedWidth = 15600;    // 1040 px
constexpr int FramedHeight = 11940;   // 796 px
constexpr int DesignWidthPx = 1024;
constexpr int DesignHeightPx = 768;
// Equals 800/1024 and also 600/768.
constexpr double SmallScale = 0.78125;

QRect pxRect(const QRect& twips)
{
    // Integer division: 15600 twips gives 1040 px, and any remainder below 15 is dropped.
    return {twips.x() / TwipsPerPx, twips.y() / TwipsPerPx, twips.width() / TwipsPerPx,
            twips.height() / TwipsPerPx};
}

// The frame is cut from the small skin picture each time the window is
// painted: the window keeps no picture of its own size for it.
void putFrameSkin(Client& c)
{
    auto& mf = c.view.MainForm;
    const int w = static_cast<int>(mf.Width), h = static_cast<int>(mf.Height);
    ui::Backdrop frame;
    frame.size = QSize(w / TwipsPerPx, h / TwipsPerPx);
    frame.ground = 0;   // black
    frame.source = mf.Skin.picture().image;
    // With no skin picture, the backdrop stays plain black with no pieces. Each piece is stored
    // destination first.
    if (!frame.source.isNull())
        for (const auto& s : SkinSlices(w, h))
            frame.pieces.push_back({pxRect(s.onto), pxRect(s.from)});
    mf.Backdrop = frame;
}

void placeCaptionBar(Client& c)
{
    auto& mf = c.view.MainForm;
    auto& close = mf.Imgclose(0);
    // The close button sits 70 twips from the right edge with the minimise button 30 twips left of
    // it. Each takes its picture from index 1 of its array when that exists.
    close.Move(mf.ScaleWidth() - close.Width - 70, 25);
    if (mf.Imgclose.exists(1))
        close.setPicture(mf.Imgclose(1).picture());
    close.ZOrder(0);
    auto& min = mf.ImgMin(0);
    min.Move(close.Left - min.Width - 30, 25);
    if (mf.ImgMin.exists(1))
        min.setPicture(mf.ImgMin(1).picture());
    min.ZOrder(0);
    // The drag area runs from 290 twips up to the minimise button, 50 twips taller than the close
    // button.
    mf.LbMove.Move(290, 0, min.Left - 290, close.Height + 50);
    mf.lcaption.Move(300, 25);
    mf.lcaption.setCaption(QStringLiteral("Torvelle"));
    mf.lcaption.ForeColor = 0xFFFFFF;
}

void smallScreenTable(Client& c)
{
    auto& mf = c.view.MainForm;
    view::PutSmallTableCloth(c.platform.pictures, mf);
    mf.Pic1.Picture = mf.Pic2.Picture;
    mf.Pic1.ZOrder(1);
    for (int i = 0; i < 2; ++i)
        if (mf.Sysmsg.exists(i))
            mf.Sysmsg(i).FontSize = 8;
    const double unit = mf.Pic1.unitsPerPixel();
    mf.imgDinglan.Stretch = true;
    mf.imgDinglan.Width = 800 * unit;
    // The picture is 800 px wide, and with YScale 0.78125 it is round(96 x 0.78125) = 75 px tall.
    mf.imgDinglan.Height = std::nearbyint(96 * c.view.YScale) * unit;
}

} // namespace

std::array<SkinSlice, 8> SkinSlices(int w, int h)
{
    // The source picture is 690 x 3300 twips: 120-twip corners and side strips, a 300-twip top
    // edge and a 120-twip bottom edge. For a 15600 x 11940 window, the middles stretch to 15360 x
    // 11520 twips, which is exactly the 1024 x 768 px table area that FitToScreen gives Pic1.
    return {{
        {{0, 0, 120, 300}, {0, 0, 120, 300}},
        {{120, 0, 120, 300}, {120, 0, w - 240, 300}},
        {{570, 0, 120, 300}, {w - 120, 0, 120, 300}},
        {{0, 300, 120, 2880}, {0, 300, 120, h - 420}},
        {{570, 300, 120, 2880}, {w - 120, 300, 120, h - 420}},
        {{0, 3180, 120, 120}, {0, h - 120, 120, 120}},
        {{120, 3180, 120, 120}, {120, h - 120, w - 240, 120}},
        {{570, 3180, 120, 120}, {w - 120, h - 120, 120, 120}},
    }};
}

void DrawSkin(Client& c)
{
    ++c.view.DrawSkinCount;
    putFrameSkin(c);
    auto& mf = c.view.MainForm;
    if (!mf.ImgIcon.picture().isNull()) {
        mf.ImgIcon.Stretch = true;
        mf.ImgIcon.Move(50, 50, 240, 240);
    }
    placeCaptionBar(c);
}

void FitToScreen(Client& c)
{
    auto& mf = c.view.MainForm;
    const auto& screen = c.platform.screen;
    const int wPx = screen.widthPx(), hPx = screen.heightPx();
    // Strictly larger only: on a screen of exactly 1024 x 768, the window fills the screen without
    // a frame, yet full below keeps the scale at 1.0.
    const bool tall = hPx > DesignHeightPx, wide = wPx > DesignWidthPx;
    mf.Top = 0;
    mf.Height = tall ? FramedHeight : hPx * screen.twipsPerPixelY();
    mf.Pic1.Height = tall ? mf.Height - 420 : mf.Height;
    mf.Pic1.Top = tall ? 300 : 0;
    mf.Left = 0;
    mf.Width = wide ? FramedWidth : wPx * screen.twipsPerPixelX();
    mf.Pic1.Width = wide ? mf.Width - 240 : mf.Width;
    mf.Pic1.Left = wide ? 120 : 0;
    // When both sides are framed, DrawSkin runs twice, and DrawSkinCount counts both calls.
    if (tall)
        DrawSkin(c);
    if (wide)
        DrawSkin(c);
    const bool full = hPx >= DesignHeightPx && wPx >= DesignWidthPx;
    c.view.XScale = full ? 1.0 : SmallScale;
    c.view.YScale = full ? 1.0 : SmallScale;
    if (!full)
        smallScreenTable(c);
    mf.imgDinglan.Move(0, 0);
}

void Form_Resize(Client& c)
{
    auto& mf = c.view.MainForm;
    rewards::HideExchangeWindow(c);
    // The exchange window is hidden on every resize. When minimised, only the speak boxes are
    // hidden as well.
    if (mf.WindowState == ui::StateMinimized) {
        chat::HideSpeakBoxes(c);
        return;
    }
    mf.ZOrder(0);
    // After BossKeyDown, the turn time is set to 8 seconds and the flag is cleared.
    if (c.play.BossKeyDown) {
        c.play.TurnSeconds = 8;
        c.play.BossKeyDown = False;
    }
    mf.Chat.SetFocus();
    // Restoring the table window minimises the hall window and resets TimeoutCount.
    MinimizeHall(c);
    c.play.TimeoutCount = 0;
    rewards::CallRunningProp(c, "FixBuffPos", [](PropPlugin& p) { p.FixBuffPos(); });
    if (c.dispatch.JuNum > 0)
        chat::ClearSpeakBoxes(c);
}

void Form_Unload(Client& c)
{
    // The hall link is undone first, then music, plug-in and wave sound are stopped, and then the
    // process ends.
    DetachHallLink(c);
    if (c.play.BgMusicOn)
        play::StopMusic(c);
    if (c.rewards.PropState > 0)
        rewards::ExitPropPlugin(c, 1);
    c.rewards.PropObj.reset();
    if (c.play.FuncSoundOn)
        play::StopWave(c);
    c.platform.process.end();
    std::abort();   // end() never returns
}

} // namespace torvelle::connection

/*
 * Drives the table window's caption bar. Each frame button is a control array: element 0 is
 * visible, and elements 1..3 hold pictures, so hover, press and release copy a stored picture into
 * element 0. FrameBtnIdle records that both buttons show their normal picture. A move over a
 * button lights it once and clears the flag; a move over the form or the drag bar restores both
 * once and sets it.
 */
#include "window/FrameButtons.h"

#include "client/Client.h"
#include "input/ButtonBar.h"

namespace torvelle::connection {

namespace {

enum Element { Shown = 0, Normal = 1, Hover = 2, Pressed = 3 };
constexpr int ArrowPointer = 1, MovePointer = 15, LeftButton = 1;

ui::ControlArray<ui::Image>& elements(Client& c, FrameButton b)
{
    auto& f = c.view.MainForm;
    return b == FrameButton::Close ? f.Imgclose : f.ImgMin;
}

// Element 0 takes the picture of element k.
void showElement(Client& c, FrameButton b, int k)
{
    auto& e = elements(c, b);
    // If either element is missing, the button keeps its current picture.
    if (e.exists(Shown) && e.exists(k))
        e(Shown).setPicture(e(k).picture());
}

} // namespace

void FrameButton_MouseDown(Client& c, FrameButton b, int i)
{
    if (i == Shown)
        showElement(c, b, Pressed);
}

void FrameButton_MouseUp(Client& c, FrameButton b, int i)
{
    if (i == Shown)
        showElement(c, b, Hover);
}

void FrameButton_MouseMove(Client& c, FrameButton b, int i)
{
    // While the flag is clear the button is already lit, so repeated moves over it do not reload
    // the picture.
    if (i != Shown || !c.view.FrameBtnIdle)
        return;
    showElement(c, b, Hover);
    c.view.FrameBtnIdle = False;
}

void FrameButton_Click(Client& c, FrameButton b, int i)
{
    if (i != Shown)
        return;
    if (b == FrameButton::Close) {
        // Both buttons go through the bar's AnNiu_Click, close as 8 and minimise as 4; minimise
        // then also minimises the table window.
        view::AnNiu_Click(c, 8);
        return;
    }
    view::AnNiu_Click(c, 4);
    c.view.MainForm.setWindowState(ui::StateMinimized);
}

void FrameButtonsNormal(Client& c)
{
    if (c.view.FrameBtnIdle)
        return;
    c.view.FrameBtnIdle = True;
    showElement(c, FrameButton::Close, Normal);
    showElement(c, FrameButton::Minimise, Normal);
}

void LbMove_MouseDown(Client& c, int button)
{
    if (button != LeftButton)
        return;
    auto& f = c.view.MainForm;
    // Each chat window is hidden only when it is loaded, so a press never creates one.
    if (c.chat.Talk.isLoaded())
        c.chat.Talk->Hide();
    if (c.chat.huifu.isLoaded())
        c.chat.huifu->Hide();
    if (c.chat.frmBiaoqing.isLoaded())
        c.chat.frmBiaoqing->Hide();
    f.LbMove.MousePointer = MovePointer;
    // A window never opened has nothing to hide: it is not loaded for that.
    for (ui::Form* w : {static_cast<ui::Form*>(c.settings.VosSet.peek()), static_cast<ui::Form*>(c.shop.exchangeFrm.peek()),
                        static_cast<ui::Form*>(c.settings.FrmRule.peek()), static_cast<ui::Form*>(c.shop.FrmVip.peek()),
                        static_cast<ui::Form*>(c.shop.FrmGoods.peek())})
        if (w)
            w->Hide();
    // The system move starts only after every floating window has been hidden.
    f.StartSystemMove();
}

void LbMove_MouseMove(Client& c)
{
    // The move pointer set on press goes back to the arrow on the next move.
    c.view.MainForm.LbMove.MousePointer = ArrowPointer;
    FrameButtonsNormal(c);
}

void WireFrameButtons(Client& c)
{
    auto& f = c.view.MainForm;
    Client* cl = &c;
    for (FrameButton b : {FrameButton::Close, FrameButton::Minimise}) {
        auto& e = elements(c, b);
        e.onMouseDown = [cl, b](int i, int, int, double, double) { FrameButton_MouseDown(*cl, b, i); };
        e.onMouseUp = [cl, b](int i, int, int, double, double) { FrameButton_MouseUp(*cl, b, i); };
        e.onMouseMove = [cl, b](int i, int, int, double, double) { FrameButton_MouseMove(*cl, b, i); };
        e.onClick = [cl, b](int i) { FrameButton_Click(*cl, b, i); };
    }
    f.LbMove.onMouseDown = [cl](int button, int, double, double) { LbMove_MouseDown(*cl, button); };
    f.LbMove.onMouseMove = [cl](int, int, double, double) { LbMove_MouseMove(*cl); };
    f.onMouseMove = [cl](int, int, double, double) { FrameButtonsNormal(*cl); };
}

} // namespace torvelle::connection

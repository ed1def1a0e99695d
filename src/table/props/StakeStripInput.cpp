/*
 * Wires the table window's handlers for the stake strip and the order panel, and keeps each
 * button's hover picture in step with its Tag. The buttons are listed in two HoverButton tables,
 * each holding a member pointer into the window and its two picture ids. A move over a button
 * calls hover; a move over its container calls reset. WireStakeStrip is run from the Table
 * constructor, and every handler captures the Table by reference, so the handlers must not outlive
 * it.
 */
#include "props/StakeStripInput.h"

#include "dispatch/TableHelpers.h"
#include "props/ChipStake.h"
#include "props/OrderPanel.h"
#include "table/Table.h"

namespace torvelle::rewards {

namespace {

constexpr int EscKey = 27;
const QString Normal = QStringLiteral("0"), Hovered = QStringLiteral("1");

// A button of the strip or the panel, its two pictures, and whether its
// hover and reset take only one state (the stake and close buttons).
struct HoverButton {
    // A member pointer, so each table entry reaches its button through c.view.MainForm.*button.
    ui::Image view::MainForm::*button;
    int normal;
    int hover;
    bool strict;
};

constexpr HoverButton StripButtons[] = {
    {&view::MainForm::Img_yan, 579, 580, false},
    {&view::MainForm::Img_add_bt, 691, 692, false},
    {&view::MainForm::Img_reduce_bt, 693, 694, false},
    {&view::MainForm::Img_chip_bt, 1652, 1653, true},
    {&view::MainForm::Img_buy_bt, 1644, 1645, false},
};
constexpr HoverButton PanelButtons[] = {
    {&view::MainForm::Img_buy_buy_bt, 1656, 1657, false},
    {&view::MainForm::Img_buy_add_bt, 1648, 1649, false},
    {&view::MainForm::Img_buy_reduce_bt, 1650, 1651, false},
    {&view::MainForm::Img_buy_close_bt, 979, 980, true},
};
constexpr int RechargeNormal = 777;   // + 3 × index

void hover(Table& c, const HoverButton& b)
{
    ui::Image& img = c.view.MainForm.*b.button;
    // A strict button hovers only from Tag "0" while enabled, so a disabled stake button with Tag
    // "0" keeps its picture. Other buttons hover from any Tag but "1". The picture is reloaded
    // only when the Tag changes, not on every move.
    if (b.strict ? (img.Tag != Normal || !img.Enabled) : img.Tag == Hovered)
        return;
    img.Tag = Hovered;
    dispatch::LoadPic(c, img, b.hover);
}

void reset(Table& c, const HoverButton& b)
{
    ui::Image& img = c.view.MainForm.*b.button;
    // A strict button resets only from "1", so any other Tag keeps its picture. Other buttons
    // reset from any Tag but "0".
    if (b.strict ? img.Tag != Hovered : img.Tag == Normal)
        return;
    img.Tag = Normal;
    dispatch::LoadPic(c, img, b.normal);
}

void hideOnEsc(ui::PictureBox& panel, int keyCode)
{
    if (keyCode == EscKey && panel.Visible)
        panel.Visible = false;
}

void wireHovers(Table& c)
{
    for (const HoverButton& b : StripButtons)
        (c.view.MainForm.*b.button).onMouseMove = [&c, b](int, int, double, double) { hover(c, b); };
    for (const HoverButton& b : PanelButtons)
        (c.view.MainForm.*b.button).onMouseMove = [&c, b](int, int, double, double) { hover(c, b); };
}

void wireStrip(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    f.Txt_chip.onChange = [&c] { Txt_chip_Change(c); };
    f.Img_add_bt.onClick = [&c] { Img_add_bt_Click(c); };
    f.Img_reduce_bt.onClick = [&c] { Img_reduce_bt_Click(c); };
    f.Img_chip_bt.onClick = [&c] { Img_chip_bt_Click(c); };
    f.Img_yan.onClick = [&c] { Img_yan_Click(c); };
    f.Img_buy_bt.onClick = [&c] { Img_buy_bt_Click(c); };
    f.Lb_prize.onMouseMove = [&c](int, int, int, double, double) { Lb_prize_MouseMove(c); };
    f.Pic_prize.onMouseMove = [&c](int, int, double x, double y) { Pic_prize_MouseMove(c, x, y); };
    f.Pic_chipinfo.onKeyDown = [&c](int& key, int) { Pic_chipinfo_KeyDown(c, key); };
}

void wirePanel(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    f.Txt_buy_num.onChange = [&c] { Txt_buy_num_Change(c); };
    f.Txt_buy_num.onKeyPress = [](int& key) { Txt_buy_num_KeyPress(key); };
    f.Img_buy_close_bt.onClick = [&c] { Img_buy_close_bt_Click(c); };
    f.Img_buy_add_bt.onClick = [&c] { Img_buy_add_bt_Click(c); };
    f.Img_buy_reduce_bt.onClick = [&c] { Img_buy_reduce_bt_Click(c); };
    f.Pic_buy.onMouseMove = [&c](int, int, double, double) { Pic_buy_MouseMove(c); };
    f.Pic_buy.onKeyDown = [&c](int& key, int) { Pic_buy_KeyDown(c, key); };
}

} // namespace

void ResetStripHovers(Table& c)
{
    for (const HoverButton& b : StripButtons)
        reset(c, b);
}

void Pic_buy_MouseMove(Table& c)
{
    for (const HoverButton& b : PanelButtons)
        reset(c, b);
    auto& recharge = c.view.MainForm.img_chzhi;
    // Only pictures 1 and 2 are reset, and only when present: their normal pictures are 780 and
    // 783. Any Tag other than "0" is put back.
    for (int i = 1; i <= 2; ++i)
        if (recharge.exists(i) && recharge(i).Tag != Normal) {
            recharge(i).Tag = Normal;
            dispatch::LoadPic(c, recharge(i), RechargeNormal + 3 * i);
        }
}

void Pic_buy_KeyDown(Table& c, int keyCode) { hideOnEsc(c.view.MainForm.Pic_buy, keyCode); }

void Pic_chipinfo_KeyDown(Table& c, int keyCode) { hideOnEsc(c.view.MainForm.Pic_chipinfo, keyCode); }

void WireStakeStrip(Table& c)
{
    wireStrip(c);
    wirePanel(c);
    wireHovers(c);
}

} // namespace torvelle::rewards

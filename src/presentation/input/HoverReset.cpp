/*
 * Clears hover effects whenever the pointer moves over the table picture, and closes floating
 * windows when the table is clicked. Pic1_MouseMove restores Tag-marked buttons, the claim bar
 * faces, the bar pictures flagged in AnNiuHover and the bank picture. It also lowers one raised
 * hand tile the pointer has left and keeps the chosen hidden triplets face down. In this way it
 * undoes the state that ButtonBar, ClaimBar and HandInput set while the pointer was on their
 * controls.
 */
#include "input/HoverReset.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "input/ButtonBar.h"
#include "input/ClaimBar.h"
#include "input/PlayerCard.h"
#include "view/TilePicture.h"

namespace torvelle::view {

namespace {

// The lowering scan caps the own hand at slot 17.
constexpr int LastHandSlot = 17;
constexpr int FaceDownEntry = 8;
// Must equal the raise used by the hand hover, or raised tiles are never recognised.
constexpr int RaisedBy = 10;

// A button that keeps its hover state in its Tag: any Tag but "0" counts as
// hovered and gets its normal picture back.
void resetTagged(Client& c, ui::Image& button, int normal)
{
    if (button.Tag == QStringLiteral("0"))
        return;
    button.Tag = QStringLiteral("0");
    dispatch::LoadPic(c, button, normal);
}

// Only enabled, visible buttons are reset; a hidden or disabled one keeps its Tag.
void resetIfUsable(Client& c, ui::ControlArray<ui::Image>& buttons, int i, int normal)
{
    if (buttons.exists(i) && buttons(i).Enabled && buttons(i).Visible)
        resetTagged(c, buttons(i), normal);
}

void resetPanelButtons(Client& c)
{
    auto& f = c.view.MainForm;
    // Each detail panel's page buttons reset only while that panel shows: index 0 for match
    // detail, index 1 for sort detail.
    if (f.Pic_matchDetail.Visible) {
        resetIfUsable(c, f.ImgUppage, 0, 1535);
        resetIfUsable(c, f.ImgDownpage, 0, 1538);
    }
    if (f.Pic_sortDetail.Visible) {
        resetIfUsable(c, f.ImgUppage, 1, 1529);
        resetIfUsable(c, f.ImgDownpage, 1, 1532);
        if (f.ImgRefresh.Visible && f.ImgRefresh.Enabled)
            resetTagged(c, f.ImgRefresh, 1552);
    }
}

void resetTaggedButtons(Client& c)
{
    auto& f = c.view.MainForm;
    // The open-match button's normal picture depends on whether ImgShowMatch is visible.
    resetTagged(c, f.ImgOpenMatchBtn, f.ImgShowMatch.Visible ? 1564 : 1562);
    resetTagged(c, f.ImgJadeExch, 1560);
    f.ImgShowMatch.MouseOut();
    f.ImgShowSort.MouseOut();
    for (int i : {0, 1})
        if (f.ImgCloseList.exists(i))
            resetTagged(c, f.ImgCloseList(i), 1514);
    resetPanelButtons(c);
    resetTagged(c, f.ImgJadeTask, 680);
    resetTagged(c, f.bt_prizesort, 581);
}

// Each hovered bar button gets its normal entry back and its flag cleared, so AnNiu_MouseMove
// loads the hover picture again on the next visit.
void resetBar(Client& c)
{
    auto& bar = c.view.MainForm.AnNiu;
    for (int i = 0; i < BarButtons; ++i) {
        auto& hovered = c.view.AnNiuHover[std::size_t(i)];
        if (!hovered)
            continue;
        hovered = False;
        if (bar.exists(i))
            dispatch::LoadPic(c, bar(i), c.view.Ids.AnNiuResId[std::size_t(BarPictureEntry(c, i, false))].toInt());
    }
}

// The picture of concealed slot k, or nullptr when it has none.
ui::Image* slotPicture(Client& c, int k)
{
    const int p = c.table.Players[0].Hand[std::size_t(k)].Img;
    auto& tiles = c.view.MainForm.MJ_Image;
    // A negative Img marks a slot with no picture.
    return p >= 0 && tiles.exists(p) ? &tiles(p) : nullptr;
}

// The first raised tile the pointer is not on goes back down; the scan
// ends there.
void lowerLeftTile(Client& c, double x, double y)
{
    const auto& t = c.table;
    if (c.conn.WatchMode || !c.view.AnNiuOn[2] || t.OwnLiang || t.LiangPending)
        return;
    auto& me = c.table.Players[0];
    // A hand that runs past slot 17 has its sum cut so that it ends at 17. For example, HandStart
    // 5 with sum 14 becomes 13.
    if (me.HandStart + me.sum - 1 > LastHandSlot)
        me.sum = static_cast<int16_t>(LastHandSlot + 1 - me.HandStart);
    for (int k = me.HandStart; k <= me.HandStart + me.sum - 1; ++k) {
        ui::Image* tile = slotPicture(c, k);
        if (!tile || tile->Top != me.HandTop - RaisedBy)
            continue;
        const double l = tile->Left, tp = tile->Top, w = tile->Width, h = tile->Height;
        // The hit box reaches RaisedBy pixels below the tile, covering the gap the raise left, so
        // the pointer there keeps the tile up.
        if (l < x && x < l + w && tp < y && y < tp + h + RaisedBy)
            continue;
        // Keeps the size and sets Top back to HandTop; at most one tile is lowered per move.
        tile->Move(l, me.HandTop, w, h);
        return;
    }
}

// Concealed triplets chosen for a show-hand declaration stay face down.
void coverChosenTriplets(Client& c)
{
    const int chosen = c.table.AnDaoChosenCount;
    if (chosen <= 0 || c.play.HandsShown)
        return;
    const auto& me = c.table.Players[0];
    for (int k = me.HandStart; k <= me.HandStart + me.sum - 1 && k < me.HandStart + 3 * chosen; ++k) {
        const int p = me.Hand[std::size_t(k)].Img;
        if (p >= 0)
            ShowTilePic(c, p, FaceDownEntry);
    }
}

} // namespace

void Pic1_MouseMove(Client& c, double x, double y)
{
    auto& f = c.view.MainForm;
    auto& phrases = c.chat.huifu.get();
    dispatch::LoadPic(c, phrases.Picture1, 1876);
    dispatch::LoadPic(c, phrases.Picture2, 1878);
    resetTaggedButtons(c);
    ResetClaimHover(c);
    resetBar(c);
    lowerLeftTile(c, x, y);
    HidePlayerCard(c);
    // BankHover is cleared when the picture reloads, so the reload happens once per hover.
    if (c.view.BankHover) {
        c.view.BankHover = False;
        dispatch::LoadPic(c, f.Bank, 450);
    }
    coverChosenTriplets(c);
}

void Pic1_Click(Client& c)
{
    auto& f = c.view.MainForm;
    // Each listed window is hidden unconditionally, whatever its state.
    for (ui::Form* w : {static_cast<ui::Form*>(&c.chat.Talk.get()), static_cast<ui::Form*>(&c.chat.huifu.get()),
                        static_cast<ui::Form*>(&c.boards.Score), static_cast<ui::Form*>(&c.boards.Hero),
                        static_cast<ui::Form*>(&c.settings.VosSet.get()), static_cast<ui::Form*>(&c.frmExit),
                        static_cast<ui::Form*>(&c.settings.FrmRule.get()),
                        static_cast<ui::Form*>(&c.chat.frmBiaoqing.get())})
        w->Hide();
    for (ui::PictureBox* panel : {&f.Pic_buy, &f.Pic_prizesort, &f.Pic_chipinfo})
        if (panel->Visible)
            panel->Visible = false;
}

void WireHoverReset(Client& c)
{
    auto& f = c.view.MainForm;
    Client* cl = &c;
    // Only the pointer position of the move event is passed on.
    f.Pic1.onMouseMove = [cl](int, int, double x, double y) { Pic1_MouseMove(*cl, x, y); };
    f.Pic1.onClick = [cl] { Pic1_Click(*cl); };
}

} // namespace torvelle::view

/*
 * Clears the previous hand in two steps. ClearHand wipes the table's pictures: tile images, the
 * claim buttons, the shown-hand markers and the speak bubbles. It also wipes tile codes and the
 * shown-hand flags. ResetGameData then resets each seat's scores, banker flag, slot marks and
 * picture links, and the hand layout. It also resets the shared per-hand lists, counters and the
 * in-game flag.
 */
#include "play/HandReset.h"

#include "play/TableLayout.h"
#include "props/TablePanels.h"
#include "table/Table.h"
#include "view/Scale.h"

namespace torvelle::play {
namespace {

// The shown-hand markers: own, left and right seat, by screen.
void placeTingMarkers(Table& c)
{
    const view::ViewState& v = c.view;
    const bool small = view::SmallScreen(v);
    auto& ting = c.view.MainForm.imgTing;
    // Only markers 0, 1 and 3 get a place; the loop below still hides every marker.
    view::PlaceScaled(v, ting(0), 440, small ? 545 : 550);
    view::PlaceScaled(v, ting(1), small ? 70 : 95, 300);
    view::PlaceScaled(v, ting(3), small ? 760 : 780, 300);
    for (ui::Image& t : ting) {
        t.ToolTipText = QStringLiteral("亮倒");
        t.Visible = false;
    }
}

void clearTilePictures(Table& c)
{
    for (ui::Image& tile : c.view.MainForm.MJ_Image) {
        tile.Visible = false;
        tile.setPicture(ui::Picture{});
    }
    for (ui::Image& button : c.view.MainForm.Operation) {
        button.Enabled = false;
        button.Visible = false;
    }
}

void clearShownHand(Table& c)
{
    TableState& t = c.table;
    t.OwnLiang = False;
    t.AnDaoChosenCount = 0;
    t.AnDaoChosen.fill(AnDaoGroup{});
    t.HintTiles.fill(0);
    t.LiangPending = False;
    // Unlike the other shown-hand flags, this one is set on a new hand.
    t.HuTilePending = True;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        t.LiangDone[seat] = 0;
        c.view.MainForm.tsSpeak(int(seat)).Visible = false;
    }
}

void resetSeat(Table& c, std::size_t seat)
{
    PlayerState& p = c.table.Players[seat];
    p.TotalScore = 0;
    p.IsBanker = 0;
    for (TileSlot& slot : p.Hand) {
        slot.Mark = 0;
        slot.Img = -1;
    }
    // Concealed tiles start at slot 4 with none held. The own seat's melds end at 3 and the other
    // seats' at 4.
    p.HandStart = 4;
    p.sum = 0;
    p.SpecialCount = p.RedAsideCount = p.SpecialAsideCount = 0;
    p.MeldEnd = seat == 0 ? 3 : 4;
    c.dispatch.SettleTable[16][seat] = 0;
    c.table.HandAmount[seat] = 0;
    c.conn.SeatNames[seat].clear();
}

} // namespace

void ClearHand(Table& c)
{
    c.table.LastDiscardImg = -1;
    c.table.PrevBlinkTile = -1;
    SetWallTileSizes(c);
    clearTilePictures(c);
    // Only the codes are cleared here; each slot's picture link keeps its value until resetSeat
    // sets it to -1.
    for (PlayerState& p : c.table.Players)
        for (TileSlot& slot : p.Hand)
            slot.Tile = 0;
    placeTingMarkers(c);
    clearShownHand(c);
    c.conn.SeatNames.fill(QString());
}

void ResetGameData(Table& c)
{
    for (std::size_t seat = 0; seat < 3; ++seat)
        resetSeat(c, seat);
    TableState& t = c.table;
    t.SpecialTile = -1;
    t.DrawFront = True;
    t.CanDiscard = False;
    c.dispatch.UserFrameCount = 0;
    for (auto& row : t.RevealTiles)
        row.fill(0);
    t.RiverImgs.fill(0);
    t.RiverCount = 0;
    for (auto& row : t.SeatImgs)
        row.fill(0);
    t.HuMask = 0;
    c.conn.InGame = False;
    rewards::HideJadeTask(c);
}

void ResetGameData2(Table& c) { ResetGameData(c); }

} // namespace torvelle::play

#include "play/TableLayout.h"

#include "table/Table.h"
#include "view/Scale.h"

#include <algorithm>

namespace torvelle::play {
namespace {

using view::ScaleX;
using view::ScaleY;

// One side of the wall: its positions, first stack, step to the next stack
// and the lower tile's offset.
struct WallSide {
    int first, stacks, sizeEntry;
    double left, top;       // upper tile of the first stack
    double stepX, stepY;    // 0 stepX: the previous tile's width, by sign
    int widthSign;          // -1 leftwards by a width, +1 rightwards, 0 by stepX
    double lowerDy;
};

constexpr WallSide kSides[] = {
    {0, 11, 0, 680, 476, 0, 0, -1, 22},
    {22, 10, 1, 230, 400, 4, -15, 0, 20},
    {42, 11, 2, 340, 192, 0, 0, +1, 16},
    {64, 10, 3, 720, 260, 4, 15, 0, 20},
};

void hideHandPictures(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    for (auto* arr : {&f.MJ_Image, &f.Operation, &f.Speak, &f.Chi, &f.Gang, &f.Img_An})
        for (ui::Image& img : *arr)
            img.Visible = false;
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{&f.Time_Img, &f.Number, &f.img_zhuang,
             &f.lbZhuang, &f.PicAddScoreTip, &f.ImgAddScoreTip, &f.LblAddScoreTip, &f.Words})
        ctl->Visible = false;
    f.Timer_ShowAddScore.setEnabled(false);
    f.Timer_ShowAddScore.tag.clear();
    f.PicAddScoreTip.Tag.clear();
    for (ui::Image& ting : f.imgTing) {
        ting.ToolTipText = QStringLiteral("亮倒");
        ting.Visible = false;
    }
}

void layOutSide(Table& c, const WallSide& side)
{
    const view::ViewState& v = c.view;
    auto& tiles = c.view.MainForm.MJ_Image;
    const double w = c.table.TileW[std::size_t(side.sizeEntry)];
    const double h = c.table.TileH[std::size_t(side.sizeEntry)];
    for (int k = 0; k < side.stacks; ++k) {
        ui::Image& upper = tiles(side.first + 2 * k);
        ui::Image& lower = tiles(side.first + 2 * k + 1);
        if (k == 0) {
            upper.Move(ScaleX(v, side.left), ScaleY(v, side.top));
        } else {
            const ui::Image& prev = tiles(side.first + 2 * k - 2);
            const double dx = side.widthSign != 0 ? side.widthSign * prev.Width : ScaleX(v, side.stepX);
            upper.Move(prev.Left + dx, prev.Top + ScaleY(v, side.stepY));
        }
        upper.Width = lower.Width = w;
        upper.Height = lower.Height = h;
        lower.Move(upper.Left, upper.Top + ScaleY(v, side.lowerDy));
    }
}

// Upper tiles in front of lower ones; on the left and right sides the stacks
// lower on the screen in front of those above them.
void stackWall(Table& c)
{
    auto& t = c.view.MainForm.MJ_Image;
    t(64).ZOrder(0);
    for (int k = 1; k <= 9; ++k) {
        t(2 * k).ZOrder(0);
        t(2 * k + 1).ZOrder(1);
        t(42 + 2 * k).ZOrder(0);
        t(43 + 2 * k).ZOrder(1);
        t(65 + 2 * k).ZOrder(0);
        t(64 + 2 * k).ZOrder(0);
    }
    t(20).ZOrder(0);
    t(21).ZOrder(1);
    t(62).ZOrder(0);
    t(63).ZOrder(1);
    t(0).ZOrder(0);
    t(2).ZOrder(0);
    for (int k = 0; k <= 9; ++k) {
        t(41 - 2 * k).ZOrder(0);
        t(40 - 2 * k).ZOrder(0);
    }
    t(43).ZOrder(1);
    t(45).ZOrder(1);
}

void setAnchor(Table& c, int seat, double handLeft, double handTop, double riverLeft, double riverTop)
{
    const view::ViewState& v = c.view;
    PlayerState& p = c.table.Players[std::size_t(seat)];
    p.HandLeft = view::RoundHalfEven(ScaleX(v, handLeft));
    p.HandTop = view::RoundHalfEven(ScaleY(v, handTop));
    p.RiverLeft = view::RoundHalfEven(riverLeft);
    p.RiverTop = view::RoundHalfEven(riverTop);
    p.RiverStartLeft = p.RiverLeft;
    p.RiverStartTop = p.RiverTop;
}

// The right seat's river climbs from just above the wall's last stack. On a
// watcher's table the watched seat's river runs eight a row and reaches under
// the right seat's second column: that river then starts above the watched
// seat's second row.
double rightRiverTop(const Table& c)
{
    const auto& t = c.view.MainForm.MJ_Image;
    const TableState& table = c.table;
    const double top = t(83).Top - table.TileH[3];
    if (!c.conn.WatchMode)
        return top;
    const double secondRow = view::RoundHalfEven(table.Players[0].RiverTop - table.TileH[0] + ScaleY(c.view, 18));
    return std::min(top, secondRow - table.TileH[3]);
}

void setAnchors(Table& c)
{
    const view::ViewState& v = c.view;
    const auto& t = c.view.MainForm.MJ_Image;
    const auto& w = c.table.TileW;
    setAnchor(c, 0, 19, 564, t(21).Left + 2 * w[0], t(21).Top - ScaleY(v, 55));
    setAnchor(c, 1, 163, 192, t(41).Left + w[1], t(41).Top);
    setAnchor(c, 2, 942, 560, t(83).Left - w[3] - ScaleX(v, 20), rightRiverTop(c));
}

void clearBonusMarks(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    f.lblDifen.setCaption(QStringLiteral("1"));
    f.lblDifen.Visible = false;
    f.imgsezi(0).Visible = f.imgsezi(1).Visible = false;
    f.imgBeishu.Visible = false;
    for (ui::Label& l : f.lbfont)
        l.Visible = false;
    if (c.dispatch.WealthDouble == 0) {
        f.lbwealth.setCaption(QStringLiteral("1"));
        f.lbwealth.Visible = false;
        f.Imgwealth.Visible = false;
    }
}

void clearHandFlags(Table& c)
{
    c.dispatch.ScoreFlags.fill(0);
    c.dispatch.GoldChange.fill(0);
    c.rewards.PropEndDue = 0;
    c.rewards.PropScoreState = 0;
    c.rewards.PrizeSummary = 0;
    c.rewards.PropShowDone = 0;
    c.view.MainForm.Bank.Visible = true;
    c.view.MainForm.Bank.ZOrder(0);
    c.table.LastDrawImg = -1;
    for (PlayerState& p : c.table.Players)
        p.Bonus = p.SubTotal = 0;
}

} // namespace

void SetWallTileSizes(Table& c)
{
    static constexpr int sizes[4][2] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};
    for (std::size_t i = 0; i < 4; ++i) {
        c.table.TileW[i] = view::RoundHalfEven(ScaleX(c.view, sizes[i][0]));
        c.table.TileH[i] = view::RoundHalfEven(ScaleY(c.view, sizes[i][1]));
    }
}

void InitDesk(Table& c)
{
    hideHandPictures(c);
    SetWallTileSizes(c);
    for (const WallSide& side : kSides)
        layOutSide(c, side);
    stackWall(c);
    setAnchors(c);
    clearBonusMarks(c);
    clearHandFlags(c);
    c.tableEvents.deskLaid.notify({});
}

} // namespace torvelle::play

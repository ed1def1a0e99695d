// The hero window: the score sheet of the stay at the table, one row per
// settled hand. Its design (places in pixels), its load, the hover and close
// buttons, the rows kept in step across the hand numbers and the three
// amount lists, and the double-click that opens a hand's full sheet.
#include "play/ResultBoards.h"

#include "dispatch/TableHelpers.h"
#include "play/OwnedWindows.h"
#include "play/ScoreWindow.h"
#include "play/Settlement.h"
#include "table/Table.h"
#include "ui/Style.h"

namespace torvelle::play {
namespace {

constexpr double HeroWidthTwips = 8640, HeroHeightTwips = 6750;
constexpr int FirstButtonPicture = 977;
const qint32 NameColour = ui::vbRgb(255, 255, 128);
const qint32 TotalColour = ui::vbRgb(192, 0, 0);
const qint32 PanelColour = ui::vbRgb(149, 113, 73);

struct Place { int left, top, width, height; };

constexpr Place ButtonPlaces[] = {{520, 10, 18, 18}, {544, 10, 18, 18}};
constexpr Place FacePlaces[] = {{174, 35, 41, 41}, {320, 35, 41, 41}, {472, 35, 41, 41}};
constexpr Place NamePlaces[] = {{122, 78, 140, 14}, {272, 78, 140, 14}, {424, 78, 140, 14}};
constexpr Place GradePlaces[] = {{125, 103, 136, 280}, {275, 103, 136, 280}, {425, 103, 136, 280}};
constexpr Place TotalPlaces[] = {{128, 408, 129, 25}, {280, 408, 129, 25}, {432, 408, 129, 25}};
constexpr Place NumPlace{12, 103, 100, 280};
constexpr Place HintPlace{16, 16, 90, 14};

void put(ui::Control& c, const Place& p) { c.Move(p.left, p.top, p.width, p.height); }

void styleLabel(ui::Label& l, qint32 colour, double size, bool centred)
{
    l.BackStyle = 0;
    l.ForeColor = colour;
    l.FontSize = size;
    l.FontBold = true;
    if (centred)
        l.Alignment = ui::AlignCenter;
}

void styleList(ui::ListBox& l)
{
    l.BackColor = PanelColour;
    l.ForeColor = 0;
    l.FontSize = 10.5;
    l.FontBold = true;
}

HeroForm& hero(Table& c) { return c.boards.Hero; }

// The window is dragged by the system as by a title bar.
void DragHeroWindow(Table& c) { hero(c).StartSystemMove(); }

void Load(Table& c)
{
    auto& h = hero(c);
    // The controls keep their design places, so the window keeps its design
    // size on a small screen too (it fits an 800 x 600 one).
    h.Width = HeroWidthTwips;
    h.Height = HeroHeightTwips;
    h.WindowState = ui::StateNormal;
    h.Picture = DesignPicture(c, QStringLiteral("hero"));
    h.ScrollGuard = true;
    for (int i = 0; i < 2; ++i) {
        dispatch::LoadPic(c, h.Image1(i), FirstButtonPicture + 2 * i);
        h.Image1(i).Tag = QStringLiteral("0");
    }
}

void HoverButton(Table& c, int i)
{
    auto& b = hero(c).Image1(i);
    if (b.Tag != QLatin1String("0"))
        return;
    dispatch::LoadPic(c, b, FirstButtonPicture + 1 + 2 * i);
    b.Tag = QStringLiteral("1");
}

void ResetHover(Table& c)
{
    for (int i = 0; i < 2; ++i) {
        auto& b = hero(c).Image1(i);
        if (b.Tag != QLatin1String("1"))
            continue;
        dispatch::LoadPic(c, b, FirstButtonPicture + 2 * i);
        b.Tag = QStringLiteral("0");
    }
}

void NumClick(HeroForm& h)
{
    for (int i = 0; i < 3; ++i) {
        h.Grade(i).setListIndex(h.Num.listIndex());
        h.Grade(i).setTopIndex(h.Num.topIndex());
    }
}

// The pressed list's row and top line are taken before Num moves, since
// Num's own events move the amount lists too.
void GradeMouseDown(HeroForm& h, int j)
{
    const int row = h.Grade(j).listIndex(), top = h.Grade(j).topIndex();
    h.Num.setListIndex(row);
    h.Num.setTopIndex(top);
    for (int k = 0; k < 3; ++k) {
        if (k == j)
            continue;
        h.Grade(k).setListIndex(row);
        h.Grade(k).setTopIndex(top);
    }
}

void NumScroll(HeroForm& h)
{
    if (!h.ScrollGuard)
        return;
    h.ScrollGuard = false;
    for (int k = 0; k < 3; ++k)
        h.Grade(k).setTopIndex(h.Num.topIndex());
    h.ScrollGuard = true;
}

void WireDrags(Table& c)
{
    auto& h = hero(c);
    const auto drag = [&c](int, int, double, double) { DragHeroWindow(c); };
    h.onMouseDown = drag;
    h.Label1.onMouseDown = drag;
    for (int i = 0; i < 3; ++i) {
        h.ID(i).onMouseDown = drag;
        h.Tou(i).onMouseDown = drag;
    }
}

} // namespace

void HeroForm::design()
{
    ScaleMode = ui::ScalePixels;
    Caption = QStringLiteral("英雄榜");
    for (int i = 0; i < 2; ++i) {
        put(Image1(i), ButtonPlaces[i]);
        Image1(i).MousePointer = 0;
    }
    put(Label1, HintPlace);
    Label1.setCaption(QStringLiteral("点击查看明细"));
    styleLabel(Label1, NameColour, 10.5, false);
    for (int i = 0; i < 3; ++i) {
        put(Tou(i), FacePlaces[i]);
        Tou(i).Stretch = true;
        put(ID(i), NamePlaces[i]);
        ID(i).setCaption(QStringLiteral("玩家") + QString::number(i));
        styleLabel(ID(i), NameColour, 10.5, true);
        put(Grade(i), GradePlaces[i]);
        styleList(Grade(i));
        put(sumScore(i), TotalPlaces[i]);
        styleLabel(sumScore(i), TotalColour, 12, true);
    }
    put(Num, NumPlace);
    styleList(Num);
}

// The hand a row stands for: the number its hand-number entry shows (a
// watcher who joined mid-stay has no rows for the hands before); 0 for none.
int HandOfRow(const HeroForm& h, int row)
{
    if (row < 0 || row >= h.Num.ListCount())
        return 0;
    return h.Num.List(row).trimmed().toInt();
}

void OpenHeroRow(Table& c, int row)
{
    LoadJuInfo(c, HandOfRow(hero(c), row));
    ShowScoreWindow(c);
    hero(c).ZOrder(1);
}

void WireHeroWindow(Table& c)
{
    auto& h = hero(c);
    h.onLoad = [&c] { Load(c); };
    h.onMouseMove = [&c](int, int, double, double) { ResetHover(c); };
    for (int i = 0; i < 2; ++i) {
        h.Image1(i).onMouseMove = [&c, i](int, int, double, double) { HoverButton(c, i); };
        h.Image1(i).onClick = [&h] { h.Hide(); };
    }
    WireDrags(c);
    h.Num.onClick = [&h] { NumClick(h); };
    h.Num.onScroll = [&h] { NumScroll(h); };
    h.Num.onDblClick = [&c, &h] { OpenHeroRow(c, h.Num.listIndex()); };
    for (int j = 0; j < 3; ++j) {
        h.Grade(j).onMouseDown = [&h, j](int, int, double, double) { GradeMouseDown(h, j); };
        h.Grade(j).onDblClick = [&c, &h, j] { OpenHeroRow(c, h.Grade(j).listIndex()); };
    }
}

} // namespace torvelle::play

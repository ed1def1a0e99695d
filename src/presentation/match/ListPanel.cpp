/*
 * Handles the player's input on the match list panel and the ranking panel, and their hover
 * pictures. Panel state lives in control Tags. Pic_matchDetail.Tag holds the list page shown,
 * LblshowPage(0) and (1) hold the page counts, LblSortInfo(0) holds the ranking page shown, and a
 * button Tag of "1" marks its lit picture. lightUp lights a button under the pointer, and
 * Pic_matchDetail_MouseMove puts every lit control back when the pointer reaches the panel's
 * background. WireListPanel installs all of the handlers.
 */
#include "match/ListPanel.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "match/MatchDetail.h"
#include "match/MatchList.h"
#include "match/PanelDrag.h"
#include "match/PanelTags.h"
#include "match/PanelZoom.h"
#include "match/RankingPanel.h"
#include "view/Scale.h"

#include <cmath>

namespace torvelle::match {

namespace {

// PageRows sets where a ranking page starts: page n begins at row (n-1)*10+1. ListSlots is the
// number of row images reset on hover.
constexpr int PageRows = 10, ListSlots = 5;
// Resource picture numbers given to LoadPic for the normal and lit state of each button.
constexpr int PicRowLit = 1523, PicRow = 1522, PicClose = 1514, PicCloseLit = 1515, PicSign = 1527;
constexpr int PicUpList = 1535, PicDownList = 1538;
constexpr int PicStripHidden = 1562, PicStripHiddenLit = 1563, PicStripShown = 1564, PicStripShownLit = 1565;
// The list panel (index 0) uses hover pictures PicListOffset above the ranking panel's: an up
// button at index 0 loads 1530+6=1536, and at index 1 it loads 1530.
constexpr int PicUpLit = 1530, PicDownLit = 1533, PicListOffset = 6;
// The panel size is in Pic1's scale units. Only StripLeft goes through ScaleX.
constexpr double PanelWidth = 620, PanelHeight = 400, StripLeft = 3, StripButtonGap = 94;
constexpr int LeftButton = 1;

// A Tag of "1" means the button is already lit, so repeated mouse moves don't reload the picture.
void lightUp(Client& c, ui::Image& button, int picture)
{
    if (button.Tag == "1")
        return;
    button.Tag = QStringLiteral("1");
    dispatch::LoadPic(c, button, picture);
}

// Unlike lightUp, this reloads without checking, and marks the button normal with Tag "0".
void putBack(Client& c, ui::Image& button, int picture)
{
    button.Tag = QStringLiteral("0");
    dispatch::LoadPic(c, button, picture);
}

// Draws that page of the list and shows the first row of it in the detail.
void showListPage(Client& c, int16_t page)
{
    // InitCurMatchShow fills the list page. The detail then shows the row whose index sits in the
    // first start label's Tag.
    InitCurMatchShow(c, page);
    ShowMatchDetail(c, TagNumber(c.view.MainForm.LblMathStart(0).Tag));
}

// The ranking page that begins at `first` of the match the ranking shows.
void turnRankingPage(Client& c, bool next)
{
    auto& f = c.view.MainForm;
    // Zero means no match is sorted, because CurMatch is used from index 1.
    const int16_t k = SortedMatch(c);
    if (k == 0)
        return;
    // shown is the current ranking page and count is the number of pages. The first page and the
    // last page don't turn further.
    const int shown = TagNumber(f.LblSortInfo(0).Tag), count = TagNumber(f.LblshowPage(1).Tag);
    if (next ? shown >= count : shown <= 1)
        return;
    // With shown=2, next gives first=2*10+1=21 (page 3) and previous gives 0*10+1=1 (page 1).
    int16_t first = int16_t((next ? shown : shown - 2) * PageRows + 1);
    QString page, pages, pageText;
    const std::vector<SortItem> rows = c.match.CurMatch[std::size_t(k)].SortList;
    // DrawSortPage fills the three page texts, and its result together with them goes to
    // ShowSortPager.
    const bool pager = DrawSortPage(c, f.Pic_sortDetail, rows, page, pages, pageText, first);
    ShowSortPager(c, pager, page, pages, pageText);
}

void turnListPage(Client& c, bool next)
{
    auto& f = c.view.MainForm;
    // The list page is bounded by the page count in LblshowPage(0).Tag. Past either end the click
    // does nothing.
    const int16_t page = TagNumber(f.Pic_matchDetail.Tag);
    if (next ? page < TagNumber(f.LblshowPage(0).Tag) : page > 1)
        showListPage(c, int16_t(next ? page + 1 : page - 1));
}

} // namespace

void ImgShowMatch_MouseDown(Client& c)
{
    MatchState& m = c.match;
    // A guard against re-entry: the tick is stamped on entry and cleared on exit, and a press that
    // arrives while it is set is ignored.
    if (m.MatchPanelBusy.isSet())
        return;
    m.MatchPanelBusy = TickStamp(c.platform.clock.tickMs());
    auto& f = c.view.MainForm;
    if (f.Pic_matchDetail.Visible) {
        f.Pic_matchDetail.Visible = false;
    } else {
        f.Pic_sortDetail.Visible = false;
        // The last page shown is kept in the Tag, and 0 (never opened) becomes page 1.
        const int16_t page = TagNumber(f.Pic_matchDetail.Tag);
        showListPage(c, page > 0 ? page : int16_t(1));
        // The panel opens centred in Pic1 and grows from the strip button. With a scale width of
        // 1000, its left edge is (1000-620)/2=190.
        ZoomOpenPanel(c, f.Pic_matchDetail, PanelWidth, PanelHeight, (f.Pic1.ScaleWidth() - PanelWidth) / 2,
                      (f.Pic1.ScaleHeight() - PanelHeight) / 2, f.ImgShowMatch.Left, f.ImgShowMatch.Top);
    }
    m.MatchPanelBusy = {};
}

void ImgOpenMatchBtn_MouseUp(Client& c)
{
    auto& f = c.view.MainForm;
    const double edge = view::ScaleX(c.view, StripLeft);
    // While the strip shows, it is hidden and the button moves to the edge. Otherwise the strip is
    // placed at the edge and the button sits StripButtonGap to its right.
    if (f.ImgShowMatch.Visible) {
        putBack(c, f.ImgOpenMatchBtn, PicStripHidden);
        f.ImgShowMatch.Visible = false;
        f.ImgOpenMatchBtn.Move(edge);
    } else {
        putBack(c, f.ImgOpenMatchBtn, PicStripShown);
        f.ImgShowMatch.Move(edge);
        f.ImgOpenMatchBtn.Move(f.ImgShowMatch.Left + StripButtonGap);
        f.ImgShowMatch.Visible = true;
    }
}

void ImgOpenMatchBtn_MouseMove(Client& c)
{
    auto& f = c.view.MainForm;
    // The lit picture matches whether the strip is shown or hidden.
    lightUp(c, f.ImgOpenMatchBtn, f.ImgShowMatch.Visible ? PicStripShownLit : PicStripHiddenLit);
}

void ImgCloseList_Click(Client& c, int index)
{
    // Index 0 closes the list panel and any other index closes the ranking panel.
    auto& f = c.view.MainForm;
    (index == 0 ? f.Pic_matchDetail : f.Pic_sortDetail).Visible = false;
}

void ImgCloseList_MouseMove(Client& c, int index) { lightUp(c, c.view.MainForm.ImgCloseList(index), PicCloseLit); }

void ImgUppage_Click(Client& c, int index)
{
    if (index == 0)
        turnListPage(c, false);
    else
        turnRankingPage(c, false);
}

void ImgDownpage_Click(Client& c, int index)
{
    if (index == 0)
        turnListPage(c, true);
    else
        turnRankingPage(c, true);
}

void ImgUppage_MouseMove(Client& c, int index)
{
    lightUp(c, c.view.MainForm.ImgUppage(index), PicUpLit + PicListOffset * (1 - index));
}

void ImgDownpage_MouseMove(Client& c, int index)
{
    lightUp(c, c.view.MainForm.ImgDownpage(index), PicDownLit + PicListOffset * (1 - index));
}

void Pic_matchDetail_KeyDown(Client& c, int keyCode)
{
    PanelKeyDown(c.view.MainForm.Pic_matchDetail, keyCode);
}

void Pic_matchDetail_MouseDown(Client& c, int button, double x, double y)
{
    // ImgShowSign.Tag decides whether the press starts a drag. MouseMove drags only while that Tag
    // is "1".
    PressPanel(c, c.view.MainForm.ImgShowSign.Tag, button, x, y);
}

void Pic_matchDetail_MouseMove(Client& c, int button, double x, double y)
{
    auto& f = c.view.MainForm;
    // Moving over the panel's background turns off every hover effect on it: the name, the lit
    // rows, the sign button, the list's page buttons and its close button.
    f.ImgMatchListName.MouseOut();
    for (int i = 0; i < ListSlots; ++i)
        if (f.ImgMatch.exists(i) && TagNumber(f.ImgMatch(i).Tag) != 0)
            putBack(c, f.ImgMatch(i), PicRow);
    if (f.ImgSign.Tag != "0" && f.ImgSign.Visible && f.ImgSign.Enabled)
        putBack(c, f.ImgSign, PicSign);
    for (auto [button, picture] : {std::pair{&f.ImgUppage(0), PicUpList}, std::pair{&f.ImgDownpage(0), PicDownList}})
        if (button->Enabled && button->Visible && button->Tag != "0")
            putBack(c, *button, picture);
    if (f.ImgCloseList(0).Tag != "0")
        putBack(c, f.ImgCloseList(0), PicClose);
    // The panel follows the pointer only while the left button is held.
    if (f.ImgShowSign.Tag == "1" && button == LeftButton)
        DragPanel(c, f.Pic_matchDetail, x, y);
}

void Pic_matchDetail_MouseUp(Client& c, int button, double x, double y)
{
    ReleasePanel(c, c.view.MainForm.Pic_matchDetail, c.view.MainForm.ImgShowSign.Tag, button, x, y);
}

void ImgMatch_MouseMove(Client& c, int index)
{
    auto& row = c.view.MainForm.ImgMatch(index);
    // Tag 1 means the row is already lit.
    if (TagNumber(row.Tag) == 1)
        return;
    row.Tag = QStringLiteral("1");
    dispatch::LoadPic(c, row, PicRowLit);
}

void LblMathStart_Click(Client& c, int index)
{
    const MatchState& m = c.match;
    const int16_t row = TagNumber(c.view.MainForm.LblMathStart(index).Tag);
    // The label's Tag carries the row index. 0 or a value outside both the shown count and the
    // vector is ignored.
    if (row <= 0 || row > m.CurMatchShowNum || row >= int(m.CurMatchShow.size()))
        return;
    const int16_t def = m.CurMatchShow[std::size_t(row)].DefIndex;
    // The row must also point at a loaded match definition, 1..AllMatchNum.
    if (def >= 1 && def <= m.AllMatchNum)
        ShowMatchDetail(c, row);
}

void WireListPanel(Client& c)
{
    auto& f = c.view.MainForm;
    // The lambdas capture the client by reference, so it must outlive the form's handlers.
    f.ImgShowMatch.onMouseDown = [&c](int, int, double, double) { ImgShowMatch_MouseDown(c); };
    f.ImgOpenMatchBtn.onMouseUp = [&c](int, int, double, double) { ImgOpenMatchBtn_MouseUp(c); };
    f.ImgOpenMatchBtn.onMouseMove = [&c](int, int, double, double) { ImgOpenMatchBtn_MouseMove(c); };
    f.ImgCloseList.onClick = [&c](int i) { ImgCloseList_Click(c, i); };
    f.ImgCloseList.onMouseMove = [&c](int i, int, int, double, double) { ImgCloseList_MouseMove(c, i); };
    f.ImgUppage.onClick = [&c](int i) { ImgUppage_Click(c, i); };
    f.ImgDownpage.onClick = [&c](int i) { ImgDownpage_Click(c, i); };
    f.ImgUppage.onMouseMove = [&c](int i, int, int, double, double) { ImgUppage_MouseMove(c, i); };
    f.ImgDownpage.onMouseMove = [&c](int i, int, int, double, double) { ImgDownpage_MouseMove(c, i); };
    f.Pic_matchDetail.onKeyDown = [&c](int& key, int) { Pic_matchDetail_KeyDown(c, key); };
    f.Pic_matchDetail.onMouseDown = [&c](int b, int, double x, double y) { Pic_matchDetail_MouseDown(c, b, x, y); };
    f.Pic_matchDetail.onMouseMove = [&c](int b, int, double x, double y) { Pic_matchDetail_MouseMove(c, b, x, y); };
    f.Pic_matchDetail.onMouseUp = [&c](int b, int, double x, double y) { Pic_matchDetail_MouseUp(c, b, x, y); };
    f.ImgMatch.onMouseMove = [&c](int i, int, int, double, double) { ImgMatch_MouseMove(c, i); };
    // All four label arrays of a row and the row image share one click handler, and each index
    // selects the same row.
    for (auto* rowPart : {&f.LblMathStart, &f.LblMathName, &f.LblMathLeft, &f.LblMathNum})
        rowPart->onClick = [&c](int i) { LblMathStart_Click(c, i); };
    f.ImgMatch.onClick = [&c](int i) { LblMathStart_Click(c, i); };
}

} // namespace torvelle::match

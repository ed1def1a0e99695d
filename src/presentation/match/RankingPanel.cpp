/*
 * Runs the ranking panel of the match strip. A press on the ranking button toggles the panel,
 * guarded by SortPanelBusy because the zoom in openPanel lets events run; opening sets the labels,
 * may request the ranking, zooms the panel out of the button and draws its first page.
 * DrawSortPage works out the paging from the rows SortPageTexts lays out, and ShowSortPager keeps
 * the page shown and the page count in Tags. Button hover state lives in Tags too: "0" normal, "1"
 * lit, "2" the greyed refresh button, while the panel's own Tag is the drag mark.
 */
#include "match/RankingPanel.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "match/MatchMessages.h"
#include "match/MatchRequests.h"
#include "match/PanelDrag.h"
#include "match/PanelTags.h"
#include "match/PanelZoom.h"
#include "ui/Style.h"
#include "view/Scale.h"
#include "wire/NumberText.h"

#include <cmath>

namespace torvelle::match {

namespace {

constexpr int PageRows = 10;
constexpr int PicRefresh = 1552, PicRefreshLit = 1553, PicRefreshGrey = 1554;
constexpr int PicClose = 1514, PicUpRanking = 1529, PicDownRanking = 1532;
constexpr double PanelWidth = 620, PanelHeight = 400;
constexpr int LeftButton = 1;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Element 0 of a ranking is unused, so a list of size 1 or 0 holds no rows.
int rowCount(const std::vector<SortItem>& rows) { return rows.empty() ? 0 : int(rows.size()) - 1; }

// Whole-pixel heights of the header font and of a row's text.
int fontHeight(double size, const QString* text = nullptr)
{
    ui::FontProps font;
    font.FontSize = size;
    return view::RoundHalfEven(text ? ui::textSize(font, *text).height() : ui::lineHeight(font));
}

// Clears the panel (its background picture stays) and prints the texts of
// a page on it in pixels from its top-left corner.
void printSortPage(ui::PictureBox& pic, const std::vector<SortPageText>& texts)
{
    pic.Cls();
    pic.ScaleMode = ui::ScalePixels;
    pic.FontSize = 12;
    pic.FontName = QStringLiteral("宋体");
    pic.AutoRedraw = true;
    pic.Scale(0, 0, pic.ScaleWidth(), pic.ScaleHeight());
    for (const SortPageText& t : texts) {
        pic.FontSize = t.fontSize;
        pic.ForeColor = t.color;
        pic.CurrentX = t.x;
        pic.CurrentY = t.y;
        pic.Print(t.text);
    }
    pic.Refresh();
}

void setRefresh(Client& c, const QString& tag, int picture, bool enabled)
{
    auto& b = c.view.MainForm.ImgRefresh;
    b.Tag = tag;
    dispatch::LoadPic(c, b, picture);
    b.Enabled = enabled;
}

// Step 3 of opening: the labels of the entry, and a ranking request for a
// running match unless one is cooling down.
void prepareLabels(Client& c, const MatchItem& e)
{
    auto& f = c.view.MainForm;
    MatchState& m = c.match;
    // The gap to the leader shows only when the player is not first and place 1 has a name: leader
    // 1200 and own score 950 give "250"; otherwise "0".
    const bool ahead = rowCount(e.SortList) > 0 && e.MyPlace != 1 && !e.SortList[1].SortName.isEmpty();
    f.LblSortInfo(2).setCaption(ahead ? DecimalText(double(e.SortList[1].SortScore) - e.MyScore)
                                      : QStringLiteral("0"));
    // The rule text needs DefIndex to name a loaded definition; otherwise only the caption's
    // prefix shows.
    const bool linked = e.DefIndex >= 1 && e.DefIndex < int(m.AllMatch.size());
    f.LblSortInfo(4).setCaption(QStringLiteral("比赛规则：") + (linked ? m.AllMatch[at(e.DefIndex)].MRl : QString()));
    const bool running = e.CPstate == 1;
    // A request goes out only for a running match (CPstate 1) with no request stamp set, and the
    // stamp is set only when the send succeeds; clearing LblSortInfo(0)'s Tag drops the page kept
    // there.
    if (running && !m.SortReqTick.isSet() && SendGetSort(c, e.CId)) {
        m.SortReqTick = TickStamp(c.platform.clock.tickMs());
        f.LblSortInfo(0).Tag = QString();
    }
    if (!running)
        m.SortReqTick = {};
    // Each opening shows the refresh button greyed and disabled, visible only while the match
    // runs; a stopped match also forgets its stamp.
    setRefresh(c, QStringLiteral("2"), PicRefreshGrey, false);
    f.ImgRefresh.Visible = running;
    f.LblSortTime.setCaption(running ? e.StratTime : e.EndStratTime);
    f.LblSortTime.Visible = true;
    f.LblSortTime.ZOrder(0);
    f.LblSortInfo(3).setCaption(QString());
    f.LblSortInfo(3).Visible = false;
}

// Zooms the panel open from the ranking button, then draws the first page
// of the ranking of the match named then (the zoom lets messages replace
// the schedule meanwhile).
void openPanel(Client& c)
{
    auto& f = c.view.MainForm;
    ZoomOpenPanel(c, f.Pic_sortDetail, PanelWidth, PanelHeight, (f.Pic1.ScaleWidth() - PanelWidth) / 2,
                  (f.Pic1.ScaleHeight() - PanelHeight) / 2, f.ImgShowSort.Left, f.ImgShowSort.Top);
    // Looked up again after the zoom, since messages handled during it may have replaced the
    // schedule; no entry gives a lone slot 0, which just clears the panel.
    const int16_t k = SortedMatch(c);
    const std::vector<SortItem> rows = k > 0 ? c.match.CurMatch[at(k)].SortList : std::vector<SortItem>{SortItem{}};
    QString page, pages, pageText;
    int16_t first = 1;
    const bool pager = DrawSortPage(c, f.Pic_sortDetail, rows, page, pages, pageText, first);
    ShowSortPager(c, pager, page, pages, pageText);
}

void resetHover(Client& c, ui::Image& button, int picture, bool onlyWhenUsable)
{
    // Already normal needs no reload; with onlyWhenUsable a disabled or hidden button keeps its
    // picture, so the greyed refresh stays grey.
    if (button.Tag == "0" || (onlyWhenUsable && !(button.Enabled && button.Visible)))
        return;
    button.Tag = QStringLiteral("0");
    dispatch::LoadPic(c, button, picture);
}

} // namespace

std::vector<SortPageText> SortPageTexts(const MatchState& m, const std::vector<SortItem>& rows, int first)
{
    const double left[3] = {m.SortLeft, m.SortLeft + m.SortColWidth[0],
                            double(m.SortLeft) + m.SortColWidth[0] + m.SortColWidth[1]};
    std::vector<SortPageText> out;
    const int h = fontHeight(12);
    const double headY = m.SortTop + (m.SortRowHeight - h) / 2.0;
    int i = 0;
    for (const char* head : {"名次", "昵称", "积分"})
        out.push_back({left[i++], headY, QString::fromUtf8(head), m.SortHeadColor, 12});
    const QString sample = QStringLiteral("积分");
    const int h2 = fontHeight(11, &sample);
    const int n = rowCount(rows);
    for (int k = 0; k < PageRows && first + k <= n; ++k) {
        const int p = first + k;
        const double y = m.SortTop + m.SortRowHeight * (k + 1) + (m.SortRowHeight - h2) / 2.0 + 3;
        // Places 1 to 3 get SortColors[0..2]; place 4 and beyond share SortColors[3], so place 7
        // uses index 3.
        const int32_t color = m.SortColors[at(std::min(p, 4) - 1)];
        out.push_back({left[0], y, QString::number(p), color, 11});
        out.push_back({left[1], y, rows[at(p)].SortName, color, 11});
        out.push_back({left[2], y, QString::number(rows[at(p)].SortScore), color, 11});
    }
    return out;
}

bool DrawSortPage(Client& c, ui::PictureBox& pic, const std::vector<SortItem>& rows, QString& page,
                  QString& pages, QString& pageText, int16_t& first)
{
    const int n = rowCount(rows);
    if (n == 0) {
        printSortPage(pic, {});
        return false;
    }
    // Page count rounds up: 23 rows make 3 pages and the last page starts at place 21.
    const int count = n / PageRows + (n % PageRows ? 1 : 0);
    const int lastFirst = (count - 1) * PageRows + 1;
    // A first at or past the last place, or not on a page start, moves to the last page: first 15
    // with 23 rows becomes 21, giving "3/3".
    if (first >= n || (first - 1) % PageRows != 0)
        first = int16_t(lastFirst);
    page = QString::number((first - 1) / PageRows + 1);
    pages = QString::number(count);
    pageText = page + "/" + pages;
    printSortPage(pic, SortPageTexts(c.match, rows, first));
    return count > 1;
}

void ShowSortPager(Client& c, bool pager, const QString& page, const QString& pages, const QString& pageText)
{
    auto& f = c.view.MainForm;
    for (ui::Image* b : {&f.ImgUppage(1), &f.ImgDownpage(1)}) {
        b->Visible = pager;
        b->Enabled = pager;
    }
    f.LblshowPage(1).Visible = pager;
    if (!pager)
        return;
    f.ImgUppage(1).ZOrder(0);
    f.ImgDownpage(1).ZOrder(0);
    f.LblSortInfo(0).Tag = page;
    f.LblshowPage(1).Tag = pages;
    f.LblshowPage(1).setCaption(pageText);
}

int16_t SortedMatch(const Client& c)
{
    // ListSort's Tag holds the match id; a non-positive id gives 0 without a lookup.
    const int32_t id = TagId(c.view.MainForm.ListSort.Tag);
    return id > 0 ? FindMatchItem(c.match, id) : 0;
}

void ImgShowSort_MouseDown(Client& c)
{
    MatchState& m = c.match;
    // Presses arriving while a previous one is still running are ignored until the stamp is
    // cleared at the end; a press on an open panel closes it, and with no schedule entry nothing
    // happens.
    if (m.SortPanelBusy.isSet())
        return;
    m.SortPanelBusy = TickStamp(c.platform.clock.tickMs());
    auto& f = c.view.MainForm;
    if (f.Pic_sortDetail.Visible) {
        f.Pic_sortDetail.Visible = false;
    } else if (const int16_t k = SortedMatch(c); k > 0) {
        prepareLabels(c, m.CurMatch[at(k)]);
        // The match detail panel is hidden first so only the ranking panel stays open.
        if (f.Pic_matchDetail.Visible)
            f.Pic_matchDetail.Visible = false;
        openPanel(c);
    }
    m.SortPanelBusy = {};
}

void ImgRefresh_Click(Client& c)
{
    const int16_t k = SortedMatch(c);
    // Refresh only acts for a running match; a failed send leaves the button and stamp unchanged.
    if (k == 0 || c.match.CurMatch[at(k)].CPstate != 1)
        return;
    if (!SendGetSort(c, c.match.CurMatch[at(k)].CId))
        return;
    // The stamp is the one prepareLabels checks before sending again; the button goes grey and
    // disabled.
    c.match.SortReqTick = TickStamp(c.platform.clock.tickMs());
    c.view.MainForm.LblSortInfo(0).Tag = QString();
    setRefresh(c, QStringLiteral("2"), PicRefreshGrey, false);
}

void ImgRefresh_MouseMove(Client& c)
{
    auto& b = c.view.MainForm.ImgRefresh;
    if (b.Tag == "1")
        return;
    b.Tag = QStringLiteral("1");
    dispatch::LoadPic(c, b, PicRefreshLit);
}

void Pic_sortDetail_MouseDown(Client& c, int button, double x, double y)
{
    PressPanel(c, c.view.MainForm.Pic_sortDetail.Tag, button, x, y);
}

void Pic_sortDetail_MouseMove(Client& c, int button, double x, double y)
{
    auto& f = c.view.MainForm;
    auto& panel = f.Pic_sortDetail;
    // While dragging, moves under the threshold return before the hover reset; a real move
    // repaints at once.
    if (panel.Tag == "1" && button == LeftButton) {
        if (!DragPanel(c, panel, x, y))
            return;
        c.platform.loop.paintWindows();
    }
    // A move over the panel itself returns the buttons to their normal pictures; the close button
    // is reset even when disabled or hidden.
    resetHover(c, f.ImgCloseList(1), PicClose, false);
    resetHover(c, f.ImgUppage(1), PicUpRanking, true);
    resetHover(c, f.ImgDownpage(1), PicDownRanking, true);
    resetHover(c, f.ImgRefresh, PicRefresh, true);
}

void Pic_sortDetail_MouseUp(Client& c, int button, double x, double y)
{
    auto& panel = c.view.MainForm.Pic_sortDetail;
    ReleasePanel(c, panel, panel.Tag, button, x, y);
}

void Pic_sortDetail_KeyDown(Client& c, int keyCode)
{
    PanelKeyDown(c.view.MainForm.Pic_sortDetail, keyCode);
}

void WireRankingPanel(Client& c)
{
    auto& f = c.view.MainForm;
    // Each handler holds c by reference, so the Client must outlive these controls' callbacks.
    f.ImgShowSort.onMouseDown = [&c](int, int, double, double) { ImgShowSort_MouseDown(c); };
    f.ImgRefresh.onClick = [&c] { ImgRefresh_Click(c); };
    f.ImgRefresh.onMouseMove = [&c](int, int, double, double) { ImgRefresh_MouseMove(c); };
    f.Pic_sortDetail.onMouseDown = [&c](int b, int, double x, double y) { Pic_sortDetail_MouseDown(c, b, x, y); };
    f.Pic_sortDetail.onMouseMove = [&c](int b, int, double x, double y) { Pic_sortDetail_MouseMove(c, b, x, y); };
    f.Pic_sortDetail.onMouseUp = [&c](int b, int, double x, double y) { Pic_sortDetail_MouseUp(c, b, x, y); };
    f.Pic_sortDetail.onKeyDown = [&c](int& key, int) { Pic_sortDetail_KeyDown(c, key); };
}

} // namespace torvelle::match

/*
 * Keeps and draws the prize-winner list panel. Winner messages are converted record by record by
 * PrizeWinnerOf, filed into the list state by AddPrizeWinner, and the panel is redrawn at once
 * when it is open. The panel's button toggles it and asks the server for the list on the first
 * opening or when news or an empty list call for it. DrawSortList prints six centred columns
 * (time, prize text, winner, two numbers and the items won) for up to nine rows.
 */
#include "rewards/PrizeList.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "match/PanelDrag.h"
#include "props/ItemMessages.h"
#include "view/Scale.h"
#include "view/ScaledPictures.h"

#include <QDateTime>
#include <QTimeZone>

namespace torvelle::rewards {

namespace {

// Rows run from 1 to 9; record 0 of the list is never drawn.
constexpr int Rows = 9;
constexpr double PanelWidth = 718, PanelHeight = 293;
constexpr double SmallFontSize = 8;
constexpr int PicButtonLit = 582;

// The record shown in row r: the big prizes take the last rows.
const PrizeWinner& rowRecord(const PrizeListState& s, const std::array<PrizeWinner, 10>& list, int r)
{
    // With two big prizes, rows 8 and 9 show BigPrizes[1] and [2] (8 - 9 + 2 = 1), while row 7
    // still shows list[7].
    if (r + s.BigPrizeCount > Rows)
        return s.BigPrizes[std::size_t(r - Rows + s.BigPrizeCount)];
    return list[std::size_t(r)];
}

void printCentred(ui::PictureBox& pic, double centre, double y, const QString& text)
{
    // The text is centred on the column's x.
    pic.CurrentX = centre - pic.TextWidth(text) / 2;
    pic.CurrentY = y;
    pic.Print(text);
}

} // namespace

QString PrizeTimeText(int32_t winTime)
{
    // Counting from 1970-01-01 08:00 shows the time in UTC+8: a winTime of 0 prints "01-01 08:00".
    const QDateTime start(QDate(1970, 1, 1), QTime(8, 0), QTimeZone::utc());
    return start.addSecs(winTime).toString(QStringLiteral("MM-dd hh:mm"));
}

QString FormatPrizeItems(const Client& c, const PrizeWinner& w)
{
    QString out;
    const auto& goods = c.rewards.Goods;
    // Items are read from index 1, bounded by the count and both vectors; an id not in the
    // catalogue is skipped, and each item prints as name, count and unit followed by a space.
    for (int i = 1; i <= w.WinItemCount && i < int(w.WinItemIds.size()) && i < int(w.WinItemCounts.size()); ++i) {
        const int k = GoodsIndexById(goods, w.WinItemIds[std::size_t(i)]);
        if (k <= 0)
            continue;
        const GoodsItem& item = goods.AllGoods[std::size_t(k)];
        out += item.na + QString::number(w.WinItemCounts[std::size_t(i)]) + item.un + QLatin1Char(' ');
    }
    return out;
}

void DrawSortList(Client& c, ui::PictureBox& pic, const std::array<PrizeWinner, 10>& list)
{
    const PrizeListState& s = c.rewards.PrizeList;
    pic.Cls();
    pic.ScaleMode = ui::ScalePixels;
    // The columns and rows are laid out on the 718 x 293 design of the
    // panel, which a small table shrinks with its picture.
    pic.Scale(0, 0, PanelWidth, PanelHeight);
    pic.FontName = QStringLiteral("宋体");
    pic.FontSize = view::SmallScreen(c.view) ? SmallFontSize : 10;
    pic.AutoRedraw = true;
    std::array<double, 6> x{};
    // Each column centre is the previous one plus its step.
    x[0] = s.PrizeLeft;
    for (std::size_t k = 1; k < x.size(); ++k)
        x[k] = x[k - 1] + s.PrizeColStep[k - 1];
    // Drawing stops at the first row whose list record has a WinKey below 1, even on rows that
    // show big prizes.
    for (int r = 1; r <= Rows && list[std::size_t(r)].WinKey >= 1; ++r) {
        const PrizeWinner& w = rowRecord(s, list, r);
        const double y = s.PrizeRowHeight * (r + 1) + s.PrizeTop + (s.PrizeRowHeight - 28) / 2.0 + 3;
        // Rows 1 to 3 each have their own colour; row 4 and later share the fourth.
        pic.ForeColor = c.match.SortColors[std::size_t(std::min(r, 4) - 1)];
        const QString texts[] = {PrizeTimeText(w.WinTime), w.WinText, w.WinnerName,
                                 QString::number(w.WinLong), FormatPrizeItems(c, w), QString::number(w.WinShort)};
        for (std::size_t k = 0; k < x.size(); ++k)
            printCentred(pic, x[k], y, texts[k]);
    }
    pic.Refresh();
}

void FilePrizeWinners(Client& c, bool news, const std::vector<PrizeWinner>& records)
{
    PrizeListState& s = c.rewards.PrizeList;
    // News makes the next opening of the panel ask the server again.
    if (news)
        s.PrizeRefresh = True;
    for (const PrizeWinner& w : records)
        AddPrizeWinner(s, w);
    auto& panel = c.view.MainForm.Pic_prizesort;
    if (panel.Visible)
        DrawSortList(c, panel, s.PrizeWinners);
}

PrizeWinner PrizeWinnerOf(const wire::PrizeWinnerRecord& r)
{
    PrizeWinner w;
    w.WinKey = r.key;
    w.WinnerName = r.name;
    w.WinTime = r.time;
    w.WinText = r.text;
    w.WinShort = r.shortNumber;
    w.WinLong = r.longNumber;
    // Ids and counts are paired up to the shorter of the two lists.
    const std::size_t n = std::min(r.itemIds.size(), r.itemCounts.size());
    w.WinItemCount = uint8_t(n);
    w.WinItemIds.insert(w.WinItemIds.end(), r.itemIds.begin(), r.itemIds.begin() + std::ptrdiff_t(n));
    w.WinItemCounts.insert(w.WinItemCounts.end(), r.itemCounts.begin(), r.itemCounts.begin() + std::ptrdiff_t(n));
    w.WinKind = r.kind;
    return w;
}

void OnPrizeSortData(Client& c, const wire::PrizeWinners& m)
{
    std::vector<PrizeWinner> records;
    records.reserve(m.records.size());
    for (const wire::PrizeWinnerRecord& r : m.records)
        records.push_back(PrizeWinnerOf(r));
    FilePrizeWinners(c, m.news, records);
}

void bt_prizesort_Click(Client& c)
{
    auto& panel = c.view.MainForm.Pic_prizesort;
    if (panel.Visible) {
        panel.Visible = false;
        return;
    }
    view::OpenWithDesignPicture(c.view, c.platform.pictures, panel.Picture, QStringLiteral("prize-sort"),
                                view::AtScale::Window);
    PrizeListState& s = c.rewards.PrizeList;
    // A request the full send ring refused is asked again at the next opening.
    bool refused = false;
    // The first opening asks with key 0; if refused, it stays the first opening. Later openings
    // ask with the first record's key only after news or while the list is empty.
    if (s.PrizeFirstOpen) {
        refused = !RequestPrizeSort(c, 0);
        s.PrizeFirstOpen = refused ? True : False;
    } else if (s.PrizeRefresh || s.PrizeWinners[1].WinKey == 0) {
        refused = !RequestPrizeSort(c, s.PrizeWinners[1].WinKey);
    }
    // The refresh flag is kept when the request was refused, so the next opening asks again.
    if (!refused)
        s.PrizeRefresh = False;
    // The panel is drawn at once from what is held; the reply redraws it through FilePrizeWinners.
    DrawSortList(c, panel, s.PrizeWinners);
    panel.Visible = true;
    panel.ZOrder(0);
}

void bt_prizesort_MouseMove(Client& c)
{
    auto& b = c.view.MainForm.bt_prizesort;
    // A Tag of 1 marks the lit face as already loaded.
    if (b.Tag.toInt() == 1)
        return;
    b.Tag = QStringLiteral("1");
    dispatch::LoadPic(c, b, PicButtonLit);
}

void Pic_prizesort_KeyDown(Client& c, int keyCode) { match::PanelKeyDown(c.view.MainForm.Pic_prizesort, keyCode); }

void WirePrizeList(Client& c)
{
    auto& f = c.view.MainForm;
    f.bt_prizesort.onClick = [&c] { bt_prizesort_Click(c); };
    f.bt_prizesort.onMouseMove = [&c](int, int, double, double) { bt_prizesort_MouseMove(c); };
    f.Pic_prizesort.onKeyDown = [&c](int& key, int) { Pic_prizesort_KeyDown(c, key); };
}

} // namespace torvelle::rewards

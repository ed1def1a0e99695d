/*
 * Builds the match list from the schedule and draws one page of up to five rows in the list panel.
 * BuildShowList turns each schedule entry into a current-run row (CLastFlg 0), and, once a
 * finished run's champion is known, a finished-run row (CLastFlg -1). InitCurMatchShow links the
 * schedule to its definitions on first use and resets every slot and the pager. It then corrects
 * the page and draws each slot as a current card or the finished card, and draws the pager last.
 * Slot captions carry the definition id and the row index in their Tags.
 */
#include "match/MatchList.h"

#include "client/Client.h"
#include "match/MatchClock.h"
#include "match/MatchDetail.h"
#include "match/MatchMessages.h"
#include "match/MatchXml.h"
#include "view/ControlPictures.h"
#include "wire/NumberText.h"

namespace torvelle::match {

namespace {

// InitCurMatchShow refuses to draw when fewer ImgMatch elements than this exist.
constexpr int RowsPerPage = 5;

void load(Client& c, ui::Image& target, int id)
{
    view::LoadResPic(c.platform.pictures, id, QStringLiteral("GIF"), target);
}

// Any DefIndex outside AllMatch, like an unlinked 0, falls back to element 0, the empty
// placeholder definition, so the row shows no name rather than indexing out of range.
const MatchDef& defOf(const Client& c, const MatchItem& row)
{
    const auto& all = c.match.AllMatch;
    return row.DefIndex >= 0 && row.DefIndex < int16_t(all.size()) ? all[std::size_t(row.DefIndex)] : all[0];
}

// Links every schedule entry to its definition once per schedule; false
// when an entry has none.
bool linkSchedule(Client& c)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    // Bounded by both the count and the vector size, so a count larger than the vector stops at
    // the vector's end.
    for (int l = 1; l <= m.CurMatchNum && l < int(m.CurMatch.size()); ++l) {
        MatchItem& e = m.CurMatch[std::size_t(l)];
        e.DefIndex = FindMatchDef(m, e.CId);
        // Stops at the first entry with no definition; entries before it stay linked, and the list
        // is not rebuilt.
        if (e.DefIndex < 1)
            return false;
        const MatchDef& d = m.AllMatch[std::size_t(e.DefIndex)];
        // Each linked entry overwrites the name, so the strip and list title end with the last
        // entry's match name.
        m.ShowMatchName = d.MName;
        SetStripCaption(c, QStringLiteral("Torvelle...") + m.ShowMatchName);
        f.ImgMatchListName.setICaption(m.ShowMatchName);
        f.ImgShowMatch.Refresh();
        f.ImgMatchListName.Refresh();
        // Sized to the definition's prize table, one empty row per place, before the prize table
        // is built.
        e.EndPrize.assign(d.MPrize.size(), PrizeRow{});
        BuildPrizeTable(c, e.CId, 0, QString());
    }
    BuildShowList(c);
    return true;
}

void resetPage(Client& c)
{
    auto& f = c.view.MainForm;
    // Both pager buttons start hidden and disabled; showPager turns them on only when there is
    // more than one page.
    for (ui::Image* b : {&f.ImgUppage.at(0), &f.ImgDownpage.at(0)}) {
        b->Visible = false;
        b->Enabled = false;
        b->Tag = QStringLiteral("0");
    }
    f.LblshowPage.at(0).Visible = false;
    f.LblshowPage.at(0).setCaption(QStringLiteral("1/1"));
    load(c, f.ImgUppage.at(0), 1537);
    load(c, f.ImgDownpage.at(0), 1540);
    f.LMatchShow.Visible = false;
    for (ui::Label& l : f.LblInfoLMatch) {
        l.setCaption({});
        l.Visible = false;
    }
    for (int i = 0; i < RowsPerPage; ++i) {
        f.LblMathName.at(i).Tag.clear();
        f.LblMathStart.at(i).Tag.clear();
        for (ui::Label* l : {&f.LblMathName.at(i), &f.LblMathStart.at(i), &f.LblMathLeft.at(i), &f.LblMathNum.at(i)})
            l->setCaption({});
        load(c, f.ImgMatch.at(i), 1522);
        f.ImgMatch.at(i).Tag = QStringLiteral("0");
        f.ImgMatch.at(i).Visible = false;
    }
    // Runs after every slot is cleared, so a redraw also closes any detail view.
    ClearMatchDetail(c);
}

void showCurrentRow(Client& c, int slot, int16_t r)
{
    auto& f = c.view.MainForm;
    const MatchItem& row = c.match.CurMatchShow[std::size_t(r)];
    const MatchDef& d = defOf(c, row);
    // The name label's Tag holds the definition id and the start label's Tag holds the list row
    // index.
    f.LblMathName.at(slot).Tag = QString::number(d.MId);
    f.LblMathName.at(slot).setCaption(QStringLiteral("Torvelle") + d.MName);
    f.LblMathStart.at(slot).setCaption(row.StratTime);
    f.LblMathStart.at(slot).Tag = QString::number(r);
    QString left, count;
    // The countdown and sign-up count appear only for a positive countdown in state 0 (before the
    // start) or 1 (under way); any other row leaves both captions empty.
    if (row.CLeftSecs > 0 && (row.CPstate == 0 || row.CPstate == 1)) {
        left = (row.CPstate == 0 ? QStringLiteral("距离开赛时间：") : QStringLiteral("距离结束时间：")) +
               TimeNumToStr(c, row.CLeftSecs, 0);
        count = QString::number(row.CSignNum) + QStringLiteral("人已报名");
    }
    f.LblMathLeft.at(slot).setCaption(left);
    f.LblMathNum.at(slot).setCaption(count);
    for (ui::Label* l : {&f.LblMathName.at(slot), &f.LblMathStart.at(slot), &f.LblMathLeft.at(slot),
                         &f.LblMathNum.at(slot)}) {
        l->Visible = true;
        l->ZOrder(0);
    }
}

void showFinishedRow(Client& c, int slot, int16_t r)
{
    auto& f = c.view.MainForm;
    const MatchItem& row = c.match.CurMatchShow[std::size_t(r)];
    const MatchDef& d = defOf(c, row);
    auto& info = f.LblInfoLMatch;
    // A single card serves every finished row, and each call moves it over its slot, so the last
    // finished row drawn on a page holds it.
    f.LMatchShow.Move(f.ImgMatch.at(slot).Left, f.ImgMatch.at(slot).Top);
    info.at(0).Tag = QString::number(d.MId);
    info.at(0).setCaption(QStringLiteral("Torvelle") + d.MName);
    info.at(1).setCaption(row.LStratTime);
    info.at(1).Tag = QString::number(r);
    info.at(2).setCaption(QStringLiteral("已结束"));
    // The stored place and prize belong to the run that ended last; when that is not the run whose
    // champion is shown, both result lines read 未参赛.
    if (row.EndStratTime != row.LStratTime) {
        info.at(3).setCaption(QStringLiteral("未参赛"));
        info.at(4).setCaption(QStringLiteral("未参赛"));
    } else {
        info.at(3).setCaption(QStringLiteral("第%1名").arg(row.MyPlace));
        info.at(4).setCaption(PrizeOfPlace(row.EndPrize, row.MyPlace));
    }
    info.at(5).setCaption(row.LFirstName);
    info.at(6).setCaption(row.LFirstPri);
    // The card shows the name, the start and 已结束; the result lines wait
    // for the detail view, which a click on the card opens.
    for (int i = 0; i <= 6; ++i) {
        info.at(i).Visible = i <= 2;
        info.at(i).ZOrder(0);
    }
    f.LMatchShow.Visible = true;
}

void showPager(Client& c, int16_t page)
{
    auto& f = c.view.MainForm;
    const int n = c.match.CurMatchShowNum;
    // A ceiling division, for example 11 rows give 2 + 1 = 3 pages; the page count is also kept in
    // the label's Tag.
    const int pages = n / RowsPerPage + (n % RowsPerPage ? 1 : 0);
    f.LblshowPage.at(0).Tag = QString::number(pages);
    const bool several = pages > 1;
    for (ui::Image* b : {&f.ImgUppage.at(0), &f.ImgDownpage.at(0)}) {
        b->Visible = several;
        b->Enabled = several;
    }
    if (several) {
        f.ImgUppage.at(0).Tag = QStringLiteral("0");
        f.ImgDownpage.at(0).Tag = QStringLiteral("0");
        load(c, f.ImgUppage.at(0), 1535);
        load(c, f.ImgDownpage.at(0), 1538);
    }
    f.LblshowPage.at(0).Visible = several;
    f.LblshowPage.at(0).setCaption(QStringLiteral("%1/%2").arg(page).arg(pages));
}

} // namespace

// The label's first and last characters are dropped and the rest split on '-': "第1名" covers only
// 1, "第4-10名" covers 4 to 10. Labels shorter than three characters, or with more than one '-',
// cover nothing.
bool PlaceCovers(const QString& label, int place)
{
    if (label.size() < 3)
        return false;
    const QString inner = label.mid(1, label.size() - 2);
    if (inner.isEmpty())
        return false;
    const QStringList parts = inner.split(QLatin1Char('-'));
    if (parts.size() == 1)
        return LeadingNumber(parts[0]) == place;
    if (parts.size() == 2)
        return LeadingNumber(parts[0]) <= place && place <= LeadingNumber(parts[1]);
    return false;
}

QString PrizeOfPlace(const PrizeTable& prizes, int place)
{
    // The first row that covers the place wins; an empty table or no match gives 无.
    for (const PrizeRow& row : prizes)
        if (PlaceCovers(row.place, place))
            return row.prize;
    return QStringLiteral("无");
}

void BuildShowList(Client& c)
{
    MatchState& m = c.match;
    // Element 0 stays an empty placeholder, so rows are numbered from 1.
    m.CurMatchShow.assign(1, MatchItem{});
    const int n = m.CurMatchNum;
    for (int i = 1; i <= n && i < int(m.CurMatch.size()); ++i) {
        const MatchItem& e = m.CurMatch[std::size_t(i)];
        if (!e.StratTime.isEmpty()) {
            m.CurMatchShow.push_back(e);
            m.CurMatchShow.back().CLastFlg = 0;
        }
        // An entry with both a current run and a known champion yields two rows, the current one
        // first.
        if (!e.LStratTime.isEmpty() && e.CLastFlg != 0) {
            MatchItem done = e;
            // The finished row takes the champion run's start as its start text and zeroes its
            // sign-up fields, so it reads as a closed run.
            done.StratTime = e.LStratTime;
            done.CLastFlg = -1;
            done.CSigned = 0;
            done.CPstate = 0;
            done.CSignNum = 0;
            m.CurMatchShow.push_back(std::move(done));
        }
    }
    m.CurMatchShowNum = int16_t(m.CurMatchShow.size() - 1);
}

bool InitCurMatchShow(Client& c, int16_t& page)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    if (m.CurMatchNum == 0 || f.ImgMatch.count() < RowsPerPage)
        return false;
    // Linking runs only while entry 1 is unlinked; if it fails, nothing is reset or drawn.
    if (m.CurMatch.size() > 1 && m.CurMatch[1].DefIndex < 1 && !linkSchedule(c))
        return false;
    resetPage(c);
    // An empty list still gets the reset above, so the panel is cleared before false is returned.
    if (m.CurMatchShowNum == 0) {
        f.Pic_matchDetail.Tag.clear();
        return false;
    }
    // Pages below 1 become 1, and a page past the end is lowered until its first row exists. For
    // example, with 7 rows, page 3 starts at row 11 and drops to page 2, which starts at row 6.
    page = std::max<int16_t>(page, 1);
    while (page > 1 && (page - 1) * RowsPerPage + 1 > m.CurMatchShowNum)
        --page;
    f.Pic_matchDetail.Tag = QString::number(page);
    const int first = (page - 1) * RowsPerPage + 1;
    for (int slot = 0; slot < RowsPerPage && first + slot <= m.CurMatchShowNum; ++slot) {
        const auto r = int16_t(first + slot);
        f.ImgMatch.at(slot).Visible = true;
        if (m.CurMatchShow[std::size_t(r)].CLastFlg == 0)
            showCurrentRow(c, slot, r);
        else
            showFinishedRow(c, slot, r);
    }
    showPager(c, page);
    return true;
}

} // namespace torvelle::match

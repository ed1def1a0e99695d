/*
 * Fills the detail view of the match list from a row held in c.match, or from the finished-run
 * card, and drives its sign-up button. Both entry points first blank the view through emptyView,
 * then write the four caption and value lines with showLines. A run also gets its note, its state
 * picture and its prizes. ShowMatchDetail keeps the shown row number in LblShowName.Tag, and
 * ImgSign_Click reads it back to pick the match. The handlers hold c by reference, so the Client
 * must outlive the form's events.
 */
#include "match/MatchDetail.h"

#include "client/Client.h"
#include "match/MatchRequests.h"
#include "view/ControlPictures.h"
#include "wire/NumberText.h"

namespace torvelle::match {

namespace {

void load(Client& c, ui::Image& target, int id)
{
    view::LoadResPic(c.platform.pictures, id, QStringLiteral("GIF"), target);
}

// Besides blanking, this re-enables a button greyed by an earlier click and drops the row number
// that ImgSign_Click reads.
void emptyView(Client& c)
{
    ClearMatchDetail(c);
    auto& f = c.view.MainForm;
    f.ImgSign.Enabled = true;
    f.LblShowName.Tag.clear();
}

// Prize row i into label i, the label made below the previous one when
// it is new.
void putPrize(Client& c, int i, const PrizeRow& row)
{
    auto& labels = c.view.MainForm.LblPrizeInfo;
    // A new label goes 2 px under the one before it, at label 0's left, so labels must be filled
    // in index order.
    if (!labels.exists(i)) {
        ui::Label& l = labels.Load(i);
        const ui::Label& above = labels.at(i - 1);
        l.Move(labels.at(0).Left, above.Top + above.Height + 2);
    }
    labels.at(i).setCaption(row.place + QStringLiteral(": ") + row.prize);
    labels.at(i).Visible = true;
}

void showState(Client& c, const MatchItem& r)
{
    auto& f = c.view.MainForm;
    int stamp = 0;
    // A signed row takes the first stamp whatever its CPstate. An unsigned row with CPstate 1 or 2
    // gets its own stamp. Only an unsigned row with CPstate 0 gets the clickable button, with Tag
    // "0". Any other pair shows neither.
    if (r.CSigned == 1)
        stamp = 1526;
    else if (r.CSigned == 0 && r.CPstate == 1)
        stamp = 1542;
    else if (r.CSigned == 0 && r.CPstate == 2)
        stamp = 1543;
    if (stamp != 0) {
        load(c, f.ImgShowSign, stamp);
        f.ImgShowSign.Visible = true;
    } else if (r.CSigned == 0 && r.CPstate == 0) {
        load(c, f.ImgSign, 1527);
        f.ImgSign.Tag = QStringLiteral("0");
        f.ImgSign.Visible = true;
    }
}

void showPrizes(Client& c, const MatchItem& r, const MatchDef& d)
{
    // Places "A", "B", "" fill labels 0 and 1, then stop.
    for (std::size_t i = 0; i < r.CPrize.size() && !r.CPrize[i].place.isEmpty(); ++i)
        putPrize(c, int(i), r.CPrize[i]);
    // emptyView blanked label 0, so an empty caption here means the run gave no prize row and the
    // definition's list is used.
    if (c.view.MainForm.LblPrizeInfo.at(0).caption().isEmpty())
        for (std::size_t i = 0; i < d.MPrize.size(); ++i)
            putPrize(c, int(i), d.MPrize[i]);
}

// The captions of the four lines of the detail view: a run's facts, or a
// finished run's results.
const char* const RunTips[] = {"开赛时间：", "人数限制：", "比赛时长：", "报名费用："};
const char* const ResultTips[] = {"本场名次：", "本场奖励：", "冠军玩家：", "冠军奖励："};

void showLines(Client& c, const char* const (&tips)[4], const QString (&values)[4])
{
    auto& f = c.view.MainForm;
    // Stops at the first line whose labels were never created, so nothing is loaded here.
    for (int i = 0; i <= 3 && f.LblShowTip.exists(i) && f.LblShowInfo.exists(i); ++i) {
        f.LblShowTip.at(i).setCaption(QString::fromUtf8(tips[i]));
        f.LblShowInfo.at(i).setCaption(values[i]);
        for (ui::Label* l : {&f.LblShowTip.at(i), &f.LblShowInfo.at(i)}) {
            l->ZOrder(0);
            l->Visible = true;
        }
    }
}

} // namespace

QString RunDetailTip(int line) { return QString::fromUtf8(RunTips[line]); }

void ClearMatchDetail(Client& c)
{
    auto& f = c.view.MainForm;
    f.ImgShowSign.Visible = false;
    f.ImgSign.Visible = false;
    f.LblShowName.setCaption({});
    for (ui::Label& l : f.LblShowInfo)
        l.setCaption({});
    for (ui::Label& l : f.LblPrizeInfo)
        l.setCaption({});
    f.LblNote.setCaption({});
    f.LblShowLeftTime.setCaption({});
    f.LblShowLeftTime.Visible = false;
}

void ShowMatchDetail(Client& c, int16_t row)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    emptyView(c);
    // Row 0 is never shown. The row must fit both the shown count and the vector, and its DefIndex
    // must fit both AllMatchNum and AllMatch. A row with CLastFlg not 0 also leaves the view
    // blank.
    if (row < 1 || row > m.CurMatchShowNum || row >= int16_t(m.CurMatchShow.size()))
        return;
    const MatchItem& r = m.CurMatchShow[std::size_t(row)];
    if (r.DefIndex < 1 || r.DefIndex > m.AllMatchNum || r.DefIndex >= int16_t(m.AllMatch.size()) || r.CLastFlg != 0)
        return;
    const MatchDef& d = m.AllMatch[std::size_t(r.DefIndex)];
    f.LblShowName.Tag = QString::number(row);
    f.LblShowName.setCaption(QStringLiteral("Torvelle") + d.MName);
    const QString values[] = {r.StratTime, QStringLiteral("%1-%2").arg(d.MUtl).arg(d.MUt), r.StrDuration,
                              d.MExText};
    f.LblNote.setCaption(d.MDes);
    f.LblNote.Visible = true;
    f.LblNote.ZOrder(0);
    showLines(c, RunTips, values);
    showState(c, r);
    showPrizes(c, r, d);
}

void ShowFinishedDetail(Client& c)
{
    auto& f = c.view.MainForm;
    emptyView(c);
    const auto& card = f.LblInfoLMatch;
    // Needs the card shown and its label 6 loaded: label 0 holds the name and labels 3..6 the
    // results.
    if (!f.LMatchShow.Visible || !card.exists(6))
        return;
    f.LblShowName.setCaption(card.at(0).caption());
    const QString values[] = {card.at(3).caption(), card.at(4).caption(), card.at(5).caption(),
                              card.at(6).caption()};
    showLines(c, ResultTips, values);
}

void ImgSign_Click(Client& c)
{
    auto& f = c.view.MainForm;
    // A tag that yields no number becomes 0, which the check below rejects.
    const auto r = RoundToRange(LeadingNumber(f.LblShowName.Tag), -32768, 32767).value_or(0);
    if (r <= 0 || r > c.match.CurMatchShowNum || r >= int64_t(c.match.CurMatchShow.size()))
        return;
    if (!SendMatchSign(c, c.match.CurMatchShow[std::size_t(r)].CId))
        return;
    f.ImgSign.Enabled = false;
    load(c, f.ImgSign, 1544);
    f.ImgSign.Tag = QStringLiteral("2");
}

void ImgSign_MouseMove(Client& c)
{
    auto& f = c.view.MainForm;
    // Tag "1" marks the hover picture as loaded, so repeated moves don't reload it.
    if (f.ImgSign.Tag == u"1")
        return;
    load(c, f.ImgSign, 1528);
    f.ImgSign.Tag = QStringLiteral("1");
}

void WireMatchDetail(Client& c)
{
    auto& f = c.view.MainForm;
    f.ImgSign.onClick = [&c] { ImgSign_Click(c); };
    f.ImgSign.onMouseMove = [&c](int, int, double, double) { ImgSign_MouseMove(c); };
    f.LMatchShow.onClick = [&c] { ShowFinishedDetail(c); };
    f.LblInfoLMatch.onClick = [&c](int) { ShowFinishedDetail(c); };
}

} // namespace torvelle::match

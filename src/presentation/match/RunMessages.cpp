/*
 * Applies the server's match-run messages to the schedule in c.match and to the main window. Each
 * public handler decodes its frame and looks up the schedule entry by match id. Messages about a
 * run also need the formatted start time to equal the entry's StratTime, so news of any other run
 * of the same item is dropped. State, sign-up, next-run and champion messages move an entry
 * through its runs: current, ended, then the next one promoted. Place and ranking messages fill
 * MyPlace, MyScore and SortList and show the own-result labels. getCmd75_3 carries the last run
 * state from the state message to the next-run message.
 */
#include "match/RunMessages.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "match/MatchClock.h"
#include "match/MatchDetail.h"
#include "match/MatchList.h"
#include "match/MatchMessages.h"
#include "match/MatchXml.h"
#include "match/PanelTags.h"
#include "match/RankingPanel.h"
#include "wire/MatchRunFrames.h"
#include "wire/NumberText.h"

namespace torvelle::match {

namespace {

// Run states carried by the state message; any other value is stored in CPstate with no branch
// taken.
constexpr uint8_t RunStarted = 1, RunEnded = 2, RunCancelled = 3;
// PageRows is the number of rows on a ranking page, used to count pages in ReceiveSortList.
constexpr int PicRefresh = 1552, PageRows = 10;

// Only for indexes already checked to be non-negative; a negative int would wrap to a huge size_t.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

void sysLine(Client& c, QString text) { chat::AddSysMsg(c, text); }

// Match data counts as known while the file is still loading as well as once it is ready.
bool dataKnown(const MatchState& m) { return m.MatchFileLoading != False || m.MatchDataReady != False; }

// Start seconds become the display text held by StratTime, NextTime and the other start fields,
// and runs are compared on this text.
QString startText(const Client& c, int32_t seconds) { return TimeNumToStr(c, seconds, -1); }

// The schedule entry whose current run is the one named, or 0.
int16_t currentRun(const Client& c, int32_t id, int32_t start)
{
    // FindMatchItem gives 0 for an unknown id. A known id still yields 0 when the message's start
    // text differs from the entry's StratTime, as for a late message about a run already promoted
    // away.
    const int16_t k = FindMatchItem(c.match, id);
    return k > 0 && c.match.CurMatch[at(k)].StratTime == startText(c, start) ? k : int16_t(0);
}

MatchItem& entry(Client& c, int16_t k) { return c.match.CurMatch[at(k)]; }

// The schedule entry whose current run a message names; null while no match
// data is known or when the run is not the current one.
MatchItem* namedRun(Client& c, int32_t id, int32_t start)
{
    if (!dataKnown(c.match))
        return nullptr;
    const int16_t k = currentRun(c, id, start);
    return k > 0 ? &entry(c, k) : nullptr;
}

void showRankingButton(Client& c)
{
    auto& b = c.view.MainForm.ImgShowSort;
    // Returning early keeps a button that is already visible from being raised again on every rank
    // message.
    if (b.Visible)
        return;
    b.Visible = true;
    b.setEnabled(true);
    b.ZOrder(0);
}

// How far the player is behind the leader. A ranking whose first row has not
// come yet counts the leader as 0 points, unless `blankLeaderIsLevel`.
QString distanceText(const MatchItem& e, bool blankLeaderIsLevel)
{
    // SortList[0] is a blank slot, so a size below 2 means no rows, and place 1 is the leader
    // itself. With the leader at 1500 and own score 1200 the result is "300". A blank leader with
    // blankLeaderIsLevel false counts as 0, giving -1200.
    if (e.SortList.size() < 2 || e.MyPlace == 1 || (blankLeaderIsLevel && e.SortList[1].SortName.isEmpty()))
        return QStringLiteral("0");
    return DecimalText(double(e.SortList[1].SortScore) - e.MyScore);
}

void showOwnResult(Client& c, const MatchItem& e, bool blankLeaderIsLevel)
{
    auto& f = c.view.MainForm;
    // Place 0 means no place yet and shows the no-rank caption; any other place shows place over
    // entrants, e.g. 3/40.
    f.LblSortInfo(0).setCaption(e.MyPlace == 0 ? QStringLiteral("无排名")
                                               : QStringLiteral("%1/%2").arg(e.MyPlace).arg(e.CSignNum));
    f.LblSortInfo(1).setCaption(DecimalText(e.MyScore));
    f.LblSortInfo(2).setCaption(distanceText(e, blankLeaderIsLevel));
    for (int i = 0; i <= 2; ++i)
        f.LblSortInfo(i).Visible = true;
}

// "第4-10名" covers places 4 to 10, "第1名" place 1.
bool labelCovers(const QString& label, int place)
{
    // The first and last characters are dropped and the rest is split at '-', so "第4-10名" gives 4
    // and 10, and a single number gives the same bound twice. Labels under 3 characters, with two
    // dashes, or with an empty first part match nothing.
    if (label.size() < 3)
        return false;
    const QStringList parts = label.mid(1, label.size() - 2).split(QLatin1Char('-'));
    if (parts.size() > 2 || parts.front().isEmpty())
        return false;
    const double from = LeadingNumber(parts.front()), to = LeadingNumber(parts.back());
    return place >= from && place <= to;
}

QString prizeOfPlace(const PrizeTable& prizes, int place)
{
    // The first matching row wins. No match gives an empty string, which the caller treats as no
    // prize.
    for (const PrizeRow& row : prizes)
        if (labelCovers(row.place, place))
            return row.prize;
    return QString();
}

// The next run becomes the current one.
void promoteNextRun(Client& c, MatchItem& e)
{
    // The sign-up state and auto-sign timer belonged to the old run and are cleared. The prize
    // table is rebuilt with a zero pool and an empty start text.
    e.StratTime = e.NextTime;
    e.StartSecs = e.NextStartSecs;
    e.Duration = e.NextDuration;
    e.StrDuration = e.NextStrDuration;
    e.NextTime.clear();
    e.NextStartSecs = 0;
    e.NextDuration = 0;
    e.NextStrDuration.clear();
    e.CPstate = 0;
    e.CSigned = 0;
    e.AutoSignTick = {};
    BuildPrizeTable(c, e.CId, 0, QString());
}

// The open list page and its detail redrawn after a count, pool or champion.
void redrawOpenList(Client& c, bool page)
{
    auto& f = c.view.MainForm;
    // Nothing is redrawn unless the list detail is open and has rows. With page true, the page
    // named by the detail's tag is rebuilt before the row named by LblMathStart(0)'s tag is shown
    // again.
    if (!f.Pic_matchDetail.Visible || c.match.CurMatchShowNum <= 0)
        return;
    if (page) {
        int16_t p = TagNumber(f.Pic_matchDetail.Tag);
        InitCurMatchShow(c, p);
    }
    ShowMatchDetail(c, TagNumber(f.LblMathStart(0).Tag));
}

void resetOpenRanking(Client& c, const MatchItem& e)
{
    auto& f = c.view.MainForm;
    // Only an open ranking panel is reset. The refresh button returns to its normal face with tag
    // "0", pending ranking requests are forgotten through SortReqTick, and the panel is cleared
    // and hidden while the start-time label stays shown.
    if (!f.Pic_sortDetail.Visible)
        return;
    f.ImgRefresh.Tag = QStringLiteral("0");
    dispatch::LoadPic(c, f.ImgRefresh, PicRefresh);
    f.ImgRefresh.Visible = true;
    f.ImgRefresh.Enabled = true;
    c.match.SortReqTick = {};
    f.Pic_sortDetail.Cls();
    f.LblSortTime.setCaption(e.StratTime);
    f.LblSortTime.Visible = true;
    f.LblSortTime.ZOrder(0);
    f.Pic_sortDetail.Visible = false;
}

void runStarted(Client& c, MatchItem& e, const QString& start)
{
    sysLine(c, start + QStringLiteral("比赛开始了！"));
    e.CLastFlg = 0;
    e.LFirstPri.clear();
    e.LFirstName.clear();
    e.LStratTime.clear();
    // A player not signed up keeps no current run: its start text is dropped and getCmd75_3 is
    // reset, so the next-run message will promote the next run at once.
    if (e.CSigned == 0) {
        e.StratTime.clear();
        e.AutoSignTick = {};
        c.match.getCmd75_3 = 0;
        return;
    }
    // A signed player gets the ranking button and a fresh ranking: the previous run's end data is
    // dropped and SortList goes back to its single blank slot.
    e.CPstate = 1;
    auto& f = c.view.MainForm;
    f.ImgShowSort.Visible = true;
    f.ImgShowSort.setEnabled(true);
    f.ImgShowSort.ZOrder(0);
    e.EndStratTime.clear();
    e.EndPrize = PrizeTable{PrizeRow{}};
    // ListSort's tag names the match whose ranking the list shows.
    f.ListSort.Tag = QString::number(e.CId);
    e.SortList = {SortItem{}};
    resetOpenRanking(c, e);
}

void runOver(Client& c, MatchItem& e, uint8_t state, const QString& start)
{
    auto& f = c.view.MainForm;
    e.CSigned = 0;
    e.CPstate = 0;
    c.match.SortReqTick = {};
    f.ImgRefresh.Visible = false;
    f.ImgRefresh.Enabled = false;
    e.CLastFlg = 0;
    // An ended run keeps its ranking and copies its start, entrant count and prize table into the
    // End fields. A cancelled run closes the ranking panel and drops its rows.
    const bool ended = state == RunEnded;
    if (ended) {
        sysLine(c, start + QStringLiteral("比赛结束了！"));
        f.ListSort.Tag = QString::number(e.CId);
        e.EndStratTime = e.StratTime;
        e.EndSignNum = e.CSignNum;
        e.StratTime.clear();
        e.EndPrize = e.CPrize;
    } else {
        if (f.Pic_sortDetail.Visible)
            f.Pic_sortDetail.Visible = false;
        e.EndStratTime.clear();
        e.SortList = {SortItem{}};
    }
    e.CSignNum = 0;
    // The ranking button stays only after an ended run.
    f.ImgShowSort.Visible = ended;
    f.ImgShowSort.setEnabled(ended);
    if (ended)
        f.ImgShowSort.ZOrder(0);
    // A next run that was already announced becomes current now; otherwise the entry waits for the
    // next-run message.
    if (!e.NextTime.isEmpty())
        promoteNextRun(c, e);
    if (f.Pic_sortDetail.Visible && f.LblSortInfo(3).Visible)
        f.LblSortInfo(3).Visible = false;
}

} // namespace

void ReceiveMatchState(Client& c, const MsgFrame& f)
{
    // A frame that does not decode, or one arriving without match data, is ignored.
    const auto msg = wire::DecodeRunStateChange(f);
    if (!msg || !dataKnown(c.match))
        return;
    if (const int16_t k = currentRun(c, msg->id, msg->start); k > 0) {
        MatchItem& e = entry(c, k);
        // getCmd75_3 tells the next-run message whether a run is in progress; runStarted may reset
        // it to 0.
        e.CPstate = msg->state;
        c.match.getCmd75_3 = msg->state;
        const QString start = startText(c, msg->start);
        if (msg->state == RunStarted)
            runStarted(c, e, start);
        else if (msg->state == RunEnded || msg->state == RunCancelled)
            runOver(c, e, msg->state, start);
    }
    // The server's own text and the page refresh come even when the run is not the current one.
    sysLine(c, msg->text);
    RefreshMatchPage(c, msg->id);
}

void ReceiveNextRun(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeNextRun(f);
    if (!msg)
        return;
    // With no match data at all, the match display is switched off instead.
    if (c.match.MatchDataReady == False && c.match.MatchFileLoading == False) {
        MatchOff(c);
        return;
    }
    const int16_t k = FindMatchItem(c.match, msg->id);
    if (k == 0)
        return;
    MatchItem& e = entry(c, k);
    // A next run without a start leaves NextTime empty and NextStartSecs at 0.
    e.NextTime = msg->start ? startText(c, *msg->start) : QString();
    e.NextStartSecs = msg->start.value_or(0);
    e.NextDuration = msg->duration;
    e.NextStrDuration = TimeNumToStr(c, msg->duration, 0);
    // Unless a run is in progress (state 1), the next run becomes current at once with a zero
    // sign-up count. With no start sent, this leaves the entry with an empty StratTime.
    if (c.match.getCmd75_3 != 1) {
        e.CSignNum = 0;
        promoteNextRun(c, e);
    }
    // The state is used once, so later next-run messages promote directly.
    c.match.getCmd75_3 = 0;
    RefreshMatchPage(c, msg->id);
}

void ReceiveSignCount(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeSignCount(f);
    if (!msg)
        return;
    const int16_t k = FindMatchItem(c.match, msg->id);
    if (k == 0)
        return;
    const QString start = startText(c, msg->start);
    // A count for the current run updates its entrants and rebuilds its prize table from the pool.
    // A count for any other start is kept as the next run's count.
    if (entry(c, k).StratTime == start) {
        entry(c, k).CSignNum = msg->count;
        BuildPrizeTable(c, msg->id, msg->pool, start);
    } else {
        entry(c, k).NextSignNum = msg->count;
    }
    // The list is rebuilt first, then the open page and its detail row are redrawn; row 0 means no
    // detail row is open.
    BuildShowList(c);
    auto& mf = c.view.MainForm;
    if (!mf.Pic_matchDetail.Visible || c.match.CurMatchShowNum <= 0)
        return;
    const int16_t row = TagNumber(mf.LblMathStart(0).Tag);
    int16_t page = TagNumber(mf.Pic_matchDetail.Tag);
    InitCurMatchShow(c, page);
    if (row > 0)
        ShowMatchDetail(c, row);
}

void ReceivePrizePool(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeJadePool(f);
    // A false result from BuildPrizeTable skips the list rebuild and the redraw.
    if (!msg || !BuildPrizeTable(c, msg->id, msg->pool, startText(c, msg->start)))
        return;
    BuildShowList(c);
    redrawOpenList(c, false);
}

void ReceiveChampion(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeChampion(f);
    if (!msg)
        return;
    const int16_t k = FindMatchItem(c.match, msg->id);
    if (k == 0)
        return;
    MatchItem& e = entry(c, k);
    e.LStratTime = startText(c, msg->start);
    e.LFirstName = msg->name;
    e.LFirstPri = msg->prize;
    // CLastFlg -1 marks a champion on the entry; runStarted sets it back to 0 and clears the
    // champion fields.
    e.CLastFlg = -1;
    sysLine(c, QStringLiteral("冠军(") + e.LStratTime + QStringLiteral(")：") + e.LFirstName);
    sysLine(c, QStringLiteral("冠军奖励：") + e.LFirstPri);
    sysLine(c, QStringLiteral("下一场比赛开始接受报名!"));
    auto& ticker = c.view.MainForm.moveWord1;
    ticker.Add(e.LStratTime + QStringLiteral("的比赛已经结束，玩家") + e.LFirstName + QStringLiteral("夺得了冠军，获得了") +
               e.LFirstPri + QStringLiteral("奖励！"));
    // The sign-up line goes on the ticker only when the champion's run is the one this entry last
    // ended and a current run exists.
    if (e.EndStratTime == e.LStratTime && !e.StratTime.isEmpty())
        ticker.Add(e.StratTime + QStringLiteral("的比赛开始接受报名，请大家点击左上按钮参与报名！"));
    BuildShowList(c);
    redrawOpenList(c, true);
}

void ReceiveLiveRank(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeLivePlace(f);
    MatchItem* const run = msg ? namedRun(c, msg->id, msg->start) : nullptr;
    if (!run)
        return;
    MatchItem& e = *run;
    // A place of 0 or less keeps the last known place, while the score always updates.
    if (msg->place > 0)
        e.MyPlace = int16_t(msg->place);
    e.MyScore = msg->score;
    c.view.MainForm.ListSort.Tag = QString::number(msg->id);
    showRankingButton(c);
    showOwnResult(c, e, false);
}

void ReceiveFinalRank(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeFinalPlace(f);
    MatchItem* const run = msg ? namedRun(c, msg->id, msg->start) : nullptr;
    if (!run)
        return;
    MatchItem& e = *run;
    // The final place is taken as sent, with no check that it is positive.
    e.MyPlace = int16_t(msg->place);
    e.MyScore = msg->score;
    auto& mf = c.view.MainForm;
    mf.ListSort.Tag = QString::number(msg->id);
    showRankingButton(c);
    // The run is over, so ranking refresh stops and its button is hidden.
    c.match.SortReqTick = {};
    mf.ImgRefresh.Visible = false;
    mf.ImgRefresh.Enabled = false;
    showOwnResult(c, e, false);
    // The prize for the place comes from the current prize table; a blank prize sends no
    // congratulation lines.
    const QString prize = prizeOfPlace(e.CPrize, e.MyPlace);
    if (!prize.trimmed().isEmpty()) {
        sysLine(c, QStringLiteral("恭喜您在%1开始的比赛中取得第%2名!").arg(e.StratTime).arg(e.MyPlace));
        sysLine(c, QStringLiteral("获得") + prize + QStringLiteral("!"));
    }
    // An empty fifth last-match label, if loaded, gets the text for none.
    if (mf.LblInfoLMatch.exists(4) && mf.LblInfoLMatch(4).caption().isEmpty())
        mf.LblInfoLMatch(4).setCaption(QStringLiteral("无"));
}

void ReceiveSortList(Client& c, const MsgFrame& f)
{
    const auto msg = wire::DecodeRankSlice(f);
    MatchItem* const run = msg ? namedRun(c, msg->id, msg->start) : nullptr;
    if (!run)
        return;
    auto& mf = c.view.MainForm;
    // The tag is set even for an empty slice, which changes nothing else.
    mf.ListSort.Tag = QString::number(msg->id);
    if (msg->rows.empty())
        return;
    MatchItem& e = *run;
    const int first = msg->first;
    // SortList is cut or grown to end at this slice. With first 11 and 10 rows the size is 21 and
    // the rows land at 11 to 20; any gap fills with blank items.
    e.SortList.resize(at(first + int(msg->rows.size())));
    const QString& me = c.dispatch.Users[0].NickName;
    for (std::size_t i = 0; i < msg->rows.size(); ++i) {
        e.SortList[at(first) + i] = {msg->rows[i].name, msg->rows[i].score};
        // A row with the player's own nickname, from Users[0], sets the own place and score.
        if (msg->rows[i].name == me) {
            e.MyPlace = int16_t(first + int(i));
            e.MyScore = msg->rows[i].score;
        }
    }
    if (mf.Pic_sortDetail.Visible) {
        // n counts rows without the blank slot. A slice starting past the first page only updates
        // the page count, next to the current page kept in LblSortInfo(0)'s tag: n 20 gives 2
        // pages, n 25 gives 3.
        const int n = int(e.SortList.size()) - 1;
        if (first > PageRows) {
            const QString pages = QString::number(n / PageRows + (n % PageRows ? 1 : 0));
            mf.LblshowPage(1).Tag = pages;
            mf.LblshowPage(1).setCaption(mf.LblSortInfo(0).Tag + QStringLiteral("/") + pages);
        } else {
            QString page, pages, pageText;
            int16_t from = 1;
            // A slice on the first page redraws that page and its pager.
            const bool pager = DrawSortPage(c, mf.Pic_sortDetail, e.SortList, page, pages, pageText, from);
            ShowSortPager(c, pager, page, pages, pageText);
        }
        // Here a blank leader row counts as level, since SortList gaps stay blank until their
        // slice arrives.
        showOwnResult(c, e, true);
    }
    showRankingButton(c);
}

} // namespace torvelle::match

/*
 * Keeps a server clock for the match features and drives their updates once a second.
 * ReceiveServerTime stores the server's seconds and stamps the sync and advance ticks.
 * MatchTimerTick moves ServerTime forward by whole seconds of the local millisecond clock, then in
 * order it re-enables the refresh button after the cooldown, signs up for runs about to start,
 * updates row countdowns, rotates the strip caption and refreshes whichever panel is open.
 * Countdowns come from LeftSecs on the seconds since a run's start. TimeNumToStr and FormatHms
 * turn seconds into text.
 */
#include "match/MatchClock.h"

#include "client/Client.h"
#include "match/MatchMessages.h"
#include "match/MatchRequests.h"
#include "view/ControlPictures.h"
#include "wire/NumberText.h"
#include "wire/MatchMessages.h"

#include <QDateTime>
#include <algorithm>
#include <climits>

namespace torvelle::match {

namespace {

constexpr int32_t SecondsPerDay = 86400;

QDateTime epochPlus(int64_t seconds)
{
    // Times are shown in UTC, with no local offset.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// 3725 gives hours 1, then s=125 gives 2 minutes and 5 seconds. 3605 skips the minutes, and 3600
// gives hours only, because a zero part is left out.
QString clockParts(int32_t s)
{
    QString out;
    if (s >= 3600) {
        out += QString::number(s / 3600) + QStringLiteral("小时");
        s %= 3600;
    }
    if (s >= 60)
        out += QString::number(s / 60) + QStringLiteral("分");
    if (s % 60 > 0)
        out += QString::number(s % 60) + QStringLiteral("秒");
    return out;
}

} // namespace

QString TimeNumToStr(int matchType, int32_t timeNum, int flg)
{
    // A nonzero flg treats timeNum as epoch seconds. Match type 1 shows the time of day only, and
    // other types show month and day too.
    if (flg != 0)
        return epochPlus(timeNum).toString(matchType == 1 ? QStringLiteral("hh:mm:ss")
                                                          : QStringLiteral("MM-dd hh:mm:ss"));
    // Otherwise timeNum is a duration. 90061 gives days=1 and s=3661, which reads as one day, one
    // hour, one minute, one second. Exactly 86400 gives "1天0秒". A negative value gives "0秒" with
    // no days.
    const int32_t s = timeNum % SecondsPerDay;
    const int32_t days = timeNum / SecondsPerDay;
    QString out = s <= 0 ? QStringLiteral("0秒") : clockParts(s);
    if (days > 0)
        out.prepend(QString::number(days) + QStringLiteral("天"));
    return out;
}

QString TimeNumToStr(const Client& c, int32_t timeNum, int flg)
{
    // Uses the match type from the dispatch state.
    return TimeNumToStr(c.dispatch.G_MatchType, timeNum, flg);
}

QString FormatHms(int32_t seconds)
{
    // Hours are not capped: 360000 gives "100:00:00". The width of 2 is only a minimum pad.
    if (seconds <= 0)
        return QStringLiteral("00:00:00");
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ReceiveServerTime(Client& c, const MsgFrame& f)
{
    MatchState& m = c.match;
    // A time reply is ignored unless match data is loading or ready.
    if (!m.MatchFileLoading && !m.MatchDataReady)
        return;
    m.ServerTime = wire::DecodeServerClock(f).seconds;
    // Clearing the request tick lets listPanel ask again after the resync period.
    m.TimeReqTick = {};
    // Equal ticks mark a fresh sync, which lets MatchTimerTick run at once on its next call.
    m.ServerTimeSyncTick = m.ServerTimeTick = TickStamp(c.platform.clock.tickMs());
}

// e is the seconds since start, negative before it, and d is the run's duration. State 1 gives d-e
// inside 0..d (e=100, d=600 gives 500) and 3 outside it. State 0 gives the seconds until the
// start, or 3 once started. Other states count to the start, to the end, or past the end.
int32_t LeftSecs(uint8_t state, int32_t e, int32_t d)
{
    if (state == 0)
        return e > 0 ? 3 : -e;
    if (state == 1)
        return e < 0 || e > d ? 3 : d - e;
    if (e < 0)
        return -e;
    return e <= d ? d - e : e - d;
}

namespace {

// All in milliseconds. The refresh button waits just over 15.5 s, the caption line changes every
// 14.5 s, and the server time is requested again after 3 minutes.
constexpr uint32_t Second = 1000, SortCooldown = 15499, CaptionPeriod = 14500, Resync = 180000;
constexpr int RowsPerPage = 5;

// Seconds from the run's start to the server's clock: negative before the
// start. Worked out from the seconds the messages carry, so that a start
// after midnight lies ahead of a clock before it.
int32_t sinceStart(const Client& c, const MatchItem& e)
{
    // The subtraction is done in 64 bits and clamped. ServerTime 1000 and StartSecs 1600 give
    // -600.
    const int64_t s = int64_t(c.match.ServerTime) - e.StartSecs;
    return int32_t(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

void setLabel(ui::ControlArray<ui::Label>& a, int i, const QString& text)
{
    if (a.exists(i))
        a.at(i).setCaption(text);
}

void sortCooldown(Client& c, uint32_t now)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    // Acts only once a sort request is more than SortCooldown ms old, then clears it.
    if (!m.SortReqTick.isSet() || m.SortReqTick.msSince(now) <= SortCooldown)
        return;
    m.SortReqTick = {};
    // The refresh button is re-enabled only while the ranking panel shows it disabled, and its Tag
    // goes back to the normal "0".
    if (f.Pic_sortDetail.Visible && f.ImgRefresh.Visible && !f.ImgRefresh.Enabled) {
        f.ImgRefresh.Tag = QStringLiteral("0");
        view::LoadResPic(c.platform.pictures, 1552, QStringLiteral("GIF"), f.ImgRefresh);
        f.ImgRefresh.Enabled = true;
    }
}

void autoSign(Client& c, uint32_t now)
{
    MatchState& m = c.match;
    // An AutoSignSecs of zero or less turns auto-signing off.
    if (m.AutoSignSecs <= 0)
        return;
    for (int i = 1; i <= m.CurMatchNum && i < int(m.CurMatch.size()); ++i) {
        MatchItem& e = m.CurMatch[std::size_t(i)];
        // Skips runs already signed, runs not in state 0, runs already tried and runs with no
        // start time.
        if (e.CSigned != 0 || e.CPstate != 0 || e.AutoSignTick.isSet() || e.StratTime.isEmpty())
            continue;
        // s is the number of seconds until the start. With AutoSignSecs 180, a run 120 s away is
        // signed. The tick is stamped only when the send succeeds, so a failed send is tried again
        // next second.
        const int32_t s = -sinceStart(c, e);
        if (s > 0 && s <= m.AutoSignSecs && SendMatchSign(c, e.CId))
            e.AutoSignTick = TickStamp(now);
    }
}

// The room's match box for a signed row.
void showRoomCountdown(Client& c, const MatchItem& row)
{
    auto& f = c.view.MainForm;
    // State 1 shows the remaining h:m:s and the sign count. States 0 and 2 show the time label
    // instead, and only state 0 keeps the count.
    if (row.CPstate == 1) {
        f.lbl_matchtime.setCaption({});
        f.lbl_matchtime.Visible = false;
        setLabel(f.lbl_matchinfo, 0, FormatHms(row.CLeftSecs));
        setLabel(f.lbl_matchinfo, 1, QString::number(row.CSignNum));
    } else if (row.CPstate == 0 || row.CPstate == 2) {
        f.lbl_matchtime.Visible = true;
        setLabel(f.lbl_matchinfo, 0, {});
        setLabel(f.lbl_matchinfo, 1, row.CPstate == 0 ? QString::number(row.CSignNum) : QString());
    }
}

void rowCountdowns(Client& c)
{
    MatchState& m = c.match;
    // Rows are indexed from 1, and the vector size also bounds the loop.
    for (int r = 1; r <= m.CurMatchShowNum && r < int(m.CurMatchShow.size()); ++r) {
        MatchItem& row = m.CurMatchShow[std::size_t(r)];
        // Rows with no start time or a set CLastFlg keep their last countdown.
        if (row.StratTime.isEmpty() || row.CLastFlg != 0)
            continue;
        row.CLeftSecs = LeftSecs(row.CPstate, sinceStart(c, row), row.Duration);
        if (row.CSigned == 1)
            showRoomCountdown(c, row);
    }
}

// Rounds up to whole minutes, with at least 1: 61 gives 2, and 0 or less gives 1.
int32_t minutesUp(int32_t secs) { return (std::max(secs, 1) + 59) / 60; }

// The caption lines of the strip; changed when the set of lines changed.
bool captionLines(Client& c)
{
    MatchState& m = c.match;
    const QString head = QStringLiteral("Torvelle...") + m.ShowMatchName;
    const MatchItem* signedRun = nullptr;
    for (int i = 1; i <= m.CurMatchNum && i < int(m.CurMatch.size()); ++i) {
        const MatchItem& e = m.CurMatch[std::size_t(i)];
        if (e.CSigned == 1 && e.CPstate == 1) {
            // A signed running run wins over a signed run that has not started, and the count of
            // lines tells the three modes apart (5, 4, 3). A change in mode is reported, and the
            // lines are rewritten every second either way.
            const bool changed = m.ShowMatchTexts.size() != 5;
            const int32_t left = e.Duration - sinceStart(c, e);
            m.ShowMatchTexts = {head, QString::number(e.MyScore, 'g', 15) + QStringLiteral("积分"),
                                e.MyPlace == 0 ? QStringLiteral("无排名") : QStringLiteral("第%1名").arg(e.MyPlace),
                                QStringLiteral("剩%1分结束").arg(minutesUp(left)), QStringLiteral("点击查看排名")};
            return changed;
        }
        if (e.CSigned == 1 && !signedRun)
            signedRun = &e;
    }
    if (signedRun) {
        const bool changed = m.ShowMatchTexts.size() != 4;
        const int32_t ahead = -sinceStart(c, *signedRun);
        m.ShowMatchTexts = {head, QString::number(signedRun->CSignNum) + QStringLiteral("人已报名"),
                            QStringLiteral("剩%1分开始").arg(minutesUp(ahead)), QStringLiteral("点击查看详细")};
        return changed;
    }
    // The default lines are built only once, while the default mode lasts.
    if (m.ShowMatchTexts.size() == 3)
        return false;
    QString teaser = QStringLiteral("奖励丰富");
    // The teaser uses the first 7 characters of the first prize of match definition 1, when that
    // prize text is not blank.
    if (m.AllMatch.size() > 1 && !m.AllMatch[1].MPrize.empty() && !m.AllMatch[1].MPrize[0].prize.trimmed().isEmpty())
        teaser = m.AllMatch[1].MPrize[0].prize.left(7) + QStringLiteral("...");
    m.ShowMatchTexts = {head, teaser, QStringLiteral("点击报名")};
    return true;
}

void stripCaption(Client& c, uint32_t now)
{
    MatchState& m = c.match;
    auto& strip = c.view.MainForm.ImgShowMatch;
    if (!strip.enabled())
        return;
    const bool changed = captionLines(c);
    if (changed)
        strip.Tag = QStringLiteral("0");
    // Without a change, the caption advances only every CaptionPeriod.
    if (!changed && m.CaptionTick.msSince(now) < CaptionPeriod)
        return;
    m.CaptionTick = TickStamp(now);
    if (m.ShowMatchTexts.size() < 3)
        return;
    const auto n = int64_t(m.ShowMatchTexts.size());
    const int64_t k = std::clamp<int64_t>(int64_t(LeadingNumber(strip.Tag)), 0, n - 1);
    SetStripCaption(c, m.ShowMatchTexts[std::size_t(k)]);
    strip.Tag = QString::number((k + 1) % n);
}

void rankingPanel(Client& c)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    // ListSort.Tag holds the id of the ranked match. When it is not found, FindMatchItem's 0
    // leaves the panel alone.
    const int16_t k = FindMatchItem(m, int32_t(LeadingNumber(f.ListSort.Tag)));
    if (k == 0)
        return;
    MatchItem& e = m.CurMatch[std::size_t(k)];
    auto& left = f.LblSortInfo.at(3);
    const int32_t elapsed = sinceStart(c, e);
    // The remaining-time label is hidden when the run has ended with no new start, or when it is
    // running outside its window.
    if ((e.StratTime.isEmpty() && !e.EndStratTime.isEmpty() && e.CLastFlg != 0) ||
        (!e.StratTime.isEmpty() && e.CPstate == 1 && (elapsed < 0 || elapsed > e.Duration))) {
        left.setCaption({});
        left.Visible = false;
        return;
    }
    if (e.StratTime.isEmpty() || e.CPstate != 1)
        return;
    // Never less than 1 second, so the text doesn't read zero while the run is on.
    e.CLeftSecs = std::max(e.Duration - elapsed, 1);
    left.setCaption(QStringLiteral("还有") + TimeNumToStr(c, e.CLeftSecs, 0));
    left.Visible = true;
}

void listSlot(Client& c, int j, MatchItem& row)
{
    auto& f = c.view.MainForm;
    auto& left = f.LblMathLeft.at(j);
    auto& num = f.LblMathNum.at(j);
    // A hidden slot, a row with no start time or a finished row shows the ended text, and the
    // caption is rewritten only when needed.
    if (!f.ImgMatch.at(j).Visible || row.StratTime.isEmpty() || row.CLastFlg != 0) {
        if (row.CLastFlg != 0 || left.caption() != u"已结束") {
            left.setCaption(QStringLiteral("已结束"));
            num.setCaption({});
        }
        return;
    }
    row.CLeftSecs = LeftSecs(row.CPstate, sinceStart(c, row), row.Duration);
    const QString t = TimeNumToStr(c, row.CLeftSecs, 0);
    const QString count = QString::number(row.CSignNum) + QStringLiteral("人已报名");
    // States above 2 get no time text, and only states 0 and 1 show the sign count.
    const bool known = row.CPstate <= 2;
    left.setCaption(!known ? QString()
                    : row.CPstate == 1 ? QStringLiteral("距离结束时间：") + t
                                       : QStringLiteral("距离开赛时间：") + t);
    num.setCaption(row.CPstate <= 1 ? count : QString());
    // DefIndex is clamped into AllMatch, so a stale index can't read past it.
    const MatchDef& d = c.match.AllMatch[std::size_t(std::clamp<int>(row.DefIndex, 0, int(c.match.AllMatch.size()) - 1))];
    // The large remaining-time label is updated only when the detail view shows this same run,
    // matched by its name and start time.
    if (row.CPstate == 1 && f.LblShowName.caption() == QStringLiteral("Torvelle") + d.MName &&
        f.LblShowInfo.at(0).caption() == row.StratTime) {
        auto& shown = f.LblShowLeftTime;
        shown.Visible = true;
        if (shown.FontSize != 18) {
            shown.FontSize = 18;
            shown.ForeColor = 0xFFFFFF;
        }
        shown.setCaption(QStringLiteral("剩余时间：") + t);
    }
}

void listPanel(Client& c, uint32_t now)
{
    MatchState& m = c.match;
    const int page = int(LeadingNumber(c.view.MainForm.Pic_matchDetail.Tag));
    // Page 2 starts at row 6.
    const int first = (page - 1) * RowsPerPage + 1;
    if (first > m.CurMatchShowNum)
        return;
    for (int j = 0; j < RowsPerPage && first + j <= m.CurMatchShowNum; ++j)
        listSlot(c, j, m.CurMatchShow[std::size_t(first + j)]);
    // Asks for the server time again when the last sync is over 3 minutes old and no request is
    // pending.
    if (m.ServerTimeSyncTick.msSince(now) > Resync && !m.TimeReqTick.isSet())
        SendGetTime(c);
}

} // namespace

void MatchTimerTick(Client& c)
{
    MatchState& m = c.match;
    auto& f = c.view.MainForm;
    // Runs only with the UI ready, a synced clock and the hand loop running.
    if (!m.MatchUIReady || m.ServerTime == 0 || !m.ServerTimeSyncTick.isSet() || !c.conn.HandRunning)
        return;
    const uint32_t now = c.platform.clock.tickMs();
    const int64_t sinceAdvance = m.ServerTimeTick.msSince(now);
    // Right after a sync the two ticks are equal, so the update runs at once. Later calls wait for
    // a full second.
    if (m.ServerTimeTick != m.ServerTimeSyncTick && sinceAdvance < Second)
        return;
    // Only whole seconds are added, and the tick restarts at now. 2300 ms adds 2 seconds.
    m.ServerTime += int32_t(sinceAdvance / Second);
    f.LblServerTime.setCaption(epochPlus(m.ServerTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    m.ServerTimeTick = TickStamp(now);
    sortCooldown(c, now);
    autoSign(c, now);
    rowCountdowns(c);
    stripCaption(c, now);
    // When the ranking panel is open it takes precedence, and the list updates only while it shows
    // a page from 1 on.
    if (f.Pic_sortDetail.Visible)
        rankingPanel(c);
    else if (f.Pic_matchDetail.Visible && LeadingNumber(f.Pic_matchDetail.Tag) >= 1)
        listPanel(c, now);
}

} // namespace torvelle::match

/*
 * Handles the server's match messages and keeps the schedule and sign-up state in step with them.
 * MsgDecode_Match looks up each frame's type in a branch table and decodes it once for its
 * handler. The schedule from OnMatchList must come before the sign-up replies, whose ids
 * FindMatchItem looks up in it. OnMySignList draws the first page only once the match file is
 * parsed and no longer loading; it then sets MatchUIReady and shows the strip. When a reply
 * touches the run the detail view shows, the list is rebuilt and the view redrawn, and missing
 * file data withdraws the feature through MatchOff.
 */
#include "match/MatchMessages.h"

#include "client/Client.h"
#include "chat/SysMessages.h"
#include "match/MatchClock.h"
#include "match/MatchDetail.h"
#include "match/MatchFile.h"
#include "match/MatchXml.h"
#include "match/MatchList.h"
#include "match/RoomMode.h"
#include "match/RunMessages.h"
#include "match/SideMessages.h"
#include "view/ControlPictures.h"
#include "wire/MatchMessages.h"
#include "wire/MessageType.h"
#include "wire/NumberText.h"

namespace torvelle::match {

void InitMatchData(Client& c)
{
    MatchState& m = c.match;
    m.AutoSignSecs = 0;
    // Each array goes back to its single placeholder element 0.
    m.ShowMatchTexts = {QString()};
    m.AllMatchNum = 0;
    m.AllMatch = {MatchDef{}};
    m.CurMatchNum = 0;
    m.CurMatch = {MatchItem{}};
    m.CurMatchShowNum = 0;
    m.CurMatchShow = {MatchItem{}};
    c.rewards.BagShow = {rewards::BagItem{}};
    c.rewards.MyBag = {rewards::BagItem{}};
    m.getCmd75_3 = 0;
    m.MySignsGot = False;
    m.MatchFileUrl.clear();
    m.MatchFileName.clear();
    m.MatchUIReady = False;
    m.MatchDataReady = False;
    m.Md5_Server.clear();
    m.MatchFileLoading = False;
    m.MatchFileParsed = False;
    m.SortReqTick = m.CaptionTick = {};
    m.ServerTime = 0;
    m.ServerTimeSyncTick = m.ServerTimeTick = m.TimeReqTick = {};
    // The ranking look is copied from a default-constructed state, so its defaults are written
    // only in MatchState. ShowMatchName, the busy guards, the drag origin, RoomId, TableMatchUsers
    // and the download fields keep their values.
    const MatchState fresh;
    m.SortHeadColor = fresh.SortHeadColor;
    m.SortColors = fresh.SortColors;
    m.SortRowHeight = fresh.SortRowHeight;
    m.SortColWidth = fresh.SortColWidth;
    m.SortLeft = fresh.SortLeft;
    m.SortTop = fresh.SortTop;
}

int16_t FindMatchDef(const MatchState& m, int32_t id)
{
    // Id 0 is never searched; with duplicate ids the lowest index is returned.
    if (id == 0)
        return 0;
    for (int16_t i = 1; i <= m.AllMatchNum && i < int16_t(m.AllMatch.size()); ++i)
        if (m.AllMatch[std::size_t(i)].MId == id)
            return i;
    return 0;
}

int16_t FindMatchItem(const MatchState& m, int32_t id)
{
    if (id == 0)
        return 0;
    for (int16_t i = 1; i <= m.CurMatchNum && i < int16_t(m.CurMatch.size()); ++i)
        if (m.CurMatch[std::size_t(i)].CId == id)
            return i;
    return 0;
}

void SetStripCaption(Client& c, const QString& caption)
{
    auto& strip = c.view.MainForm.ImgShowMatch;
    // The caption is always set, but listeners hear only of a real change.
    const bool changed = strip.iCaption() != caption;
    strip.setICaption(caption);
    if (changed)
        c.matchEvents.stripCaption.notify(StripCaptionChanged{caption});
}

void ShowMatchStrip(Client& c)
{
    auto& f = c.view.MainForm;
    f.ImgShowMatch.Visible = true;
    f.ImgShowMatch.setEnabled(true);
    f.ImgShowMatch.ZOrder(0);
    f.ImgOpenMatchBtn.Tag = QStringLiteral("0");
    f.ImgOpenMatchBtn.Visible = true;
    f.ImgOpenMatchBtn.Enabled = true;
    f.ImgOpenMatchBtn.ZOrder(0);
    view::LoadResPic(c.platform.pictures, 1564, QStringLiteral("GIF"), f.ImgOpenMatchBtn);
}

void MatchOff(Client& c)
{
    // MatchFileParsed is left as it is.
    c.match.MatchDataReady = False;
    c.match.MatchUIReady = False;
    c.match.MatchFileLoading = False;
    WithdrawMatchButtons(c);
}

namespace {

// The first row of the list showing the current run (not a finished-run
// row) of the match named `name` ("Torvelle" & its name) that starts at
// `start`; 0 when none.
int16_t shownRow(const Client& c, const QString& name, const QString& start)
{
    const MatchState& m = c.match;
    // Finished rows (CLastFlg -1) never match, so only a current run is found; an out-of-range
    // DefIndex compares as an empty name.
    for (int16_t r = 1; r <= m.CurMatchShowNum && r < int16_t(m.CurMatchShow.size()); ++r) {
        const MatchItem& row = m.CurMatchShow[std::size_t(r)];
        const bool linked = row.DefIndex >= 0 && row.DefIndex < int16_t(m.AllMatch.size());
        const QString rowName = linked ? m.AllMatch[std::size_t(row.DefIndex)].MName : QString();
        if (QStringLiteral("Torvelle") + rowName == name && row.StratTime == start && row.CLastFlg != -1)
            return r;
    }
    return 0;
}

int16_t tagNumber(const QString& tag)
{
    // A tag that is not a number in the int16_t range gives 0.
    return static_cast<int16_t>(RoundToRange(LeadingNumber(tag), -32768, 32767).value_or(0));
}

} // namespace

void RefreshShownRow(Client& c, int32_t id)
{
    auto& f = c.view.MainForm;
    // Nothing happens unless the detail view is open with a name and the list has rows.
    if (!f.Pic_matchDetail.Visible || f.LblShowName.caption().isEmpty() || c.match.CurMatchShowNum <= 0)
        return;
    const int16_t r = shownRow(c, f.LblShowName.caption(), f.LblShowInfo.at(0).caption());
    // A reply for another match leaves the view untouched.
    if (r > 0 && c.match.CurMatchShow[std::size_t(r)].CId == id)
        ShowMatchDetail(c, r);
}

void RefreshMatchPage(Client& c, int32_t id)
{
    auto& f = c.view.MainForm;
    // The list is rebuilt even when the detail view is closed.
    BuildShowList(c);
    if (!f.Pic_matchDetail.Visible || c.match.CurMatchShowNum <= 0)
        return;
    // The shown name and start are read before InitCurMatchShow, whose reset runs
    // ClearMatchDetail.
    const QString name = f.LblShowName.caption();
    const QString start = f.LblShowInfo.at(0).caption();
    int16_t page = tagNumber(f.Pic_matchDetail.Tag);
    InitCurMatchShow(c, page);
    // The row index that showCurrentRow stored in the first slot's start label.
    const int16_t first = tagNumber(f.LblMathStart.at(0).Tag);
    if (!start.isEmpty() && !name.isEmpty() && tagNumber(f.LblShowName.Tag) > 0) {
        const int16_t r = shownRow(c, name, start);
        // When the shown run is gone from the list, the view moves to the page's first row; a run
        // of another match stays shown.
        if (r == 0)
            ShowMatchDetail(c, first);
        else if (c.match.CurMatchShow[std::size_t(r)].CId == id)
            ShowMatchDetail(c, r);
        return;
    }
    ShowMatchDetail(c, first);
}

namespace {

void addLine(Client& c, QString text)
{
    chat::AddSysMsg(c, text);
}

// The schedule entry a sign-up reply names, or 0; while the match data or
// panel is not ready the match panel is switched off instead.
int16_t repliedItem(Client& c, int32_t id)
{
    // A reply arriving before both ready flags are set withdraws the feature instead of being
    // applied.
    if (!c.match.MatchDataReady || !c.match.MatchUIReady) {
        MatchOff(c);
        return 0;
    }
    return FindMatchItem(c.match, id);
}

// The reply's run becomes the current run of the entry.
void takeSignedRun(Client& c, MatchItem& e, const wire::MatchSignReply& r, const QString& start)
{
    // Only the entry changes; the caller does not rebuild the list afterwards.
    e.StratTime = start;
    e.StartSecs = r.start;
    e.CSigned = 1;
    e.CSignNum = r.signNum;
    e.CPstate = 0;
    e.AutoSignTick = TickStamp(c.platform.clock.tickMs());
    BuildPrizeTable(c, e.CId, r.pool, start);
}

void OnMatchSign(Client& c, const wire::MatchSignReply& r)
{
    MatchState& m = c.match;
    const int16_t k = repliedItem(c, r.id);
    if (k == 0)
        return;
    // Uses the same format (-1) as the schedule's start texts, so the comparisons below are exact.
    const QString start = TimeNumToStr(c, r.start, -1);
    MatchItem& e = m.CurMatch[std::size_t(k)];
    // Success for the current run updates it in place and redraws. Success for the next run, or
    // for a run later than the current one, makes that run current. A failed reply only adds the
    // chat line.
    if (r.result == 1 && start == e.StratTime) {
        e.CSignNum = r.signNum;
        e.CSigned = 1;
        e.AutoSignTick = TickStamp(c.platform.clock.tickMs());
        BuildPrizeTable(c, e.CId, r.pool, start);
        BuildShowList(c);
        RefreshShownRow(c, r.id);
    } else if (r.result == 1 && (start == e.NextTime ||
                                 (!e.StratTime.isEmpty() && int64_t(r.start) > e.StartSecs))) {
        takeSignedRun(c, e, r, start);
    }
    // The chat line is added for every reply whose entry exists, whatever the result.
    addLine(c, QStringLiteral("报名(") + start + QStringLiteral(")：") + r.text);
}

void OnMatchUnsign(Client& c, const wire::MatchUnsign& r)
{
    MatchState& m = c.match;
    const int16_t k = repliedItem(c, r.id);
    if (k == 0)
        return;
    if (r.result == 1) {
        m.CurMatch[std::size_t(k)].CSigned = 0;
        m.CurMatch[std::size_t(k)].AutoSignTick = TickStamp(c.platform.clock.tickMs());
        BuildShowList(c);
        RefreshShownRow(c, r.id);
    }
    addLine(c, r.text);
}

// One entry of the player's sign-ups into its schedule entry.
void applySignEntry(Client& c, const wire::MySignList::Entry& s)
{
    MatchState& m = c.match;
    const int16_t k = FindMatchItem(m, s.id);
    // Sign-ups for matches not in the schedule are ignored.
    if (k == 0)
        return;
    MatchItem& e = m.CurMatch[std::size_t(k)];
    e.CSigned = 1;
    e.AutoSignTick = TickStamp(c.platform.clock.tickMs());
    // State 2 counts as under way; any other state counts as open.
    e.CPstate = s.state == 2 ? 1 : 0;
    const QString start = TimeNumToStr(c, s.start, -1);
    if (e.StratTime.isEmpty()) {
        e.StratTime = start;
        e.StartSecs = s.start;
    } else if (start != e.StratTime) {
        // The earlier run becomes current and the other the next run. For example, a current run
        // at 7200 seconds and a sign-up at 3600 give current 3600 and next 7200. The next run
        // copies the current duration.
        if (e.StartSecs > int64_t(s.start)) {
            e.NextTime = std::exchange(e.StratTime, start);
            e.NextStartSecs = std::exchange(e.StartSecs, s.start);
        } else {
            e.NextTime = start;
            e.NextStartSecs = s.start;
        }
        e.NextDuration = e.Duration;
        e.NextStrDuration = e.StrDuration;
    }
    auto& sort = c.view.MainForm.ImgShowSort;
    // Only the first under-way run found while the ranking button is hidden shows it and claims
    // ListSort's Tag.
    if (e.CPstate == 1 && !sort.Visible) {
        sort.Visible = true;
        sort.setEnabled(true);
        sort.ZOrder(0);
        c.view.MainForm.ListSort.Tag = QString::number(e.CId);
    }
}

void OnMySignList(Client& c, const wire::MySignList& r)
{
    MatchState& m = c.match;
    // Ignored unless the match file is loading or its data is ready.
    if (!m.MatchFileLoading && !m.MatchDataReady)
        return;
    if (m.Md5_Server.isEmpty() || m.MatchFileUrl.isEmpty()) {
        MatchOff(c);
        return;
    }
    m.MySignsGot = True;
    for (const wire::MySignList::Entry& s : r.entries)
        applySignEntry(c, s);
    // Entries are applied even while the file loads, but the list is drawn only once it is parsed.
    if (m.MatchFileLoading || !m.MatchFileParsed)
        return;
    BuildShowList(c);
    int16_t page = 1;
    if (InitCurMatchShow(c, page)) {
        m.MatchUIReady = True;
        ShowMatchStrip(c);
    } else {
        m.MatchDataReady = False;
        m.MatchUIReady = False;
    }
}

// One schedule entry, its run fields fresh.
MatchItem scheduled(const Client& c, const wire::MatchList::Entry& s)
{
    MatchItem e;
    e.CId = s.id;
    // An entry without a run gets an empty start text, which marks no run.
    e.StratTime = s.hasRun ? TimeNumToStr(c, s.start, -1) : QString();
    e.StartSecs = s.hasRun ? s.start : 0;
    e.Duration = s.duration;
    e.StrDuration = TimeNumToStr(c, s.duration, 0);
    e.DefJadePool = s.pool;
    e.EndPrize = {PrizeRow{}};
    e.CPrize = {PrizeRow{}};
    return e;
}

void OnMatchList(Client& c, const wire::MatchList& r)
{
    MatchState& m = c.match;
    if (m.Md5_Server.isEmpty() || m.MatchFileUrl.isEmpty() || r.count == 0 ||
        (!m.MatchDataReady && !m.MatchFileLoading)) {
        MatchOff(c);
        return;
    }
    // The count comes from the decoded entries, not from r.count. The whole schedule is replaced,
    // so sign-up state and definition links (DefIndex 0) start over.
    m.CurMatchNum = int16_t(r.entries.size());
    m.CurMatch.assign(1, MatchItem{});
    for (const wire::MatchList::Entry& s : r.entries)
        m.CurMatch.push_back(scheduled(c, s));
}

void OnAutoSignTime(Client& c, const wire::AutoSignTime& r)
{
    c.match.AutoSignSecs = r.seconds;
}

void ReceiveMatchSign(Client& c, const MsgFrame& f) { OnMatchSign(c, wire::DecodeMatchSignReply(f)); }
void ReceiveMatchUnsign(Client& c, const MsgFrame& f) { OnMatchUnsign(c, wire::DecodeMatchUnsign(f)); }
void ReceiveMySignList(Client& c, const MsgFrame& f) { OnMySignList(c, wire::DecodeMySignList(f)); }
void ReceiveMatchList(Client& c, const MsgFrame& f) { OnMatchList(c, wire::DecodeMatchList(f)); }
void ReceiveAutoSignTime(Client& c, const MsgFrame& f) { OnAutoSignTime(c, wire::DecodeAutoSignTime(f)); }

using Branch = void (*)(Client&, const MsgFrame&);
// Pairs a message type with the receiver that decodes and handles it.
struct TypeBranch {
    MsgType type;
    Branch branch;
};

// In the order the types are tested.
constexpr TypeBranch Branches[] = {
    {MsgType::MatchSign, ReceiveMatchSign},       {MsgType::MatchUnsign, ReceiveMatchUnsign},
    {MsgType::MySignList, ReceiveMySignList},     {MsgType::MatchState, ReceiveMatchState},
    {MsgType::LiveRank, ReceiveLiveRank},         {MsgType::FinalRank, ReceiveFinalRank},
    {MsgType::SortList, ReceiveSortList},         {MsgType::MatchConfig, ReceiveMatchConfig},
    {MsgType::ServerTime, ReceiveServerTime},     {MsgType::MatchList, ReceiveMatchList},
    {MsgType::NextRun, ReceiveNextRun},           {MsgType::BagList, ReceiveBagList},
    {MsgType::BagChange, ReceiveBagChange},       {MsgType::SignCount, ReceiveSignCount},
    {MsgType::PrizePool, ReceivePrizePool},       {MsgType::Champion, ReceiveChampion},
    {MsgType::AutoSignTime, ReceiveAutoSignTime}, {MsgType::MyGold, ReceiveMyGold},
    {MsgType::SeatGold, ReceiveSeatGold},         {MsgType::MarqueeNotice, ReceiveMarqueeNotice},
    {MsgType::Notice, ReceiveNotice},             {MsgType::PrizeList, ReceivePrizeList},
};

} // namespace

void MsgDecode_Match(Client& c, const MsgFrame& f)
{
    // A linear scan in table order; a frame whose type has no entry is ignored.
    for (const TypeBranch& b : Branches)
        if (f.type() == TypeByte(b.type)) {
            b.branch(c, f);
            return;
        }
}

void WireMatch(Client& c)
{
    // The listeners capture c by reference, so c must outlive them.
    WireMatchDetail(c);
    c.tableEvents.loggedIn.listen([&c](const LoggedIn&) { InitMatchData(c); });
    c.tableEvents.matchFrame.listen([&c](const MatchFrameReceived& e) {
        // The in-room standings go to their own decoder rather than the branch table.
        if (e.frame.type() == TypeByte(MsgType::RoomStandings))
            MsgDecode_47(c, e.frame);
        else
            MsgDecode_Match(c, e.frame);
    });
}

} // namespace torvelle::match

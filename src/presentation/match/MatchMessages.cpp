#include "match/MatchMessages.h"

#include "client/Client.h"
#include "match/MatchDetail.h"
#include "match/MatchList.h"
#include "match/RoomMode.h"
#include "match/RunMessages.h"
#include "match/SideMessages.h"
#include "wire/MessageType.h"
#include "wire/NumberText.h"

namespace torvelle::match {

void InitMatchData(Client& c)
{
    MatchState& m = c.match;
    m.AutoSignSecs = 0;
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
    m.SortReqTick = m.CaptionTick = 0;
    m.ServerTime = 0;
    m.ServerTimeSyncTick = m.ServerTimeTick = m.TimeReqTick = 0;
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

void MatchOff(Client& c)
{
    auto& f = c.view.MainForm;
    c.match.MatchDataReady = False;
    c.match.MatchUIReady = False;
    c.match.MatchFileLoading = False;
    f.ImgShowMatch.Visible = false;
    f.ImgShowMatch.setEnabled(false);
    f.ImgShowSort.Visible = false;
    f.ImgShowSort.setEnabled(false);
    f.ImgOpenMatchBtn.Visible = false;
    f.ImgOpenMatchBtn.Enabled = false;
}

namespace {

// The first row of the list showing the current run (not a finished-run
// row) of the match named `name` ("Torvelle" & its name) that starts at
// `start`; 0 when none.
int16_t shownRow(const Client& c, const QString& name, const QString& start)
{
    const MatchState& m = c.match;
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
    return static_cast<int16_t>(RoundToRange(LeadingNumber(tag), -32768, 32767).value_or(0));
}

} // namespace

void RefreshShownRow(Client& c, int32_t id)
{
    auto& f = c.view.MainForm;
    if (!f.Pic_matchDetail.Visible || f.LblShowName.caption().isEmpty() || c.match.CurMatchShowNum <= 0)
        return;
    const int16_t r = shownRow(c, f.LblShowName.caption(), f.LblShowInfo.at(0).caption());
    if (r > 0 && c.match.CurMatchShow[std::size_t(r)].CId == id)
        ShowMatchDetail(c, r);
}

void RefreshMatchPage(Client& c, int32_t id)
{
    auto& f = c.view.MainForm;
    BuildShowList(c);
    if (!f.Pic_matchDetail.Visible || c.match.CurMatchShowNum <= 0)
        return;
    const QString name = f.LblShowName.caption();
    const QString start = f.LblShowInfo.at(0).caption();
    int16_t page = tagNumber(f.Pic_matchDetail.Tag);
    InitCurMatchShow(c, page);
    const int16_t first = tagNumber(f.LblMathStart.at(0).Tag);
    if (!start.isEmpty() && !name.isEmpty() && tagNumber(f.LblShowName.Tag) > 0) {
        const int16_t r = shownRow(c, name, start);
        if (r == 0)
            ShowMatchDetail(c, first);
        else if (c.match.CurMatchShow[std::size_t(r)].CId == id)
            ShowMatchDetail(c, r);
        return;
    }
    ShowMatchDetail(c, first);
}

namespace {

// The branches of this module not built yet change nothing.
void ReceiveMatchSign(Client&, const MsgFrame&) {}
void ReceiveMatchUnsign(Client&, const MsgFrame&) {}
void ReceiveMySignList(Client&, const MsgFrame&) {}
void ReceiveMatchConfig(Client&, const MsgFrame&) {}
void ReceiveServerTime(Client&, const MsgFrame&) {}
void ReceiveMatchList(Client&, const MsgFrame&) {}
void ReceiveAutoSignTime(Client&, const MsgFrame&) {}

using Branch = void (*)(Client&, const MsgFrame&);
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
    for (const TypeBranch& b : Branches)
        if (f.type() == TypeByte(b.type)) {
            b.branch(c, f);
            return;
        }
}

void WireMatch(Client& c)
{
    c.tableEvents.loggedIn.listen([&c](const LoggedIn&) { InitMatchData(c); });
    c.tableEvents.matchFrame.listen([&c](const MatchFrameReceived& e) {
        if (e.frame.type() == TypeByte(MsgType::RoomStandings))
            MsgDecode_47(c, e.frame);
        else
            MsgDecode_Match(c, e.frame);
    });
}

} // namespace torvelle::match

#pragma once
// A seated client that follows one match: the match-information file
// verified, one definition (id 3, "快赛") and its current run at 12:00:00
// with twelve sign-ups, the player among them; the match panels laid out
// and hidden, their handlers connected; the clock at 10000 ms.
#include "play/play_fixture.h"

#include "match/MatchMessages.h"
#include "match/MatchPanels.h"
#include "wire/MatchRunFrames.h"

namespace torvelle::testing {

constexpr int32_t S0 = 1717243200;   // "12:00:00"
constexpr int32_t S1 = 1717246800;   // "13:00:00"
constexpr int32_t S11 = 1717239600;  // "11:00:00"

class PanelsTest : public PlayTest {
protected:
    match::MatchState& m = c.match;

    PanelsTest()
    {
        w.clock().setTickMs(10000);
        c.dispatch.G_MatchType = 1;
        c.dispatch.Users[0].NickName = QStringLiteral("alice");
        c.dispatch.Users[2].AccountName = QStringLiteral("carol");
        m.Md5_Server = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
        m.MatchFileUrl = QStringLiteral("http://127.0.0.1/match.xml");
        m.MatchDataReady = m.MatchFileParsed = m.MatchUIReady = True;
        match::MatchDef d;
        d.MId = 3;
        d.MName = QStringLiteral("快赛");
        d.MRl = QStringLiteral("积分高者胜");
        d.MPrize = {{"第1名", "800金币+翡翠奖励×0.5", "0.5"}, {"第2-3名", "300金币", ""}, {"第4-10名", "100金币", ""}};
        m.AllMatch.push_back(d);
        m.AllMatchNum = 1;
        match::MatchItem e;
        e.CId = 3;
        e.DefIndex = 1;
        e.StratTime = QStringLiteral("12:00:00");
        e.StartSecs = S0;
        e.Duration = 1800;
        e.DefJadePool = 1000;
        e.CSignNum = 12;
        e.CSigned = 1;
        e.CPrize = {{"第1名", "800金币+500个翡翠", ""}, {"第2-3名", "300金币", ""}, {"第4-10名", "100金币", ""}};
        m.CurMatch.push_back(e);
        m.CurMatchNum = 1;
        f.Pic_sortDetail.Visible = false;
        f.Pic_matchDetail.Visible = false;
        f.ImgShowSort.Move(3, 237);
        f.ImgShowSort.Visible = false;
        match::WireMatchPanels(c);
    }

    match::MatchItem& run() { return m.CurMatch[1]; }
    void receive(const MsgFrame& frame) { match::MsgDecode_Match(c, frame); }
    // A ranking of n rows: row p "p<p>" with 200 - p points.
    void rankRows(int n)
    {
        run().SortList.assign(std::size_t(n + 1), {});
        for (int p = 1; p <= n; ++p)
            run().SortList[std::size_t(p)] = {QStringLiteral("p%1").arg(p), 200 - p};
    }
    // The frames sent since the last call.
    QList<MsgFrame> sent() { return sentFrames(); }
    int picOf(const ui::Image& i) const { return i.picture().resourceId; }
};

} // namespace torvelle::testing

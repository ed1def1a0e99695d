// The ranking panel: the ranking button opens it for the match the strip
// names (one request per cooldown), the pages of ten rows, the refresh
// button, dragging and Esc.
#include "match/panels_fixture.h"

#include "match/MatchClock.h"
#include "match/RankingPanel.h"
#include "ui/Style.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using match::SortPageText;

// Exercises the ranking panel of a running match 3 that the strip names, with the player at place
// 3 on 100 points and a 25-row ranking whose leader has 120. press() clicks the ranking button.
// draw() calls DrawSortPage with its out texts preset to "-" so any it leaves alone stay visible,
// and returns the first place it settled on. places() keeps every third text after the three
// header texts, which is the place column. Opening zooms the panel over several paint passes,
// sends a ranking request for the named match and starts a cool-down that the match timer ends.
class RankingPanel : public PanelsTest {
protected:
    RankingPanel()
    {
        run().CPstate = 1;
        f.ListSort.Tag = QStringLiteral("3");
        run().MyPlace = 3;
        run().MyScore = 100;
        rankRows(25);
        run().SortList[1].SortScore = 120;
    }
    void press() { f.ImgShowSort.onMouseDown(1, 0, 5, 5); }
    struct Page {
        bool pager;
        QString page, pages, text;
        int first;
    };
    Page draw(int first)
    {
        // The dashes survive only where DrawSortPage writes nothing, as with an empty ranking.
        Page p{false, "-", "-", "-", first};
        int16_t at = int16_t(first);
        p.pager = match::DrawSortPage(c, f.Pic_sortDetail, run().SortList, p.page, p.pages, p.text, at);
        p.first = at;
        return p;
    }
    // The places of the rows of a page (the header's texts left out).
    QStringList places(int first)
    {
        QStringList out;
        const auto texts = match::SortPageTexts(m, run().SortList, first);
        for (std::size_t i = 3; i < texts.size(); i += 3)
            out << texts[i].text;
        return out;
    }
};

TEST_F(RankingPanel, PagesOfTenRowsFromAnyFirstPlace)
{
    struct Case { int rows, first; bool pager; QString page, pages; int drawnFirst; int from, to; };
    // Pages hold ten rows, so 25 rows make 3 pages and 11 make 2. A first place past the last page
    // lands on page 3 at place 21. Ten rows need no pager.
    const Case cases[] = {
        {25, 1, true, "1", "3", 1, 1, 10},   {25, 11, true, "2", "3", 11, 11, 20},
        {25, 15, true, "3", "3", 21, 21, 25}, {25, 25, true, "3", "3", 21, 21, 25},
        {25, 40, true, "3", "3", 21, 21, 25}, {25, 21, true, "3", "3", 21, 21, 25},
        {10, 1, false, "1", "1", 1, 1, 10},   {11, 11, true, "2", "2", 11, 11, 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.rows << " rows from " << k.first);
        rankRows(k.rows);
        const Page p = draw(k.first);
        EXPECT_EQ(p.pager, k.pager);
        EXPECT_EQ(p.page, k.page);
        EXPECT_EQ(p.pages, k.pages);
        EXPECT_EQ(p.text, k.page + "/" + k.pages);
        EXPECT_EQ(p.first, k.drawnFirst);
        QStringList want;
        for (int i = k.from; i <= k.to; ++i)
            want << QString::number(i);
        EXPECT_EQ(places(p.first), want);
    }
    // An empty ranking draws no page: it returns no pager, leaves the texts untouched and keeps
    // the first place at 7.
    rankRows(0);
    const Page none = draw(7);
    EXPECT_FALSE(none.pager);
    EXPECT_EQ(none.page, "-");
    EXPECT_EQ(none.first, 7);
}

TEST_F(RankingPanel, TheHeaderAndRowsAreDrawnOnThePanelInTheirPlacesAndColours)
{
    ui::FontProps head, row;
    head.FontSize = 12;
    row.FontSize = 11;
    // The header band and each row band are 28 pixels tall, starting at y 68. Each text is centred
    // in its band by its own height, and row texts sit a further 3 pixels lower.
    const int h = int(std::nearbyint(ui::lineHeight(head)));
    const int h2 = int(std::nearbyint(ui::textSize(row, QStringLiteral("积分")).height()));
    f.Pic_sortDetail.Move(0, 0, 620, 400);
    draw(1);
    const auto& texts = f.Pic_sortDetail.drawnTexts();
    ASSERT_EQ(texts.size(), 3u + 30u);
    const double headY = 68 + (28 - h) / 2.0;
    const QString song = QStringLiteral("宋体");
    EXPECT_EQ(texts[0], (ui::DrawnText{25, headY, "名次", song, 12, false, 0xFFFE00}));
    EXPECT_EQ(texts[1], (ui::DrawnText{80, headY, "昵称", song, 12, false, 0xFFFE00}));
    EXPECT_EQ(texts[2], (ui::DrawnText{240, headY, "积分", song, 12, false, 0xFFFE00}));
    // Places 1 to 3 get their own colours; later rows are white.
    const int32_t colours[] = {0xE5FF, 0xFF03, 0xFFFE00, 0xFFFFFF, 0xFFFFFF};
    for (int k = 0; k < 5; ++k) {
        // Row k+1 sits in band k+1, so for place 1, y = 68 + 28 + (28 - h2) / 2 + 3.
        const double y = 68 + 28 * (k + 1) + (28 - h2) / 2.0 + 3;
        const std::size_t i = 3 + 3 * std::size_t(k);
        EXPECT_EQ(texts[i], (ui::DrawnText{25, y, QString::number(k + 1), song, 11, false, colours[k]}));
        EXPECT_EQ(texts[i + 1], (ui::DrawnText{80, y, QStringLiteral("p%1").arg(k + 1), song, 11, false, colours[k]}));
        // The leader's score is the fixture's 120; every other row has 200 minus its place.
        EXPECT_EQ(texts[i + 2].text, k == 0 ? "120" : QString::number(200 - k - 1));
        EXPECT_EQ(texts[i + 2].x, 240);
        EXPECT_EQ(texts[i + 2].y, y);
    }
    // Another page replaces the drawing; no rows leave the panel empty.
    draw(21);
    // Page three holds places 21 to 25, giving 3 header texts plus 5 rows of 3 texts. An empty
    // ranking draws not even the header.
    EXPECT_EQ(f.Pic_sortDetail.drawnTexts().size(), 3u + 15u);
    EXPECT_EQ(f.Pic_sortDetail.drawnTexts()[3].text, "21");
    rankRows(0);
    draw(1);
    EXPECT_TRUE(f.Pic_sortDetail.drawnTexts().empty());
}

TEST_F(RankingPanel, OpeningOnARunningMatchRequestsTheRankingAndShowsPageOne)
{
    w.clock().setTickMs(20000);
    int zoomSteps = 0;
    // The probe runs on each paint of the zoom. The first step must sit at 22.9, 231.7, and ten
    // steps are painted in all.
    w.loop().setPaintProbe([&] {
        if (++zoomSteps == 1) {
            EXPECT_NEAR(f.Pic_sortDetail.Left, 22.9, 1e-3);
            EXPECT_NEAR(f.Pic_sortDetail.Top, 231.7, 1e-3);
        }
    });
    f.Pic_matchDetail.Visible = true;
    press();
    EXPECT_EQ(zoomSteps, 10);
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].type(), 79);
    // The request is message 79 carrying the named match id, 3, in bytes 16 to 19.
    EXPECT_EQ(frames[0].toByteArray().mid(16, 4), QByteArray("\x03\0\0\0", 4));
    EXPECT_EQ(m.SortReqTick, TickStamp(20000));
    EXPECT_FALSE(m.SortPanelBusy.isSet());
    // The gap to the leader is 120 - 100 = 20. Label 4 shows the definition's rule after its
    // prefix.
    EXPECT_EQ(f.LblSortInfo(2).caption(), "20");
    EXPECT_EQ(f.LblSortInfo(4).caption(), "比赛规则：积分高者胜");
    EXPECT_EQ(f.LblSortInfo(3).caption(), "");
    EXPECT_FALSE(f.LblSortInfo(3).Visible);
    // While the cool-down runs, the refresh button is tagged 2, disabled and drawn with picture
    // 1554.
    EXPECT_EQ(f.ImgRefresh.Tag, "2");
    EXPECT_EQ(picOf(f.ImgRefresh), 1554);
    EXPECT_FALSE(f.ImgRefresh.Enabled);
    EXPECT_TRUE(f.ImgRefresh.Visible);
    EXPECT_EQ(f.LblSortTime.caption(), "12:00:00");
    EXPECT_TRUE(f.LblSortTime.Visible);
    EXPECT_FALSE(f.Pic_matchDetail.Visible);
    EXPECT_TRUE(f.Pic_sortDetail.Visible);
    // Label 0's tag records the first place of the shown page; the pager's tag holds the page
    // count, 3 for 25 rows.
    EXPECT_EQ(f.LblSortInfo(0).Tag, "1");
    EXPECT_EQ(f.LblshowPage(1).Tag, "3");
    EXPECT_EQ(f.LblshowPage(1).caption(), "1/3");
    EXPECT_TRUE(f.ImgUppage(1).Visible && f.ImgDownpage(1).Enabled && f.LblshowPage(1).Visible);
}

TEST_F(RankingPanel, TheDistanceToTheLeader)
{
    struct Case { double score; int place; bool leaderNamed; QString shown; };
    // 120 - 99.5 leaves a gap of 20.5. At place 1, or when the leader's row has no name, the gap
    // shows 0.
    const Case cases[] = {{99.5, 3, true, "20.5"}, {100, 1, true, "0"}, {100, 3, false, "0"}};
    for (const Case& k : cases) {
        run().MyScore = k.score;
        run().MyPlace = int16_t(k.place);
        run().SortList[1].SortName = k.leaderNamed ? "p1" : "";
        // Hiding the panel first makes each press open it, because a press on an open panel closes
        // it.
        f.Pic_sortDetail.Visible = false;
        press();
        EXPECT_EQ(f.LblSortInfo(2).caption(), k.shown) << k.score;
    }
    rankRows(0);
    f.Pic_sortDetail.Visible = false;
    press();
    EXPECT_EQ(f.LblSortInfo(2).caption(), "0");
    EXPECT_FALSE(f.ImgUppage(1).Visible || f.LblshowPage(1).Visible);
}

TEST_F(RankingPanel, TheButtonTogglesAndTheCooldownHoldsOneRequest)
{
    // The match clock runs: its passes end the cool-down.
    m.ServerTime = S0;
    // The server time is synced at 10000 ms and the connection is marked running, so
    // MatchTimerTick can make passes.
    m.ServerTimeSyncTick = m.ServerTimeTick = TickStamp(10000);
    c.conn.HandRunning = True;
    w.clock().setTickMs(20000);
    press();
    sent();
    // A second press closes the panel. Reopening at 30000 ms sends nothing, because the request
    // made at 20000 ms is still cooling down.
    press();
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
    EXPECT_TRUE(sent().isEmpty());
    w.clock().setTickMs(30000);
    press();
    EXPECT_TRUE(f.Pic_sortDetail.Visible);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(m.SortReqTick, TickStamp(20000));

    // passAt lets the timer see a fresh pass, moves the clock and runs the timer once.
    auto passAt = [&](uint32_t ms) {
        m.ServerTimeTick = m.ServerTimeSyncTick;  // the tick makes a pass
        w.clock().setTickMs(ms);
        match::MatchTimerTick(c);
    };
    // The cool-down ends once 15500 ms have passed since the request. At 35499, 15499 ms have
    // passed and it holds. At 35500, 15500 ms have passed, so it clears and refresh is re-enabled
    // with picture 1552.
    passAt(35499);
    EXPECT_EQ(m.SortReqTick, TickStamp(20000));
    EXPECT_FALSE(f.ImgRefresh.Enabled);
    EXPECT_EQ(f.ImgRefresh.Tag, "2");
    passAt(35500);
    EXPECT_FALSE(m.SortReqTick.isSet());
    EXPECT_EQ(f.ImgRefresh.Tag, "0");
    EXPECT_EQ(picOf(f.ImgRefresh), 1552);
    EXPECT_TRUE(f.ImgRefresh.Enabled);
}

TEST_F(RankingPanel, AFinishedRunOpensWithoutARequest)
{
    // A finished run opens on its last start time with refresh hidden, sends no request and drops
    // any pending cool-down.
    run().CPstate = 0;
    run().EndStratTime = QStringLiteral("11:00:00");
    m.SortReqTick = TickStamp(5000);
    press();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(m.SortReqTick.isSet());
    EXPECT_FALSE(f.ImgRefresh.Visible);
    EXPECT_EQ(f.LblSortTime.caption(), "11:00:00");
    EXPECT_TRUE(f.Pic_sortDetail.Visible);
}

TEST_F(RankingPanel, NoMatchNamedKeepsItClosed)
{
    // An empty tag, id 0, or an id with no current run keeps the panel shut and leaves the busy
    // flag clear.
    for (const char* tag : {"", "0", "9"}) {
        f.ListSort.Tag = QString::fromLatin1(tag);
        press();
        EXPECT_FALSE(f.Pic_sortDetail.Visible) << tag;
        EXPECT_FALSE(m.SortPanelBusy.isSet());
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(RankingPanel, ASecondPressDuringTheZoomIsIgnored)
{
    // The posted press runs inside the zoom's event processing and is ignored, so only one request
    // goes out and the panel ends open rather than toggled shut.
    w.post([this] { press(); });
    press();
    EXPECT_TRUE(f.Pic_sortDetail.Visible);
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(RankingPanel, AScheduleReplacedDuringTheZoomLeavesAnEmptyRanking)
{
    // Shrinking the schedule mid-zoom leaves no run for id 3, yet the panel still opens, showing
    // an empty ranking and no pager.
    w.post([this] {
        m.CurMatch.resize(1);
        m.CurMatchNum = 0;
    });
    press();
    EXPECT_TRUE(f.Pic_sortDetail.Visible);
    EXPECT_FALSE(f.ImgUppage(1).Visible || f.ImgDownpage(1).Enabled || f.LblshowPage(1).Visible);
}

TEST_F(RankingPanel, RefreshRequestsOnlyForARunningMatch)
{
    w.clock().setTickMs(40000);
    // On a running match, refresh sends a request, restarts the cool-down at 40000 ms and empties
    // label 0's tag. On a finished match with no cool-down it sends nothing.
    f.ImgRefresh.onClick();
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(m.SortReqTick, TickStamp(40000));
    EXPECT_EQ(f.LblSortInfo(0).Tag, "");
    EXPECT_FALSE(f.ImgRefresh.Enabled);
    EXPECT_EQ(f.ImgRefresh.Tag, "2");
    EXPECT_EQ(picOf(f.ImgRefresh), 1554);
    run().CPstate = 0;
    m.SortReqTick = {};
    f.ImgRefresh.onClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(m.SortReqTick.isSet());
}

TEST_F(RankingPanel, DraggingMovesThePanelFromTheGrabPoint)
{
    f.Pic_sortDetail.Move(202, 184);
    auto& p = f.Pic_sortDetail;
    // A left press at 100, 50 marks the drag in the panel's tag. The release at 103, 52 moves the
    // panel by 3, 2 to 205, 186 and clears the tag. The later move of 10 shifts it to 215 at once.
    p.onMouseDown(1, 0, 100, 50);
    EXPECT_EQ(p.Tag, "1");
    p.onMouseMove(1, 0, 103, 52);
    EXPECT_EQ(p.Left, 202);
    p.onMouseUp(1, 0, 103, 52);
    EXPECT_EQ(p.Left, 205);
    EXPECT_EQ(p.Top, 186);
    EXPECT_EQ(p.Tag, "");
    p.onMouseDown(1, 0, 100, 50);
    p.onMouseMove(1, 0, 110, 50);
    EXPECT_EQ(p.Left, 215);
    EXPECT_EQ(p.Top, 186);
    p.onMouseMove(2, 0, 130, 50);   // not the left button alone
    EXPECT_EQ(p.Left, 215);
}

TEST_F(RankingPanel, AMoveOverThePanelPutsTheButtonsBack)
{
    struct Case { ui::Image* button; int normal; };
    const Case cases[] = {{&f.ImgCloseList(1), 1514}, {&f.ImgUppage(1), 1529}, {&f.ImgDownpage(1), 1532},
                          {&f.ImgRefresh, 1552}};
    for (const Case& k : cases) {
        // Each button is first put in its tagged hover state.
        k.button->Tag = "1";
        k.button->Visible = true;
        k.button->Enabled = true;
    }
    // A move over the panel returns every tagged button to tag 0 and its normal picture. A move
    // over refresh then gives it picture 1553.
    f.Pic_sortDetail.onMouseMove(0, 0, 1, 1);
    for (const Case& k : cases) {
        EXPECT_EQ(k.button->Tag, "0");
        EXPECT_EQ(picOf(*k.button), k.normal);
    }
    f.ImgRefresh.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(picOf(f.ImgRefresh), 1553);
    f.Pic_sortDetail.Visible = true;
    // Key code 27 is Esc, which closes the panel.
    int esc = 27;
    f.Pic_sortDetail.onKeyDown(esc, 0);
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
}

} // namespace
} // namespace torvelle::testing

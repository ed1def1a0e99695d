// The list panel's controls: the strip button with its zoom, the strip's
// own show-and-hide button, the page buttons of both panels, hovers, Esc,
// the close buttons, dragging and the row clicks.
#include "match/panels_fixture.h"

#include "match/ListPanel.h"
#include "match/MatchLayout.h"
#include "match/MatchList.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// The fixture's press() sends a mouse-down at (5,5) to the strip button. The tests read the panel
// straight after it, because the open zoom pumps the event loop inside that call.
class ListPanel : public PanelsTest {
protected:
    void press() { f.ImgShowMatch.onMouseDown(1, 0, 5, 5); }
};

TEST_F(ListPanel, TheStripButtonOpensTheListAndClosesTheRanking)
{
    f.Pic_sortDetail.Visible = true;
    // The strip button's position is fixed here, so the panel ends at the left, top and width
    // checked below.
    f.ImgShowMatch.Move(3, 256);
    TickStamp busyDuringZoom;
    // The posted step runs while the zoom is pumping events, so it records the busy stamp as it
    // stands mid-zoom.
    w.post([&] { busyDuringZoom = m.MatchPanelBusy; });
    press();
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
    EXPECT_TRUE(f.Pic_matchDetail.Visible);
    EXPECT_EQ(f.Pic_matchDetail.Left, 202);
    EXPECT_EQ(f.Pic_matchDetail.Top, 184);
    EXPECT_EQ(f.Pic_matchDetail.Width, 620);
    EXPECT_EQ(busyDuringZoom, TickStamp(10000));
    // The busy stamp is cleared once the zoom has ended.
    EXPECT_FALSE(m.MatchPanelBusy.isSet());

    // Closing is not animated: a second press hides the list without pumping the loop at all.
    const int pumps = w.loop().pumps();
    press();
    EXPECT_FALSE(f.Pic_matchDetail.Visible);
    EXPECT_EQ(w.loop().pumps(), pumps);
}

TEST_F(ListPanel, OnASmallTableItEndsCentredAtFullSize)
{
    // The table's size is given at 15 units per pixel, so this is 800 by 600. The 620 by 400 panel
    // centres at (800-620)/2 = 90 and (600-400)/2 = 100.
    f.Pic1.Width = 800 * 15;
    f.Pic1.Height = 600 * 15;
    press();
    EXPECT_EQ(QRectF(f.Pic_matchDetail.Left, f.Pic_matchDetail.Top, f.Pic_matchDetail.Width, f.Pic_matchDetail.Height),
              QRectF(90, 100, 620, 400));
}

TEST_F(ListPanel, APressDuringTheZoomIsIgnored)
{
    // This press runs inside the first press's zoom. If it were taken it would close the panel
    // again, so a visible panel shows it was ignored.
    w.post([this] { press(); });
    press();
    EXPECT_TRUE(f.Pic_matchDetail.Visible);
}

TEST_F(ListPanel, AnEmptyListOpensToo)
{
    // Only the one entry is kept and the count is zero, so there are no runs to list.
    m.CurMatch.resize(1);
    m.CurMatchNum = 0;
    press();
    EXPECT_TRUE(f.Pic_matchDetail.Visible);
}

TEST_F(ListPanel, TheStripHidesAndShowsWithItsButton)
{
    // The run is repeated at a second horizontal scale. With 0.78125, both Left values move to 3 *
    // 0.78125 = 2.34375, while the 94 offset stays unscaled.
    for (double scale : {1.0, 0.78125}) {
        c.view.XScale = scale;
        f.ImgShowMatch.Visible = true;
        // Releasing on the button while the strip shows hides the strip and sets the tag to "0".
        // The button then sits at the strip's left edge.
        f.ImgOpenMatchBtn.onMouseUp(1, 0, 1, 1);
        EXPECT_EQ(f.ImgOpenMatchBtn.Tag, "0");
        EXPECT_EQ(picOf(f.ImgOpenMatchBtn), 1562);
        EXPECT_FALSE(f.ImgShowMatch.Visible);
        EXPECT_EQ(f.ImgOpenMatchBtn.Left, 3 * scale);
        // A hover over the button gives a different picture in the hidden state than in the shown
        // state.
        f.ImgOpenMatchBtn.onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(picOf(f.ImgOpenMatchBtn), 1563);
        // A second release shows the strip again. The button then moves 94 to the right of the
        // strip.
        f.ImgOpenMatchBtn.onMouseUp(1, 0, 1, 1);
        EXPECT_EQ(picOf(f.ImgOpenMatchBtn), 1564);
        EXPECT_TRUE(f.ImgShowMatch.Visible);
        EXPECT_EQ(f.ImgShowMatch.Left, 3 * scale);
        EXPECT_EQ(f.ImgOpenMatchBtn.Left, 3 * scale + 94);
        f.ImgOpenMatchBtn.onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(f.ImgOpenMatchBtn.Tag, "1");
        EXPECT_EQ(picOf(f.ImgOpenMatchBtn), 1565);
    }
}

// Six runs of six matches: two pages of the list.
TEST_F(ListPanel, ListPagesTurnAndShowTheirFirstRowInTheDetail)
{
    // Five more runs, with ids 4 to 8, are made from copies of definition 1. Each copy gets its
    // own id and name, and each run points at its own copy through DefIndex.
    match::InitMatchUI(c);
    for (int id = 4; id <= 8; ++id) {
        match::MatchDef d = m.AllMatch[1];
        d.MId = id;
        d.MName = QStringLiteral("赛%1").arg(id);
        m.AllMatch.push_back(d);
        match::MatchItem e = run();
        e.CId = id;
        e.DefIndex = int16_t(m.AllMatch.size() - 1);
        m.CurMatch.push_back(e);
    }
    // With the five added runs, both counts are set to six before the show list is built from
    // them.
    m.AllMatchNum = m.CurMatchNum = 6;
    match::BuildShowList(c);
    // The name label's tag holds the number of the row the detail shows.
    auto detailRow = [&] { return f.LblShowName.Tag; };
    press();
    // Five rows per page put rows 1 to 5 on page 1 and row 6 alone on page 2, so the page count
    // tag is "2".
    EXPECT_EQ(f.Pic_matchDetail.Tag, "1");
    EXPECT_EQ(f.LblshowPage(0).Tag, "2");
    EXPECT_EQ(detailRow(), f.LblMathStart(0).Tag);
    EXPECT_EQ(detailRow(), "1");
    EXPECT_EQ(f.LblShowName.caption(), "Torvelle快赛");

    f.ImgDownpage.onClick(0);
    // Page 2 starts at row 6, the last run added (id 8), and the detail follows that row.
    EXPECT_EQ(f.Pic_matchDetail.Tag, "2");
    EXPECT_EQ(f.LblMathStart(0).Tag, "6");
    EXPECT_EQ(detailRow(), "6");
    EXPECT_EQ(f.LblShowName.caption(), "Torvelle赛8");
    f.ImgDownpage.onClick(0);
    // A down click on the last page leaves the page unchanged.
    EXPECT_EQ(f.Pic_matchDetail.Tag, "2");

    // Closed and opened again: the page kept.
    press();
    press();
    EXPECT_EQ(f.Pic_matchDetail.Tag, "2");
    EXPECT_EQ(detailRow(), "6");

    f.ImgUppage.onClick(0);
    EXPECT_EQ(f.Pic_matchDetail.Tag, "1");
    EXPECT_EQ(detailRow(), "1");
    f.ImgUppage.onClick(0);
    // An up click on page 1 leaves the page unchanged.
    EXPECT_EQ(f.Pic_matchDetail.Tag, "1");

    // A row click shows its row; a slot without a row changes nothing.
    f.LblMathStart.onClick(2);
    // Slot 2 on page 1 holds row 3, one above the slot index.
    EXPECT_EQ(detailRow(), "3");
    f.ImgDownpage.onClick(0);
    // Slot 1 on page 2 would be row 7, which does not exist, so the detail keeps row 6.
    f.LblMathStart.onClick(1);
    EXPECT_EQ(detailRow(), "6");
}

TEST_F(ListPanel, RankingPagesTurnWithinTheirBounds)
{
    // The ranking gets 25 rows. Its current page lives in the tag of LblSortInfo(0), and its page
    // count lives in the tag of LblshowPage(1).
    rankRows(25);
    f.ListSort.Tag = QStringLiteral("3");
    f.LblSortInfo(0).Tag = QStringLiteral("1");
    f.LblshowPage(1).Tag = QStringLiteral("3");
    f.ImgDownpage.onClick(1);
    EXPECT_EQ(f.LblSortInfo(0).Tag, "2");
    // The caption shows the current page and the page count, as "page/count".
    EXPECT_EQ(f.LblshowPage(1).caption(), "2/3");
    f.ImgDownpage.onClick(1);
    EXPECT_EQ(f.LblshowPage(1).caption(), "3/3");
    f.ImgDownpage.onClick(1);
    // A down click on page 3 of 3 keeps page 3.
    EXPECT_EQ(f.LblSortInfo(0).Tag, "3");
    f.ImgUppage.onClick(1);
    EXPECT_EQ(f.LblSortInfo(0).Tag, "2");

    f.LblSortInfo(0).Tag = QStringLiteral("1");
    f.LblshowPage(1).setCaption("1/3");
    f.ImgUppage.onClick(1);
    // With the ListSort tag at "0", a down click does not turn the page, so the caption stays
    // "1/3".
    f.ListSort.Tag = QStringLiteral("0");
    f.ImgDownpage.onClick(1);
    EXPECT_EQ(f.LblshowPage(1).caption(), "1/3");

    f.ListSort.Tag = QStringLiteral("3");
    // Ten rows with the page count tag still at three: after a down click, the up button is
    // hidden, the down button is disabled and the page label is hidden.
    rankRows(10);
    f.LblshowPage(1).Tag = QStringLiteral("3");
    f.ImgDownpage.onClick(1);
    EXPECT_FALSE(f.ImgUppage(1).Visible || f.ImgDownpage(1).Enabled || f.LblshowPage(1).Visible);
}

TEST_F(ListPanel, HoversLightAndThePanelPutsThemBack)
{
    f.Pic_matchDetail.Visible = true;
    // Each case names a list-panel button, its hover call, its lit picture and its normal picture.
    struct Case { ui::Image* button; std::function<void()> hover; int lit, normal; };
    const Case cases[] = {
        {&f.ImgUppage(0), [this] { f.ImgUppage.onMouseMove(0, 0, 0, 1, 1); }, 1536, 1535},
        {&f.ImgDownpage(0), [this] { f.ImgDownpage.onMouseMove(0, 0, 0, 1, 1); }, 1539, 1538},
        {&f.ImgCloseList(0), [this] { f.ImgCloseList.onMouseMove(0, 0, 0, 1, 1); }, 1515, 1514},
        {&f.ImgMatch(0), [this] { f.ImgMatch.onMouseMove(0, 0, 0, 1, 1); }, 1523, 1522},
    };
    for (const Case& k : cases) {
        k.button->Visible = true;
        k.button->Enabled = true;
        k.hover();
        EXPECT_EQ(k.button->Tag, "1");
        EXPECT_EQ(picOf(*k.button), k.lit);
    }
    // The ranking's up and down buttons (index 1) have their own lit pictures.
    f.ImgUppage.onMouseMove(1, 0, 0, 1, 1);
    EXPECT_EQ(picOf(f.ImgUppage(1)), 1530);
    f.ImgDownpage.onMouseMove(1, 0, 0, 1, 1);
    EXPECT_EQ(picOf(f.ImgDownpage(1)), 1533);
    f.ImgSign.Tag = QStringLiteral("1");
    f.ImgSign.Visible = true;
    f.ImgSign.Enabled = true;
    // A move over the list panel puts every lit list button back to tag "0" with its normal
    // picture. It also gives the sign button, tagged "1" above, its normal picture.
    f.Pic_matchDetail.onMouseMove(0, 0, 1, 1);
    for (const Case& k : cases) {
        EXPECT_EQ(k.button->Tag, "0");
        EXPECT_EQ(picOf(*k.button), k.normal);
    }
    EXPECT_EQ(picOf(f.ImgSign), 1527);
}

TEST_F(ListPanel, CloseButtonsEscAndDragging)
{
    f.Pic_matchDetail.Visible = f.Pic_sortDetail.Visible = true;
    // Close button 1 hides only the ranking, and close button 0 hides the list.
    f.ImgCloseList.onClick(1);
    EXPECT_FALSE(f.Pic_sortDetail.Visible);
    EXPECT_TRUE(f.Pic_matchDetail.Visible);
    f.ImgCloseList.onClick(0);
    EXPECT_FALSE(f.Pic_matchDetail.Visible);
    f.Pic_matchDetail.Visible = true;
    // Key code 27 is Esc.
    int esc = 27;
    f.Pic_matchDetail.onKeyDown(esc, 0);
    EXPECT_FALSE(f.Pic_matchDetail.Visible);

    auto& p = f.Pic_matchDetail;
    p.Move(202, 184);
    // A left press starts a drag and marks it with tag "1" on ImgShowSign.
    p.onMouseDown(1, 0, 100, 50);
    EXPECT_EQ(f.ImgShowSign.Tag, "1");
    // A move of 4 each way from the press point leaves the panel in place.
    p.onMouseMove(1, 0, 104, 46);
    EXPECT_EQ(p.Left, 202);
    // A move of 10 to the right shifts Left by 10, from 202 to 212.
    p.onMouseMove(1, 0, 110, 50);
    EXPECT_EQ(p.Left, 212);
    // The release at (102,51) is 2 right and 1 down from the press. That shifts the panel to
    // 214,185, and the drag mark is cleared.
    p.onMouseUp(1, 0, 102, 51);
    EXPECT_EQ(f.ImgShowSign.Tag, "");
    EXPECT_EQ(p.Left, 214);
    EXPECT_EQ(p.Top, 185);
}

} // namespace
} // namespace torvelle::testing

// The player's live and final place and the ranking slices of a run.
#include "match/panels_fixture.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using namespace wire;

// Feeds live-place, final-place and ranking-slice messages for match 3 through the fixture's
// decoder. It checks the run's place, score and ranking list, the chat lines, and the three
// own-result labels: the place over the run's 12 sign-ups, the score, and the gap to the first
// ranked row.
class RankMessages : public PanelsTest {
protected:
    // An unloaded chat window counts as no lines.
    QStringList lines() { return c.chat.Talk.isLoaded() ? c.chat.Talk->Text1.items() : QStringList{}; }
    QStringList own() const
    {
        return {f.LblSortInfo(0).caption(), f.LblSortInfo(1).caption(), f.LblSortInfo(2).caption()};
    }
    void slice(int first, std::vector<RankRow> rows) { receive(EncodeRankSlice({3, S0, int16_t(first), rows})); }
};

TEST_F(RankMessages, TheLivePlaceShowsInTheOwnResultLabels)
{
    receive(EncodeLivePlace({3, S0, 3, 150}));
    EXPECT_EQ(run().MyPlace, 3);
    EXPECT_EQ(run().MyScore, 150);
    EXPECT_EQ(f.ListSort.Tag, "3");
    EXPECT_TRUE(f.ImgShowSort.Visible);
    EXPECT_EQ(own(), (QStringList{"3/12", "150", "0"}));
    // Place 0 keeps the previous place; only the score updates.
    receive(EncodeLivePlace({3, S0, 0, 160}));
    EXPECT_EQ(run().MyPlace, 3);
    EXPECT_EQ(run().MyScore, 160);
}

TEST_F(RankMessages, OtherRunsAndUnknownMatchesAreIgnored)
{
    receive(EncodeLivePlace({9, S0, 3, 150}));
    receive(EncodeLivePlace({3, S1, 3, 150}));
    m.MatchDataReady = False;
    receive(EncodeLivePlace({3, S0, 3, 150}));
    EXPECT_EQ(run().MyPlace, 0);
    EXPECT_EQ(f.ListSort.Tag, "");
    EXPECT_FALSE(f.ImgShowSort.Visible);
}

TEST_F(RankMessages, TheFinalPlaceNamesThePrize)
{
    struct Case { int place; QStringList said; QString label; };
    // Place 7 falls in the prize row for places 4 to 10 and place 1 in the first row. Place 0
    // shows no rank, and place 11, past the prized places, adds no chat line.
    const Case cases[] = {
        {7, {"恭喜您在12:00:00开始的比赛中取得第7名!", "获得100金币!"}, "7/12"},
        {1, {"恭喜您在12:00:00开始的比赛中取得第1名!", "获得800金币+500个翡翠!"}, "1/12"},
        {0, {}, "无排名"},
        {11, {}, "11/12"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        const int before = int(lines().size());
        f.ImgRefresh.Visible = true;
        receive(EncodeFinalPlace({3, S0, k.place, 90}));
        EXPECT_EQ(lines().mid(before), k.said);
        EXPECT_EQ(f.LblSortInfo(0).caption(), k.label);
        EXPECT_FALSE(f.ImgRefresh.Visible);
        if (f.LblInfoLMatch.exists(4)) {
            EXPECT_EQ(f.LblInfoLMatch(4).caption(), "无");
        }
    }
}

TEST_F(RankMessages, AFirstSliceIsDrawnOnTheOpenPanel)
{
    f.Pic_sortDetail.Visible = true;
    slice(1, {{QString::fromUtf8("李四"), 300}, {"alice", 150}});
    // Index 0 is unused, so two rows give size 3. alice is found by nickname at place 2, and the
    // gap is 300 - 150 = 150.
    ASSERT_EQ(run().SortList.size(), 3u);
    EXPECT_EQ(run().SortList[1], (match::SortItem{QString::fromUtf8("李四"), 300}));
    EXPECT_EQ(run().MyPlace, 2);
    EXPECT_EQ(run().MyScore, 150);
    EXPECT_FALSE(f.LblshowPage(1).Visible);
    EXPECT_EQ(own(), (QStringList{"2/12", "150", "150"}));

    run().MyPlace = 0;
    // The nickname match is case-sensitive, so ALICE leaves the place at 0.
    slice(1, {{"x", 300}, {"ALICE", 150}});
    EXPECT_EQ(run().MyPlace, 0);
}

TEST_F(RankMessages, ScoresOfAMillionAndMorePrintAsWholeNumbers)
{
    f.Pic_sortDetail.Visible = true;
    slice(1, {{QString::fromUtf8("李四"), 3000000}, {"alice", 1234567}});
    // Large scores and their gap, 3000000 - 1234567 = 1765433, print as plain integers.
    EXPECT_EQ(own(), (QStringList{"2/12", "1234567", "1765433"}));
    receive(EncodeLivePlace({3, S0, 2, 20000000}));
    EXPECT_EQ(f.LblSortInfo(1).caption(), "20000000");
}

TEST_F(RankMessages, LaterSlicesExtendTheRankingWithoutARedraw)
{
    f.Pic_sortDetail.Visible = true;
    f.LblSortInfo(0).Tag = QStringLiteral("1");
    // With label 0's tag at 1, a slice from place 11 extends the list to index 14, and the pager
    // reads page 1 of 2.
    slice(11, {{"k", 9}, {"l", 8}, {"m", 7}, {"n", 6}});
    EXPECT_EQ(run().SortList.size(), 15u);
    EXPECT_EQ(f.LblshowPage(1).Tag, "2");
    EXPECT_EQ(f.LblshowPage(1).caption(), "1/2");
    EXPECT_EQ(f.LblSortInfo(2).caption(), "0");   // the leader's row has not come

    // A slice from place 1 replaces the list rather than extending it, whether the panel is open
    // or hidden.
    slice(1, {{"a", 30}, {"b", 20}, {"c", 10}});
    EXPECT_EQ(run().SortList.size(), 4u);

    f.Pic_sortDetail.Visible = false;
    slice(1, {{"a", 30}, {"b", 20}, {"c", 10}, {"d", 5}});
    EXPECT_EQ(run().SortList.size(), 5u);
}

TEST_F(RankMessages, SlicesOutsideTheProtocolAreIgnoredOrCut)
{
    MsgFrame nine = EncodeRankSlice({3, S0, 1, {{"a", 1}}});
    // Byte 26 is the row count. Nine rows do not fit, so the six the frame holds are kept and the
    // list becomes 7 long.
    nine[26] = 9;
    receive(nine);
    EXPECT_EQ(run().SortList.size(), 7u);
    const auto before = run().SortList;
    // Slices from place 0, slices ending past 32767, and slices whose first place and count are
    // all ones are each dropped.
    slice(0, {{"z", 1}});
    slice(32767, {{"y", 1}, {"z", 2}});
    MsgFrame negative = EncodeRankSlice({3, S0, 1, {{"a", 1}}});
    for (int i = 24; i < 28; ++i)
        negative[std::size_t(i)] = 0xFF;
    receive(negative);
    EXPECT_EQ(run().SortList, before);
}

} // namespace
} // namespace torvelle::testing

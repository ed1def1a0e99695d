// The match list: rows from the schedule (current and finished runs), pages
// of five, linking to the definitions, and the finished-run overlay.
#include "match/MatchDetail.h"
#include "match/MatchList.h"
#include "match_fixture.h"

namespace torvelle::testing {
namespace {

// SetUp calls acceptMx before each test, so every test starts from that state.
class ListTest : public MatchTest {
protected:
    void SetUp() override { acceptMx(); }
    // n schedule entries of match 1, starting a minute apart.
    void schedule(int n)
    {
        // Each entry is for match 1 and starts 60 seconds after the one before it, from
        // 1700000200. With the clock texts tested elsewhere, the starts show as 22:16:40, 22:17:40
        // and so on. The encoded list is fed through the dispatcher.
        wire::MatchList list;
        list.count = n;
        for (int i = 0; i < n; ++i)
            list.entries.push_back({1, true, 1700000200 + 60 * i, 1800, 2000});
        feed(wire::EncodeMatchList(list));
    }
};

// Run 1 has a last start and flag −1, so it gives a current row followed by a finished row. Run 2
// gives one current row, at 22:17:40. Run 3 has no start of its own, so it gives only its finished
// row. That makes 4 rows in all.
TEST_F(ListTest, RowsFollowTheScheduleWithFinishedRunsAfterTheirMatch)
{
    schedule(3);
    auto& s = ms.CurMatch;
    s[1].LStratTime = QStringLiteral("20:00:00");
    s[1].CLastFlg = -1;
    s[1].CSigned = 1;
    s[1].CSignNum = 7;
    s[3].StratTime.clear();
    s[3].LStratTime = QStringLiteral("21:00:00");
    s[3].CLastFlg = -1;
    match::BuildShowList(c);
    ASSERT_EQ(ms.CurMatchShowNum, 4);
    const auto& r = ms.CurMatchShow;
    // The current row keeps its sign data. The finished row after it takes LStratTime as its start
    // and has its sign fields set to zero.
    EXPECT_EQ(r[1].CLastFlg, 0);
    EXPECT_EQ(r[1].CSigned, 1);
    EXPECT_EQ(r[2].CLastFlg, -1);
    EXPECT_EQ(r[2].StratTime, QStringLiteral("20:00:00"));
    EXPECT_EQ(r[2].CSigned, 0);
    EXPECT_EQ(r[2].CSignNum, 0);
    EXPECT_EQ(r[3].StratTime, QStringLiteral("22:17:40"));
    EXPECT_EQ(r[4].StratTime, QStringLiteral("21:00:00"));
    EXPECT_EQ(r[4].CLastFlg, -1);
}

// Six rows need two pages of five, so the label reads 1/2 and the up pager shows picture 1535.
TEST_F(ListTest, PagesOfFiveWithAPagerWhenThereAreMore)
{
    schedule(6);
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(m.LblshowPage.at(0).caption(), QStringLiteral("1/2"));
    EXPECT_TRUE(m.ImgUppage.at(0).Visible && m.ImgUppage.at(0).Enabled);
    EXPECT_EQ(pictureOf(m.ImgUppage.at(0)), 1535);
    EXPECT_EQ(pictureOf(m.ImgDownpage.at(0)), 1538);
    // A page beyond the last, here 3, is written back as 2. Page 2 shows only row 6, in slot 0,
    // and slot 0's start label carries 6 as its Tag.
    page = 3;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(page, 2);
    EXPECT_EQ(m.Pic_matchDetail.Tag, QStringLiteral("2"));
    EXPECT_TRUE(m.ImgMatch.at(0).Visible);
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(m.ImgMatch.at(i).Visible) << i;
    EXPECT_EQ(m.LblMathStart.at(0).Tag, QStringLiteral("6"));

    // Five rows fit on one page, so the pager and the page label are hidden, although the label's
    // caption still reads 1/1.
    schedule(5);
    page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    EXPECT_FALSE(m.ImgUppage.at(0).Visible);
    EXPECT_FALSE(m.LblshowPage.at(0).Visible);
    EXPECT_EQ(m.LblshowPage.at(0).caption(), QStringLiteral("1/1"));

    // The only entry now has no start and no finished run, so there are no rows. The call returns
    // false and clears the detail panel's Tag.
    ms.CurMatch[1].StratTime.clear();
    ms.CurMatchNum = 1;
    match::BuildShowList(c);
    EXPECT_FALSE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(m.Pic_matchDetail.Tag, QString());
}

// Match 9 has no definition. Its DefIndex stays 0, the call returns false, and row 0's caption is
// left as it was, so no labels are written.
TEST_F(ListTest, AnEntryWithoutADefinitionStopsTheLinking)
{
    wire::MatchList list{2, {{1, true, 1700000200, 1800, 0}, {9, true, 1700000200, 1800, 0}}};
    feed(wire::EncodeMatchList(list));
    m.LblMathName.at(0).setCaption(QStringLiteral("kept"));
    int16_t page = 1;
    EXPECT_FALSE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(ms.CurMatch[1].DefIndex, 1);
    EXPECT_EQ(ms.CurMatch[2].DefIndex, 0);
    EXPECT_EQ(m.LblMathName.at(0).caption(), QStringLiteral("kept"));
}

TEST_F(ListTest, CountdownsShowOnlyWhileTimeIsLeft)
{
    ms.CurMatch[1].CSignNum = 12;
    match::BuildShowList(c);
    // 200 seconds left shows as 3 minutes 20 seconds.
    ms.CurMatchShow[1].CLeftSecs = 200;
    int16_t page = 1;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(m.LblMathName.at(0).caption(), QStringLiteral("Torvelle测试赛"));
    EXPECT_EQ(m.LblMathName.at(0).Tag, QStringLiteral("1"));
    EXPECT_EQ(m.LblMathLeft.at(0).caption(), QStringLiteral("距离开赛时间：3分20秒"));
    EXPECT_EQ(m.LblMathNum.at(0).caption(), QStringLiteral("12人已报名"));
    // With CPstate set to 2, both the countdown and the count captions are emptied, even though
    // CLeftSecs is still 200.
    ms.CurMatchShow[1].CPstate = 2;
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    EXPECT_EQ(m.LblMathLeft.at(0).caption(), QString());
    EXPECT_EQ(m.LblMathNum.at(0).caption(), QString());
}

TEST_F(ListTest, AFinishedRowTellsThePlayersPlaceAndPrize)
{
    // A range covers a place inside its bounds, so 5 is inside 4–10. A place text with no number,
    // or one with three numbers, covers nothing.
    EXPECT_TRUE(match::PlaceCovers(QStringLiteral("第4-10名"), 5));
    EXPECT_FALSE(match::PlaceCovers(QStringLiteral("第名"), 0));
    EXPECT_FALSE(match::PlaceCovers(QStringLiteral("第1-2-3名"), 2));
    const match::PrizeTable prizes{{QStringLiteral("第1名"), "a", ""}, {QStringLiteral("第2-3名"), "b", ""},
                                   {QStringLiteral("第4-10名"), "c", ""}};
    auto& e = ms.CurMatch[1];
    e.EndPrize = prizes;
    e.LStratTime = e.EndStratTime = QStringLiteral("20:00:00");
    e.CLastFlg = -1;
    e.LFirstName = QStringLiteral("冠军");
    e.LFirstPri = QStringLiteral("5000金币");
    struct Case {
        int place;
        bool played;
        const char* where;
        const char* prize;
    };
    // Place 5 falls in the 4–10 row and takes its prize "c". Place 11 falls in no row. An
    // EndStratTime that differs from LStratTime means the run was not played, so both captions
    // show the not-played text.
    for (Case k : {Case{5, true, "第5名", "c"}, Case{11, true, "第11名", "无"}, Case{1, false, "未参赛", "未参赛"}}) {
        e.MyPlace = int16_t(k.place);
        e.EndStratTime = k.played ? e.LStratTime : QString();
        match::BuildShowList(c);
        int16_t page = 1;
        ASSERT_TRUE(match::InitCurMatchShow(c, page));
        const auto& info = m.LblInfoLMatch;
        EXPECT_EQ(info.at(2).caption(), QStringLiteral("已结束"));
        EXPECT_EQ(info.at(3).caption(), QString::fromUtf8(k.where));
        EXPECT_EQ(info.at(4).caption(), QString::fromUtf8(k.prize));
        EXPECT_EQ(info.at(5).caption(), QStringLiteral("冠军"));
        EXPECT_EQ(info.at(6).caption(), QStringLiteral("5000金币"));
        EXPECT_TRUE(m.LMatchShow.Visible);
        // The card sits on slot 1, which is the finished row that follows run 1's current row.
        EXPECT_EQ(double(m.LMatchShow.Top), double(m.ImgMatch.at(1).Top));
    }
}

// The finished run's card covers its own row alone, so the next rows and the
// page buttons stay in reach; a click on it shows its results in the detail
// view, whose lines a click on a current run gives back to that run.
TEST_F(ListTest, TheFinishedRunsCardLeavesTheOtherRowsReachableAndOpensItsResults)
{
    // Four runs, each with a last start, give eight rows: one current and one finished row per
    // run. Page 1 holds rows 1 to 5. Run 2's finished row is row 4, in slot 3.
    schedule(4);
    int16_t page = 1;
    match::InitCurMatchShow(c, page);   // links the schedule to its match
    for (int i = 1; i <= 4; ++i) {
        ms.CurMatch[std::size_t(i)].LStratTime = QStringLiteral("1%1:00:00").arg(i);
        ms.CurMatch[std::size_t(i)].CLastFlg = -1;
    }
    auto& e = ms.CurMatch[2];
    e.EndStratTime = e.LStratTime;
    e.MyPlace = 2;
    e.EndPrize = {{QStringLiteral("第2名"), QStringLiteral("300金币"), ""}};
    e.LFirstName = QStringLiteral("冠军");
    e.LFirstPri = QStringLiteral("5000金币");
    match::WireMatchDetail(c);
    match::BuildShowList(c);
    ASSERT_EQ(ms.CurMatchShowNum, 8);   // a current and a finished row per run
    ASSERT_TRUE(match::InitCurMatchShow(c, page));
    const ui::Control& card = m.LMatchShow;
    const QRectF cardRect(card.Left, card.Top, card.Width, card.Height);
    // The card is 324×52 and lies on slot 3 alone. Slot 4 and both pagers stay visible and never
    // meet its rectangle.
    EXPECT_EQ(cardRect, QRectF(m.ImgMatch.at(3).Left, m.ImgMatch.at(3).Top, 324, 52));   // page 1, slot 3
    for (const ui::Control* k : std::initializer_list<const ui::Control*>{&m.ImgMatch.at(4), &m.ImgUppage.at(0),
                                                                          &m.ImgDownpage.at(0)}) {
        EXPECT_TRUE(k->Visible) << k->name().toStdString();
        EXPECT_FALSE(cardRect.intersects(QRectF(k->Left, k->Top, k->Width, k->Height))) << k->name().toStdString();
    }
    // On this card only info labels 0 to 2 are visible.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(bool(m.LblInfoLMatch.at(i).Visible), i <= 2) << i;

    // The card's click fills the four detail lines with run 2's place, its prize from the matching
    // EndPrize row, and the champion's name and prize.
    m.LMatchShow.onClick();
    EXPECT_EQ(m.LblShowName.caption(), QStringLiteral("Torvelle测试赛"));
    QStringList lines;
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(m.LblShowTip.at(i).Visible && m.LblShowInfo.at(i).Visible) << i;
        lines << m.LblShowTip.at(i).caption() + m.LblShowInfo.at(i).caption();
    }
    EXPECT_EQ(lines, (QStringList{"本场名次：第2名", "本场奖励：300金币", "冠军玩家：冠军", "冠军奖励：5000金币"}));

    // Show index 3 is run 2's current row, so its detail puts the fixed current-run tips back.
    match::ShowMatchDetail(c, 3);   // a current run's detail takes its own captions back
    EXPECT_EQ(m.LblShowTip.at(0).caption(), QStringLiteral("开赛时间："));
    EXPECT_EQ(m.LblShowTip.at(3).caption(), QStringLiteral("报名费用："));
}

} // namespace
} // namespace torvelle::testing

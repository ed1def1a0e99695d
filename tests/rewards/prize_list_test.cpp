// The prize winners list: filing the server's records among the nine newest
// and the big prizes, the panel's button, and the rows drawn on the panel.
#include "dispatch/dispatch_fixture.h"

#include "match/MatchMessages.h"
#include "rewards/PrizeList.h"
#include "support/ExpectFaults.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

using rewards::PrizeWinner;

PrizeWinner winner(int32_t key, uint8_t kind = rewards::OrdinaryWin)
{
    PrizeWinner w;
    w.WinKey = key;
    w.WinKind = kind;
    w.WinText = QStringLiteral("k%1").arg(key);
    return w;
}

class PrizeList : public DispatchTest {
protected:
    rewards::PrizeListState& s = c.rewards.PrizeList;
    ui::PictureBox& panel = m.Pic_prizesort;

    PrizeList()
    {
        rewards::InitPrizeList(c);
        rewards::WirePrizeList(c);
        rewards::GoodsItem smokes;
        smokes.id = 3;
        smokes.na = QStringLiteral("香烟");
        smokes.un = QStringLiteral("根");
        c.rewards.Goods.AllGoods.push_back(smokes);
        c.rewards.Goods.AllGoodsNum = 1;
    }

    void add(std::initializer_list<PrizeWinner> records)
    {
        rewards::FilePrizeWinners(c, false, std::vector<PrizeWinner>(records));
    }
    QList<int32_t> newest() const
    {
        QList<int32_t> keys;
        for (int i = 1; i <= 9; ++i)
            keys << s.PrizeWinners[std::size_t(i)].WinKey;
        return keys;
    }
    QList<int32_t> big() const
    {
        return {s.BigPrizes[1].WinKey, s.BigPrizes[2].WinKey, s.BigPrizes[3].WinKey};
    }
    // The second column of each drawn row (the records' texts k<key>).
    QStringList drawnRows() const
    {
        QStringList out;
        const auto& texts = panel.drawnTexts();
        for (std::size_t i = 1; i < texts.size(); i += 6)
            out << texts[i].text;
        return out;
    }
};

TEST_F(PrizeList, TheNewestNineAreKeptAndAPushedOutBigPrizeShowsInTheLastRow)
{
    add({winner(1, 7)});
    for (int key = 2; key <= 9; ++key)
        add({winner(key)});
    EXPECT_EQ(newest(), (QList<int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(big(), (QList<int32_t>{0, 0, 0}));
    add({winner(10)});
    EXPECT_EQ(newest(), (QList<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(big(), (QList<int32_t>{1, 0, 0}));
    EXPECT_EQ(s.BigPrizeCount, 1);

    panel.Visible = true;
    add({winner(5)});   // a known key changes nothing, not even its texts
    EXPECT_EQ(drawnRows(), (QStringList{"k10", "k9", "k8", "k7", "k6", "k5", "k4", "k3", "k1"}));

    // With one big prize shown, the record pushed into the hidden ninth
    // slot is the next candidate; one of the same kind replaces it only
    // when newer, one of another kind takes the next slot.
    PrizeWinner changed = winner(6);
    changed.WinText = QStringLiteral("new text");
    add({changed});
    EXPECT_EQ(s.PrizeWinners[5].WinText, "k6");
    s.PrizeWinners[8].WinKind = 5;   // key 3, the last shown row
    add({winner(11)});
    EXPECT_EQ(newest(), (QList<int32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(big(), (QList<int32_t>{1, 3, 0}));
    EXPECT_EQ(drawnRows(), (QStringList{"k11", "k10", "k9", "k8", "k7", "k6", "k5", "k1", "k3"}));
}

TEST_F(PrizeList, OrdinaryWinsNeverBecomeBigPrizesAndOldRecordsFileOnlyWhenBig)
{
    for (int key = 11; key <= 20; ++key)
        add({winner(key)});
    EXPECT_EQ(newest().front(), 20);
    EXPECT_EQ(newest().back(), 12);
    EXPECT_EQ(big(), (QList<int32_t>{0, 0, 0}));
    add({winner(3)});   // older than all nine, ordinary: dropped
    EXPECT_EQ(big(), (QList<int32_t>{0, 0, 0}));
    add({winner(4, 9), winner(2, 9)});   // an empty slot takes any kind
    EXPECT_EQ(big(), (QList<int32_t>{4, 2, 0}));
    add({winner(5, 9)});   // a newer one of the same kind replaces the first
    EXPECT_EQ(big(), (QList<int32_t>{5, 2, 0}));
    add({winner(3, 8)});   // slots of other kinds are passed
    EXPECT_EQ(big(), (QList<int32_t>{5, 2, 3}));
    add({winner(6, 8)});
    EXPECT_EQ(big(), (QList<int32_t>{5, 2, 6}));
    add({winner(7, 1)});   // no slot for a new kind
    EXPECT_EQ(big(), (QList<int32_t>{5, 2, 6}));
    EXPECT_EQ(s.BigPrizeCount, 3);
}

TEST_F(PrizeList, ABigOlderRecordAlsoFilesTheBigWinnerHiddenBehindTheBigPrizes)
{
    for (int key = 11; key <= 19; ++key)
        add({winner(key, key == 11 ? 6 : rewards::OrdinaryWin)});
    add({winner(2, 7)});
    EXPECT_EQ(big(), (QList<int32_t>{2, 11, 0}));
    EXPECT_EQ(s.BigPrizeCount, 1) << "counted before the hidden winner was filed";
}

TEST_F(PrizeList, RowsAreDrawnCentredOnTheirColumnsInTheRankingColours)
{
    PrizeWinner w = winner(100);
    w.WinnerName = QStringLiteral("bob");
    w.WinTime = 0x2916C0;
    w.WinText = QStringLiteral("gold");
    w.WinShort = 5;
    w.WinLong = 1000;
    w.WinItemCount = 2;
    w.WinItemIds = {0, 3, 77};   // 77 is not in the catalogue
    w.WinItemCounts = {0, 2, 4};
    panel.Visible = true;
    add({w});
    auto& texts = panel.drawnTexts();
    ASSERT_EQ(texts.size(), 6u);
    const QString want[] = {"02-01 12:00", "gold", "bob", "1000", "香烟2根 ", "5"};
    const double centres[] = {60, 180, 310, 415, 555, 675};
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(texts[k].text, want[k]);
        EXPECT_NEAR(texts[k].x + panel.TextWidth(want[k]) / 2, centres[k], 1e-9);
        EXPECT_EQ(texts[k].y, 99);
        EXPECT_EQ(texts[k].color, 0xE5FF);
        EXPECT_EQ(texts[k].fontName, "宋体");
        EXPECT_EQ(texts[k].fontSize, 10);
    }
    for (int key = 101; key <= 104; ++key)
        add({winner(key)});
    const int32_t colours[] = {0xE5FF, 0xFF03, 0xFFFE00, 0xFFFFFF, 0xFFFFFF};
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(panel.drawnTexts()[6 * r].color, colours[r]) << r;
        EXPECT_EQ(panel.drawnTexts()[6 * r].y, 99 + 20 * int(r)) << r;
    }
    EXPECT_EQ(rewards::PrizeTimeText(0), "01-01 08:00");
    EXPECT_EQ(rewards::FormatPrizeItems(c, winner(1)), "");
}

// On a small table the panel shrinks and so do its columns and rows: nine
// full rows are drawn inside it, each column clear of the next.
TEST_F(PrizeList, OnASmallTableNineRowsAndSixColumnsFitThePanel)
{
    c.view.XScale = c.view.YScale = 0.78125;
    rewards::InitPrizeList(c);
    panel.Visible = true;
    for (int key = 1; key <= 9; ++key) {
        PrizeWinner w = winner(key);
        w.WinText = QStringLiteral("点烟大奖");
        w.WinnerName = QStringLiteral("玩家名字长");
        w.WinTime = 0x2916C0;
        w.WinLong = 1234567;
        w.WinShort = 88;
        w.WinItemCount = 1;
        w.WinItemIds = {0, 3};
        w.WinItemCounts = {0, 20};
        add({w});
    }
    const auto& texts = panel.drawnTexts();
    ASSERT_EQ(texts.size(), 54u);
    const double pxPerUnit = panel.Width / 718;   // the drawing is in the design's units
    const QRectF inside(0, 0, panel.Width, panel.Height);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        const QRectF drawn(texts[k].x, texts[k].y, panel.TextWidth(texts[k].text) * pxPerUnit,
                           panel.TextHeight(texts[k].text) * pxPerUnit);
        EXPECT_TRUE(inside.contains(drawn)) << texts[k].text.toStdString();
        if (k % 6 < 5) {
            EXPECT_LT(drawn.right(), texts[k + 1].x) << texts[k].text.toStdString();
        }
    }
}

// The key of each prize list request sent since the last call.
QList<int32_t> requests(QList<MsgFrame> frames)
{
    QList<int32_t> keys;
    for (const MsgFrame& f : frames) {
        EXPECT_EQ(f.type(), 94);
        keys << int32_t(uint32_t(f[16]) | uint32_t(f[17]) << 8 | uint32_t(f[18]) << 16 | uint32_t(f[19]) << 24);
    }
    return keys;
}

// One winner, as the server writes it: key 100, "bob", 2 February 04:00
// UTC, "gold", 5, 1000, two cigarettes, an ordinary win.
MsgFrame bobsWin(bool news)
{
    MsgFrame f = F(94, 0, 0, {}, {});
    const uint8_t record[] = {0x64, 0, 0, 0, 'b', 'o', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0xC0, 0x16, 0x29, 0, 'g', 'o', 'l', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0xE8, 3, 0, 0, 1, 3, 0, 2, 0, 0, 0, 0xFF};
    f[16] = 4;
    f[17] = news ? 0xFF : 0;
    f[18] = 1;
    for (std::size_t i = 0; i < sizeof record; ++i)
        f[19 + i] = record[i];
    return f;
}

TEST_F(PrizeList, TheFirstOpeningAsksForTheWholeListAndTheAnswerFillsTheOpenPanel)
{
    m.bt_prizesort.onClick();
    EXPECT_EQ(requests(queued()), QList<int32_t>{0});
    EXPECT_TRUE(panel.Visible);
    EXPECT_TRUE(panel.drawnTexts().empty());
    match::MsgDecode_Match(c, bobsWin(true));
    QStringList row;
    for (const ui::DrawnText& t : panel.drawnTexts())
        row << t.text;
    EXPECT_EQ(row, (QStringList{"02-01 12:00", "gold", "bob", "1000", "香烟2根 ", "5"}));
    EXPECT_EQ(panel.drawnTexts()[0].y, 99);
    EXPECT_EQ(panel.drawnTexts()[0].color, 0xE5FF);

    m.bt_prizesort.onClick();
    EXPECT_FALSE(panel.Visible);
    EXPECT_TRUE(queued().isEmpty());
    m.bt_prizesort.onClick();   // news was announced: asked from the newest key
    EXPECT_EQ(requests(queued()), QList<int32_t>{100});
    m.bt_prizesort.onClick();
    m.bt_prizesort.onClick();   // nothing new: what is stored is shown
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(panel.drawnTexts().size(), 6u);

    MsgFrame other = bobsWin(true);
    other[16] = 3;   // another sub-type changes nothing
    match::MsgDecode_Match(c, other);
    EXPECT_EQ(s.PrizeRefresh, False);
}

TEST_F(PrizeList, ARequestTheFullRingRefusedIsAskedAtTheNextOpening)
{
    test::ExpectFaults expect(2);
    fillSendRing();
    m.bt_prizesort.onClick();
    EXPECT_EQ(queued().size(), 511);
    EXPECT_TRUE(panel.Visible);
    m.bt_prizesort.onClick();
    m.bt_prizesort.onClick();
    EXPECT_EQ(requests(queued()), QList<int32_t>{0});

    match::MsgDecode_Match(c, bobsWin(true));
    m.bt_prizesort.onClick();
    fillSendRing();
    m.bt_prizesort.onClick();
    EXPECT_EQ(queued().size(), 511);
    EXPECT_EQ(s.PrizeRefresh, True);
    m.bt_prizesort.onClick();
    m.bt_prizesort.onClick();
    EXPECT_EQ(requests(queued()), QList<int32_t>{100});
    EXPECT_EQ(s.PrizeRefresh, False);
}

TEST_F(PrizeList, AnEmptyListIsAskedForAgainAndEscapeAndTheHoverWork)
{
    m.bt_prizesort.onClick();
    m.bt_prizesort.onClick();
    m.bt_prizesort.onClick();   // still nothing stored: asked again
    EXPECT_EQ(requests(queued()), (QList<int32_t>{0, 0}));
    int key = 27;
    panel.onKeyDown(key, 0);
    EXPECT_FALSE(panel.Visible);

    m.bt_prizesort.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(m.bt_prizesort.Tag, "1");
    EXPECT_EQ(m.bt_prizesort.picture().resourceId, 582);
}

} // namespace
} // namespace torvelle::testing

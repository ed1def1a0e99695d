// The prize text of the chest animation: its label, the count-up and the
// end lines in the chat history and the ticker.
#include "play_fixture.h"

#include "rewards/PrizeText.h"
#include "wire/TextHelpers.h"

namespace torvelle::testing {
namespace {

class PrizeText : public PlayTest {
protected:
    // lb is the label the prize text is drawn in.
    ui::Label& lb = f.LbProp;
    // The four amounts are indexed like ChestInfo: entry i pairs with ChestInfo[i], whose first
    // string is a caption and whose second holds items separated by '|'.
    void gold(std::array<double, 4> g) { c.play.PrizeGold = g; }
    QStringList history() { return c.chat.Talk->Text1.items(); }
};

TEST_F(PrizeText, StartSizesTheLabelByTheWidestCaptionAndFigure)
{
    gold({0, 250, 0, 0});
    c.play.ChestInfo[1][0] = "金宝箱";
    c.play.ChestAniTime = 10;
    c.play.ChestTextPos = {512, 300};
    lb.setCaption("old");
    // A tick of -1 is the start call: it clears the caption and sizes and places the label. The
    // label is centred on ChestTextPos, so a width of 182 gives 512 − 182 / 2 = 421.
    rewards::ShowPrizeText(c, -1);
    EXPECT_EQ(lb.caption(), "");
    EXPECT_EQ(lb.Left, 421);
    EXPECT_EQ(lb.Top, 300);
    EXPECT_EQ(lb.Width, 182);
    EXPECT_EQ(lb.Height, 50);
    EXPECT_EQ(lb.Alignment, ui::AlignCenter);
    EXPECT_EQ(lb.ForeColor, 65535);
    EXPECT_TRUE(lb.Visible);

    gold({0, 0, 0, 0});
    c.play.ChestInfo[1] = {"", "0123456789"};
    rewards::ShowPrizeText(c, -1);
    // A gold amount of zero still counts as one digit.
    EXPECT_EQ(c.play.PrizeDigitCount, 1);
    EXPECT_EQ(lb.Width, 196);
    EXPECT_EQ(lb.Height, 50);

    gold({100, 2500, 0, 0});
    c.play.ChestInfo[0] = {"宝箱", ""};
    c.play.ChestInfo[1] = {"金宝箱", ""};
    rewards::ShowPrizeText(c, -1);
    EXPECT_EQ(lb.Width, 196);
    // Two seats with gold give two lines, and the height grows from 50 to 120.
    EXPECT_EQ(lb.Height, 120);
}

TEST_F(PrizeText, TicksCountUpHalvesToEvenAndTheEndShowsThePrize)
{
    gold({0, 35, 0, 0});
    c.play.ChestInfo[1][0] = "金宝箱";
    c.play.ChestAniTime = 10;
    rewards::ShowPrizeText(c, -1);
    // With 35 gold over 10 ticks each tick adds 3.5, and tick n shows 3.5 × (n − 1) rounded half
    // to even. For example, tick 4 gives 10.5, shown as 10, and tick 8 gives 24.5, shown as 24.
    // The figure is padded right to two characters.
    const std::array<int, 9> shown{0, 4, 7, 10, 14, 18, 21, 24, 28};
    for (int tick = 1; tick <= 9; ++tick) {
        rewards::ShowPrizeText(c, tick);
        EXPECT_EQ(lb.caption(), QStringLiteral("金宝箱%1金币").arg(PadRight(QString::number(shown[std::size_t(tick - 1)]), 2))) << tick;
    }
    rewards::ShowPrizeText(c, 10);
    EXPECT_EQ(lb.caption(), "金宝箱35金币");

    // A time of 0 is treated as one tick, so the whole 35 is one step, and tick 0 still shows 0.
    c.play.ChestAniTime = 0;    // counts as one tick
    rewards::ShowPrizeText(c, -1);
    EXPECT_EQ(c.play.PrizeStepGold[1], 35.0f);
    rewards::ShowPrizeText(c, 0);
    EXPECT_EQ(lb.caption(), "金宝箱0 金币");
}

TEST_F(PrizeText, EndWritesEachLineToTheHistoryAndTheTicker)
{
    gold({100, 0, 40, 0});
    c.play.ChestInfo[0][0] = "宝箱";
    c.play.ChestInfo[2] = {"银箱", "话费卡|金条"};
    c.play.ChestAniTime = 5;
    rewards::ShowPrizeText(c, -1);
    rewards::ShowPrizeText(c, 5);
    EXPECT_EQ(history(), QStringList({"宝箱100金币", "银箱40 ", "话费卡", "金条"}));
    // The history shows its last full page.
    EXPECT_EQ(c.chat.Talk->Text1.topIndex(), c.chat.Talk->Text1.lastTopIndex());
    const QString text = "宝箱100金币\r\n银箱40 金币\r\n话费卡\r\n金条";
    EXPECT_EQ(lb.caption(), text);
    EXPECT_EQ(f.Sysmsg(0).items(), QStringList({text}));
}

// The items of a seat before the first seat with gold stay on the last
// line, as they do in the history.
TEST_F(PrizeText, TheEndListsTheItemsOfSeatsBeforeTheFirstWithGold)
{
    gold({0, 0, 40, 0});
    c.play.ChestInfo[0] = {"宝箱", "话费卡"};
    c.play.ChestInfo[2] = {"银箱", "金条"};
    c.play.ChestAniTime = 5;
    rewards::ShowPrizeText(c, -1);
    rewards::ShowPrizeText(c, 5);
    // Seat 0 has no gold, so its caption is left out and only its item appears, ahead of the first
    // seat with gold.
    EXPECT_EQ(history(), QStringList({"话费卡", "银箱40金币", "金条"}));
    EXPECT_EQ(lb.caption(), "话费卡\r\n银箱40金币\r\n金条");
}

// Each case gives the two ticker lines' items before and after the end tick.
struct TickerCase { QStringList before0, before1, after0, after1; };
class PrizeTicker : public PrizeText, public ::testing::WithParamInterface<TickerCase> {};

TEST_P(PrizeTicker, TakesTheNextFreeLineOrScrollsUp)
{
    const TickerCase k = GetParam();
    for (const QString& s : k.before0) f.Sysmsg(0).AddItem(s);
    for (const QString& s : k.before1) f.Sysmsg(1).AddItem(s);
    gold({7, 0, 0, 0});
    c.play.ChestInfo[0][0] = "T";
    rewards::ShowPrizeText(c, -1);
    rewards::ShowPrizeText(c, 1);
    EXPECT_EQ(f.Sysmsg(0).items(), k.after0);
    EXPECT_EQ(f.Sysmsg(1).items(), k.after1);
}

INSTANTIATE_TEST_SUITE_P(Prizes, PrizeTicker, ::testing::Values(
    TickerCase{{}, {}, {"T7金币"}, {}},
    TickerCase{{"a"}, {}, {"a"}, {"T7金币"}},
    TickerCase{{"a"}, {"b"}, {"b"}, {"T7金币"}}));

} // namespace
} // namespace torvelle::testing

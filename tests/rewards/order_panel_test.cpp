// The cigarette order panel: its limit, the quantity box, plus and minus,
// the purchase now or held to the hand's end, the hover pictures of the
// strip and the panel, and the layout. Fixture: seated, the cigarette
// priced 100, 550 gold unless a case says otherwise.
#include "cigarette_fixture.h"

#include "chat/ChatWindows.h"
#include "dispatch/TableHelpers.h"
#include "props/OrderPanel.h"
#include "props/StakeStripInput.h"
#include "rewards/OrderPurchase.h"
#include "ui/Input.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// Opens the cigarette purchase panel once in the constructor, after wiring the purchase, and
// drives its buttons, quantity box and hover pictures. gold() sets the seated player's gold, qty()
// and buy() reach the quantity box and buy button, and lastSystemLine() reads the last line of the
// talk window. Orders go out through the send ring and are read back with orders(); during a game
// they are held in BuyCount and BuyPending until the hand's end.
class OrderPanel : public CigaretteTest {
protected:
    OrderPanel()
    {
        rewards::WireOrderPurchase(c);
        // Hidden first, since the buy button's click toggles the panel, so that the click opens
        // it.
        f.Pic_buy.Visible = false;
        f.Img_buy_bt.onClick();   // opens the panel with quantity 1
        // Drains anything the opening queued.
        queued();
    }
    void gold(double g) { c.dispatch.Users[0].Gold = g; }
    ui::TextBox& qty() { return f.Txt_buy_num; }
    void buy() { f.Img_buy_buy_bt.onClick(); }
    QString lastSystemLine()
    {
        const auto& h = c.chat.Talk->Text1;
        return h.ListCount() ? h.List(h.ListCount() - 1) : QString();
    }
};

TEST_F(OrderPanel, TheLimitIsTheGoldAboveTheMinimumOverThePrice)
{
    const std::pair<double, int32_t> cases[] = {{550, 4}, {450, 2}, {300, 1}, {200200, 1000}, {150, 1}, {0, 1}};
    // The limit never falls below 1, so 150 and 0 gold still give 1, and 200200 gold stops at
    // 1000.
    for (auto [g, limit] : cases) {
        gold(g);
        EXPECT_EQ(rewards::BuyLimit(c), limit) << g;
    }
    // A zero price gives a limit of 1.
    c.rewards.Goods.AllGoods[1].price = 0;
    gold(550);
    EXPECT_EQ(rewards::BuyLimit(c), 1);
}

TEST_F(OrderPanel, TheQuantityStepsByHundredsWithinTheLimit)
{
    gold(200200);
    const std::tuple<const char*, ui::Image*, const char*> steps[] = {
        {"1", &f.Img_buy_add_bt, "100"},     {"150", &f.Img_buy_add_bt, "200"},
        {"150", &f.Img_buy_reduce_bt, "50"}, {"100", &f.Img_buy_reduce_bt, "1"},
        {"99", &f.Img_buy_reduce_bt, "99"},  {"950", &f.Img_buy_add_bt, "1000"},
    };
    // Plus goes to the next hundred, 1 to 100 and 150 to 200, but no higher than the limit; minus
    // goes to the hundred below, 150 to 50 and 100 to 1, and below 100 does nothing.
    for (auto [from, button, to] : steps) {
        qty().setText(QString::fromLatin1(from));
        button->onClick();
        EXPECT_EQ(qty().text(), QString::fromLatin1(to)) << from;
    }
    const std::pair<const char*, const char*> typed[] = {{"1500", "1000"}, {"abc", "1"}, {"0", "1"}, {"12.7", "12"}};
    // Typed text is clamped to 1..limit: text that reads as no number or as zero gives 1, and a
    // decimal is cut to its whole part.
    for (auto [text, shown] : typed) {
        qty().setText(QString::fromLatin1(text));
        EXPECT_EQ(qty().text(), QString::fromLatin1(shown)) << text;
    }
    qty().setText("1");
    qty().SetFocus();
    qty().setSelStart(1);
    // Keys that are not digits are dropped as they are typed.
    ui::typeText(f, QStringLiteral("2a-b3"));
    EXPECT_EQ(qty().text(), "123");

    gold(550);
    qty().setText("2");
    EXPECT_EQ(f.Lb_buy_all.caption(), "合计：200");
    EXPECT_EQ(f.Lb_buy_my.caption(), "可用金额：350金");
    gold(150);
    // With 150 gold the limit is 1, so the typed 3 is clamped.
    qty().setText("3");
    EXPECT_EQ(f.Lb_buy_my.caption(), "可用金额：150金");
}

TEST_F(OrderPanel, OutsideAGameThePurchaseGoesOutAtOnce)
{
    qty().setText("2");
    buy();
    // The order carries 2, item 3 and the quantity 2, and the panel stays open after it.
    EXPECT_EQ(orders(), (Orders{{2, 3, 2}}));
    EXPECT_EQ(f.Lb_buy_my.caption(), "可用金额：150金");
    EXPECT_TRUE(f.Pic_buy.Visible);
    gold(250);
    // With 250 gold two cigarettes are refused: no order goes out, only a system line.
    buy();
    EXPECT_TRUE(orders().empty());
    EXPECT_EQ(lastSystemLine(), "您的可用金额不足！");
}

TEST_F(OrderPanel, APurchaseTheFullRingRefusesLeavesTheGoldShown)
{
    test::ExpectFaults expect(1);
    qty().setText("2");
    const QString shown = f.Lb_buy_my.caption();
    fillSendRing();
    // The full ring refuses the purchase, the one fault ExpectFaults awaits, and the shown gold is
    // not lowered.
    buy();
    EXPECT_TRUE(orders().empty());
    EXPECT_EQ(f.Lb_buy_my.caption(), shown);
    buy();
    // Once the ring has room the same purchase goes out, and only then does the shown gold drop.
    EXPECT_EQ(orders(), (Orders{{2, 3, 2}}));
    EXPECT_EQ(f.Lb_buy_my.caption(), "可用金额：150金");
}

TEST_F(OrderPanel, DuringAGameTheOrderIsHeldAndSentAtTheHandsEnd)
{
    c.dispatch.HandEnded = True;
    gold(700);
    c.rewards.BuyCount = 3;
    qty().setText("3");
    // Three are already held, so 700 gold allows only 2 more.
    EXPECT_EQ(qty().text(), "2");
    buy();
    EXPECT_EQ(c.rewards.BuyCount, 5);
    EXPECT_TRUE(c.rewards.BuyPending);
    EXPECT_EQ(lastSystemLine(), "您提交购买5根香烟的订单，游戏结束时交易生效！");
    EXPECT_TRUE(orders().empty());
    const int lines = c.chat.Talk->Text1.ListCount();
    buy();
    // The quantity box now reads 0, so this second buy adds nothing and writes no line.
    EXPECT_EQ(qty().text(), "0");
    EXPECT_EQ(c.rewards.BuyCount, 5);
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), lines);

    c.dispatch.SettleFrames = 2;
    // With SettleFrames at 2, receiving 17 sends the held 5 as one order and clears the held count
    // and flag.
    receive({17});
    EXPECT_EQ(orders(), (Orders{{2, 3, 5}}));
    EXPECT_FALSE(c.rewards.BuyPending);
    EXPECT_EQ(c.rewards.BuyCount, 0);
}

TEST_F(OrderPanel, OpeningClosingAndEsc)
{
    // The constructor left the panel open, so this click closes it.
    f.Img_buy_bt.onClick();
    EXPECT_FALSE(f.Pic_buy.Visible);
    qty().setText("7");
    f.Img_buy_bt.onClick();
    EXPECT_TRUE(f.Pic_buy.Visible);
    // Reopening resets the quantity to 1 and the total to 100.
    EXPECT_EQ(qty().text(), "1");
    EXPECT_EQ(f.Lb_buy_all.caption(), "合计：100");
    // Esc, key code 27, closes the panel like the close button.
    int key = 27;
    f.Pic_buy.onKeyDown(key, 0);
    EXPECT_FALSE(f.Pic_buy.Visible);
    f.Img_buy_bt.onClick();
    f.Img_buy_close_bt.onClick();
    EXPECT_FALSE(f.Pic_buy.Visible);
    // With the price 0 the panel does not open.
    c.rewards.Goods.AllGoods[1].price = 0;
    f.Img_buy_bt.onClick();
    EXPECT_FALSE(f.Pic_buy.Visible);
}

TEST_F(OrderPanel, HoverPicturesComeBackFromTheirContainer)
{
    struct Case { ui::Image* button; int normal, hover; bool strip; };
    const Case cases[] = {
        {&f.Img_yan, 579, 580, true},          {&f.Img_add_bt, 691, 692, true},
        {&f.Img_reduce_bt, 693, 694, true},    {&f.Img_chip_bt, 1652, 1653, true},
        {&f.Img_buy_bt, 1644, 1645, true},     {&f.Img_buy_buy_bt, 1656, 1657, false},
        {&f.Img_buy_add_bt, 1648, 1649, false}, {&f.Img_buy_reduce_bt, 1650, 1651, false},
        {&f.Img_buy_close_bt, 979, 980, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.normal);
        k.button->Tag = "0";
        k.button->onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(pic(*k.button), k.hover);
        EXPECT_EQ(k.button->Tag, "1");
        if (k.strip)
            f.Pic_prize.onMouseMove(0, 0, 3000, 300);
        else
            f.Pic_buy.onMouseMove(0, 0, 300, 280);
        EXPECT_EQ(pic(*k.button), k.normal);
        EXPECT_EQ(k.button->Tag, "0");
    }
    // The used stake button keeps its grey picture; a clicked recharge
    // button comes back from its "2".
    f.Img_chip_bt.Tag = "2";
    dispatch::LoadPic(c, f.Img_chip_bt, 1654);
    f.Img_chip_bt.onMouseMove(0, 0, 1, 1);
    f.Pic_prize.onMouseMove(0, 0, 3000, 300);
    EXPECT_EQ(pic(f.Img_chip_bt), 1654);
    EXPECT_EQ(f.Img_chip_bt.Tag, "2");
    // Index 1 of the recharge button array may not exist yet, so it is created on Pic_buy first.
    if (!f.img_chzhi.exists(1))
        f.img_chzhi.create(1, f.Pic_buy);
    f.img_chzhi(1).Tag = "2";
    f.Pic_buy.onMouseMove(0, 0, 300, 280);
    EXPECT_EQ(pic(f.img_chzhi(1)), 780);
    EXPECT_EQ(f.img_chzhi(1).Tag, "0");
}

} // namespace
} // namespace torvelle::testing

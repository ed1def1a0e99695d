// The player card on the seats' avatars, names, gold and levels, and the
// small pointer-move handlers of the table's marks.
#include "play/play_fixture.h"

#include "dispatch/TableHelpers.h"
#include "input/PlayerCard.h"
#include "view/card_facts.h"
#include "ui/Input.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// Fixture that wires the card handlers, puts the form at the origin and the table at 1500, 750
// with size 15360 by 11520, and gives seat 1 the record whose facts
// ShowsTheSeatsFactsBesideItsSeat checks.
class PlayerCard : public PlayTest {
protected:
    PlayerCard()
    {
        view::WirePlayerCard(c);
        f.Move(0, 0);
        f.Pic1.Move(1500, 750, 15360, 11520);
        GiveBobsRecord(c.dispatch.Users[1]);
    }
    // True only when the card window has been created and is visible.
    bool cardUp() { return c.Information.isLoaded() && c.Information->Visible; }
    view::InformationWindow& card() { return c.Information.get(); }
    // Captions of the card's labels Inf(0) to Inf(8), in order.
    QStringList values()
    {
        QStringList out;
        for (int i = 0; i < 9; ++i)
            out << card().Inf(i).caption();
        return out;
    }
    // A pointer move over a control, as the window delivers it.
    void moveOver(ui::Control& k) { k.onMouseMove(0, 0, 1, 1); }
};

TEST_F(PlayerCard, ShowsTheSeatsFactsBesideItsSeat)
{
    struct Case { int seat; double left, top; };
    // Seats 1 and 0 share the table's left edge at 1500, and seat 2 lies right of them at 11740.
    // Seats 1 and 2 share the top at 2017.2, and seat 0 is lower at 5588.4.
    for (const Case& k : {Case{1, 1500, 2017.2}, Case{0, 1500, 5588.4}, Case{2, 11740, 2017.2}}) {
        SCOPED_TRACE(k.seat);
        c.dispatch.Users[std::size_t(k.seat)].NickName = QStringLiteral("p%1").arg(k.seat);
        // Seat 1 is named bob to match the record given in the fixture.
        if (k.seat == 1) c.dispatch.Users[1].NickName = QStringLiteral("bob");
        moveOver(f.Tou(k.seat));
        ASSERT_TRUE(cardUp());
        EXPECT_DOUBLE_EQ(card().Left, k.left);
        EXPECT_DOUBLE_EQ(card().Top, k.top);
        EXPECT_EQ(card().Width, 3570);
        EXPECT_EQ(card().Height, 5115);
        // The card is hidden after each seat, because a shown card stays as it is on a later move,
        // as ShownCardStaysUntilHiddenAndOddSeatsShowNone checks.
        c.Information->Hide();
    }
    moveOver(f.Tou(1));
    EXPECT_EQ(values(), (QStringList{"bob", "女", "上海", "1520", "白银会员", "57", "2", "31", "24"}));
    for (auto& l : card().Inf) {
        EXPECT_TRUE(l.autoSize());
        EXPECT_EQ(l.FontSize, 12);
        EXPECT_EQ(l.BackStyle, 0);
    }
}

// On a small screen the card keeps its full size, so every fact on its
// picture shows; beside each seat it lies wholly on the 800 x 600 table.
TEST_F(PlayerCard, SmallScreenCardKeepsItsFullSizeAndFitsBesideEverySeat)
{
    // At 0.78125 the 15360 by 11520 table becomes 12000 by 9000, while the card still measures
    // 3570 by 5115.
    c.view.XScale = c.view.YScale = 0.78125;
    f.Pic1.Move(0, 0, 12000, 9000);
    // Expected card corners, indexed by seat. Each card rectangle must also lie within the 12000
    // by 9000 table.
    const double lefts[] = {0, 0, 8000}, tops[] = {2700, 990, 990};
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        c.dispatch.Users[std::size_t(seat)].NickName = QStringLiteral("阿明");
        view::Tou_MouseMove(c, seat);
        const QRectF at(card().Left, card().Top, card().Width, card().Height);
        EXPECT_EQ(at, QRectF(lefts[seat], tops[seat], 3570, 5115));
        EXPECT_TRUE(QRectF(0, 0, 12000, 9000).contains(at));
        c.Information->Hide();
    }
}

TEST_F(PlayerCard, SexAndMembershipTitles)
{
    const QStringList titles = {"非会员", "初级会员", "高级会员", "白银会员", "黄金会员", "铂金会员", "钻石会员"};
    // Grades 0 to 6 map to the seven titles. Grade 7, a fraction and a negative each give an empty
    // title.
    for (int g = 0; g <= 6; ++g)
        EXPECT_EQ(view::MemberTitle(g), titles[g]);
    for (double g : {7.0, 1.5, -1.0})
        EXPECT_EQ(view::MemberTitle(g), "") << g;
    // An odd grade after a titled player's card leaves no stale title.
    view::Tou_MouseMove(c, 1);
    c.Information->Hide();
    // Grade 7 after a titled card checks that label 4 is cleared rather than left with the earlier
    // title, and sex byte 1 gives 男.
    c.dispatch.Users[1].MemberLevel = 7;
    c.dispatch.Users[1].SexByte = 1;
    view::Tou_MouseMove(c, 1);
    EXPECT_EQ(card().Inf(1).caption(), "男");
    EXPECT_EQ(card().Inf(4).caption(), "");
}

TEST_F(PlayerCard, ShownCardStaysUntilHiddenAndOddSeatsShowNone)
{
    // With an empty nickname no card is shown. Seats -1 and 3 lie outside 0 to 2 and show none
    // either.
    c.dispatch.Users[2].NickName.clear();
    view::Tou_MouseMove(c, 2);
    EXPECT_FALSE(cardUp());          // empty seat
    for (int seat : {-1, 3}) {
        view::Tou_MouseMove(c, seat);
        EXPECT_FALSE(cardUp()) << seat;
    }
    c.dispatch.Users[2].NickName = QStringLiteral("carol");
    // Nid(1) shows bob's card, a move over Nid(2) keeps it, and a move over imgDinglan hides it.
    moveOver(f.Nid(1));
    ASSERT_TRUE(cardUp());
    moveOver(f.Nid(2));               // the first card stays as it is
    EXPECT_EQ(card().Inf(0).caption(), "bob");
    moveOver(f.imgDinglan);
    EXPECT_FALSE(cardUp());
    // Seat 2's cash and level each open carol's card. Hiding the card after each lets the next
    // move show it afresh.
    for (ui::Control* k : {static_cast<ui::Control*>(&f.Cash(2)), static_cast<ui::Control*>(&f.Level(2))}) {
        moveOver(*k);
        EXPECT_EQ(card().Inf(0).caption(), "carol");
        c.Information->Hide();
    }
}

TEST_F(PlayerCard, DoublingTooltips)
{
    c.play.DiceDouble = 1;
    f.lblDifen.setCaption("2");
    // Both tooltips are cleared before each move, so it can be seen that a move over either the
    // picture or the label sets both.
    for (ui::Control* k : {static_cast<ui::Control*>(&f.imgBeishu), static_cast<ui::Control*>(&f.lblDifen)}) {
        f.imgBeishu.ToolTipText = f.lblDifen.ToolTipText = "";
        moveOver(*k);
        EXPECT_EQ(f.imgBeishu.ToolTipText, "骰子加倍 ×2");
        EXPECT_EQ(f.lblDifen.ToolTipText, "骰子加倍 ×2");
    }
    c.dispatch.WealthDouble = 4;
    f.lbwealth.setCaption("4");
    moveOver(f.Imgwealth);
    EXPECT_EQ(f.Imgwealth.ToolTipText, "财富加倍 ×4");
    EXPECT_EQ(f.lbwealth.ToolTipText, "财富加倍 ×4");
    // With both factors zero and new captions, moves over the labels leave the earlier tooltips
    // unchanged.
    c.play.DiceDouble = 0;
    c.dispatch.WealthDouble = 0;
    f.lblDifen.setCaption("3");
    f.lbwealth.setCaption("5");
    moveOver(f.lblDifen);
    moveOver(f.lbwealth);
    EXPECT_EQ(f.lblDifen.ToolTipText, "骰子加倍 ×2");
    EXPECT_EQ(f.lbwealth.ToolTipText, "财富加倍 ×4");
}

TEST_F(PlayerCard, LocationPictureResetsTheHoveredButtons)
{
    // A move over imgLocation turns off BankHover, gives the bank picture 450, and turns
    // imgword1's Tag from 1 to 0 with picture 660. imgword2 has picture 666 loaded first so that
    // an untouched picture can be seen.
    c.view.BankHover = True;
    f.imgword1.Tag = "1";
    f.imgword2.Tag = "";
    dispatch::LoadPic(c, f.imgword2, 666);
    moveOver(f.imgLocation);
    EXPECT_FALSE(c.view.BankHover);
    EXPECT_EQ(f.Bank.picture().resourceId, 450);
    EXPECT_EQ(f.imgword1.Tag, "0");
    EXPECT_EQ(f.imgword1.picture().resourceId, 660);
    EXPECT_EQ(f.imgword2.Tag, "");   // only a Tag of 1 counts here
    EXPECT_EQ(f.imgword2.picture().resourceId, 666);
}

} // namespace
} // namespace torvelle::testing

// The hover reset of a pointer move over the table and the click-away.
#include "play/play_fixture.h"

#include "dispatch/TableHelpers.h"
#include "input/HoverReset.h"
#include "input/PlayerCard.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

// Wires the hover reset. move sends a pointer move over Pic1, at (1, 1) unless told otherwise.
class HoverReset : public PlayTest {
protected:
    HoverReset() { view::WireHoverReset(c); }
    int pic(const ui::Image& k) { return k.picture().resourceId; }
    void move(double x = 1, double y = 1) { f.Pic1.onMouseMove(0, 0, x, y); }
    // A tile of the own hand at slot k on image k, raised or not.
    void tileAt(int k, double left, bool raised)
    {
        auto& me = t.Players[0];
        // A raised tile sits 10 above HandTop, which is how the hover reset tells it is raised.
        me.Hand[std::size_t(k)] = {SlotConcealed, 0x11, static_cast<int16_t>(k)};
        img(k).Move(left, raised ? me.HandTop - 10 : me.HandTop, 48, 78);
    }
};

TEST_F(HoverReset, TaggedButtonsGetTheirNormalPictures)
{
    struct Case { ui::Image* button; int normal; };
    f.ImgShowMatch.Visible = true;
    const Case cases[] = {
        {&f.ImgJadeExch, 1560}, {&f.ImgJadeTask, 680}, {&f.bt_prizesort, 581},
        {&f.ImgCloseList(0), 1514}, {&f.ImgCloseList(1), 1514}, {&f.ImgOpenMatchBtn, 1564},
    };
    for (const Case& k : cases) {
        // Tag "1" marks a button as hovered, and the foreign picture 101 makes the reset visible.
        k.button->Tag = "1";
        dispatch::LoadPic(c, *k.button, 101);
    }
    f.ImgJadeTask.Tag = "";   // an empty Tag counts as hovered
    move();
    for (const Case& k : cases) {
        // Each hovered button gets Tag "0" back along with its own normal picture.
        EXPECT_EQ(k.button->Tag, "0") << k.normal;
        EXPECT_EQ(pic(*k.button), k.normal);
    }
    // Tag "0": no picture is loaded.
    dispatch::LoadPic(c, f.ImgJadeExch, 101);
    // With ImgShowMatch hidden, ImgOpenMatchBtn's normal picture is 1562 instead of 1564.
    f.ImgShowMatch.Visible = false;
    f.ImgOpenMatchBtn.Tag = "1";
    move();
    EXPECT_EQ(pic(f.ImgJadeExch), 101);
    EXPECT_EQ(pic(f.ImgOpenMatchBtn), 1562);
    // Each move also sets huifu's two pictures, 1876 and 1878.
    EXPECT_EQ(pic(c.chat.huifu->Picture1), 1876);
    EXPECT_EQ(pic(c.chat.huifu->Picture2), 1878);
}

TEST_F(HoverReset, PanelPageButtonsOnlyWhileTheirPanelIsUp)
{
    // Only the sort panel is up. The index 0 page buttons keep Tag "1", while the enabled index 1
    // button and refresh are reset.
    f.Pic_matchDetail.Visible = false;
    f.Pic_sortDetail.Visible = true;
    for (auto* b : {&f.ImgUppage(0), &f.ImgDownpage(0), &f.ImgUppage(1), &f.ImgDownpage(1), &f.ImgRefresh}) {
        b->Tag = "1";
        b->Visible = true;
        b->Enabled = true;
    }
    f.ImgDownpage(1).Enabled = false;
    move();
    EXPECT_EQ(f.ImgUppage(0).Tag, "1");
    EXPECT_EQ(f.ImgDownpage(0).Tag, "1");
    EXPECT_EQ(pic(f.ImgUppage(1)), 1529);
    EXPECT_EQ(f.ImgDownpage(1).Tag, "1");   // disabled
    EXPECT_EQ(pic(f.ImgRefresh), 1552);
    // Once the match panel is up, its page buttons reset too, to 1535 and 1538.
    f.Pic_matchDetail.Visible = true;
    move();
    EXPECT_EQ(pic(f.ImgUppage(0)), 1535);
    EXPECT_EQ(pic(f.ImgDownpage(0)), 1538);
}

TEST_F(HoverReset, HoverFlagsCardAndBank)
{
    c.view.AnNiuHover[1] = True;
    c.view.BankHover = True;
    c.dispatch.Users[1].NickName = "bob";
    // Hovering seat 1, which has a user, shows the Information card. The table move then hides it
    // and clears both hover flags.
    view::Tou_MouseMove(c, 1);
    move();
    EXPECT_FALSE(c.view.AnNiuHover[1]);
    EXPECT_EQ(pic(f.AnNiu(1)), 103);
    EXPECT_FALSE(c.view.BankHover);
    EXPECT_EQ(pic(f.Bank), 450);
    EXPECT_FALSE(c.Information->Visible);
}

TEST_F(HoverReset, RaisedTileTheCursorLeftIsLowered)
{
    auto& me = t.Players[0];
    c.view.AnNiuOn[2] = True;
    me.HandStart = 4;
    me.sum = 3;
    tileAt(4, 259, true);
    struct Case { double x, y; bool lowered; };
    // Tile 4 spans x 259-307, raised to top 554 from HandTop 564. It stays raised only with the
    // pointer strictly inside, as at (260, 641). Points on x 259, x 307, y 554 or y 642 lower it.
    for (const Case& k : {Case{260, 641, false}, Case{259, 600, true}, Case{307, 600, true},
                          Case{260, 642, true}, Case{260, 554, true}}) {
        tileAt(4, 259, true);
        move(k.x, k.y);
        EXPECT_EQ(img(4).Top, k.lowered ? 564 : 554) << k.x << "," << k.y;
    }
    // Two raised tiles: one per move.
    tileAt(4, 259, true);
    tileAt(5, 307, true);
    // Each move lowers only one raised tile, tile 4 before tile 5.
    move(1, 1);
    EXPECT_EQ(img(4).Top, 564);
    EXPECT_EQ(img(5).Top, 554);
    move(1, 1);
    EXPECT_EQ(img(5).Top, 564);
    // Any condition false: nothing is lowered.
    for (int cond = 0; cond < 4; ++cond) {
        tileAt(4, 259, true);
        c.conn.WatchMode = cond == 0;
        c.view.AnNiuOn[2] = cond != 1;
        t.OwnLiang = cond == 2;
        t.LiangPending = cond == 3;
        move(1, 1);
        EXPECT_EQ(img(4).Top, 554) << cond;
    }
}

TEST_F(HoverReset, ConcealedRangeIsCutAndSlotsWithoutPictureSkipped)
{
    auto& me = t.Players[0];
    c.view.AnNiuOn[2] = True;
    me.HandStart = 4;
    // A sum of 15 from HandStart 4 is cut to 14. Slots with Img -1 are skipped, not read as
    // images.
    me.sum = 15;
    for (int k = 4; k <= 17; ++k)
        me.Hand[std::size_t(k)].Img = -1;
    move();
    EXPECT_EQ(me.sum, 14);
}

TEST_F(HoverReset, ChosenTripletsStayFaceDown)
{
    auto& me = t.Players[0];
    me.HandStart = 0;
    me.sum = 11;
    for (int k = 0; k < 11; ++k)
        tileAt(k, 19 + 48 * k, false);
    // Two chosen triplets turn the first 6 tiles to the face-down picture 209 and leave the rest
    // alone.
    t.AnDaoChosenCount = 2;
    move();
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(pic(img(k)) == 209, k < 6) << k;
    for (int k = 0; k < 11; ++k)
        dispatch::LoadPic(c, img(k), 101);
    // Once HandsShown is set the move no longer turns them face down.
    c.play.HandsShown = True;
    move();
    EXPECT_EQ(pic(img(0)), 101);
}

TEST_F(HoverReset, ClickOnTheTableClosesWindowsAndPanels)
{
    for (ui::Form* w : {static_cast<ui::Form*>(&c.boards.Score), static_cast<ui::Form*>(&c.frmExit),
                        static_cast<ui::Form*>(&c.settings.VosSet.get()), static_cast<ui::Form*>(&c.chat.frmBiaoqing.get())})
        w->Show();
    c.chat.Talk->Show();
    f.Pic_buy.Visible = f.Pic_prizesort.Visible = f.Pic_chipinfo.Visible = f.Pic_matchDetail.Visible = true;
    // A click on the table closes the score, exit, settings, emoji and talk windows and the buy,
    // prize and chip panels. The match detail panel stays up.
    f.Pic1.onClick();
    EXPECT_FALSE(c.boards.Score.Visible);
    EXPECT_FALSE(c.frmExit.Visible);
    EXPECT_FALSE(c.settings.VosSet.get().Visible);
    EXPECT_FALSE(c.chat.Talk->Visible);
    EXPECT_FALSE(f.Pic_buy.Visible);
    EXPECT_FALSE(f.Pic_prizesort.Visible);
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
    EXPECT_TRUE(f.Pic_matchDetail.Visible);
}

} // namespace
} // namespace torvelle::testing

// The cigarette stake on the strip: the bag's messages, the refresh, the
// stake box's rules, the room's limit, the stake button with the saved
// stake, and the help panel. Fixture: seated, the cigarette (item 3,
// 香烟, 根) priced 100, no stake file, no room table, 550 gold.
#include "cigarette_fixture.h"

#include "props/ChipStake.h"
#include "props/StakeStripInput.h"
#include "wire/IniFile.h"
#include "support/ExpectFaults.h"

#include <QFile>

namespace torvelle::testing {
namespace {

class StakeTest : public CigaretteTest {
protected:
    // Names the cigarette and hides the order and help panels so tests can see them open. It then
    // drains the frames queued while the fixture was built, so each test sees only what it causes.
    StakeTest()
    {
        auto& cigarette = c.rewards.Goods.AllGoods[1];
        cigarette.na = QStringLiteral("香烟");
        cigarette.un = QStringLiteral("根");
        f.Pic_buy.Visible = f.Pic_chipinfo.Visible = false;
        queued();
    }
    // Slot 0 of the bag stays blank; slot 1 holds item 3 with n of it.
    void own(int32_t n) { c.rewards.MyBag = {{}, {3, n, 1}}; }
    // Reads a key from the user section of userinfo.ini in the app folder, where the stake is
    // saved per account.
    QString ini(const QString& key)
    {
        IniFile file;
        file.SetIniPath(w.process().appPath(), QStringLiteral("userinfo.ini"));
        return file.GetIniKey(QStringLiteral("user"), key);
    }
    // Renames the seated player, which changes whose saved stake SaveChip and LoadSavedChip
    // address.
    void as(const QString& name) { c.table.Players[0].Name = name; }
    ui::TextBox& stake() { return f.Txt_chip; }
};

TEST_F(StakeTest, TheBagListShowsTheCigarettesThenSendsTheStakeAndAsksForNotices)
{
    // Count 2 sits at byte 16, item 3 at byte 17 with count 5 at 19, then item 0x03E9 = 1001 with
    // count 2. Only item 3, the one catalogue item, gets 1 in the third field. With no stake file
    // the box shows 1, and that stake goes out before the notice request.
    feed(F(85, 0, 0, {}, {{16, 2}, {17, 3}, {19, 5}, {23, 0xE9}, {24, 0x03}, {25, 2}}));
    EXPECT_EQ(c.rewards.MyBag, (std::vector<rewards::BagItem>{{}, {3, 5, 1}, {1001, 2, 0}}));
    EXPECT_TRUE(f.Bank.Visible);
    EXPECT_EQ(f.Lb_mysmoke.caption(), "5");
    EXPECT_EQ(stake().text(), "1");
    const QList<MsgFrame> sent = queued();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(wire::DecodeItemOrder(sent[0]), (wire::ItemOrderOut{3, 3, 1}));
    EXPECT_TRUE(wire::DecodeNoticeRequest(sent[1]));
}

TEST_F(StakeTest, ARefreshShowsTheSavedStakeWithinTheCigarettesOwned)
{
    // A saved stake of 5 is more than the 3 owned, so the box falls back to 1 rather than to 3;
    // with 7 owned, the saved 5 is shown and sent.
    rewards::SaveChip(c, 5);
    own(3);
    rewards::RefreshChipText(c, false);
    EXPECT_EQ(stake().text(), "1");
    EXPECT_EQ(orders(), (Orders{{3, 3, 1}}));
    own(7);
    rewards::RefreshChipText(c, false);
    EXPECT_EQ(stake().text(), "5");
    EXPECT_EQ(orders(), (Orders{{3, 3, 5}}));
    rewards::RefreshChipText(c, false);   // unchanged: nothing
    EXPECT_TRUE(orders().empty());
    rewards::RefreshChipText(c, true);    // forced: sent again
    EXPECT_EQ(orders(), (Orders{{3, 3, 5}}));

    // With none owned the box shows 0 and nothing is sent. The order panel opens at 338, 360 with
    // a quantity of 1.
    own(0);
    rewards::RefreshChipText(c, false);
    EXPECT_EQ(stake().text(), "0");
    EXPECT_TRUE(orders().empty());
    EXPECT_TRUE(f.Pic_buy.Visible);
    EXPECT_EQ(QPointF(f.Pic_buy.Left, f.Pic_buy.Top), QPointF(338, 360));
    EXPECT_EQ(f.Txt_buy_num.text(), "1");
}

TEST_F(StakeTest, TheStakeButtonSendsOnceAHandAndSavesTheStakePerAccount)
{
    own(5);
    stake().setText("3");
    // The click sends the stake and greys the button (picture 1654, Tag "2"). It also saves the
    // stake under alice as the first account in the file.
    f.Img_chip_bt.onClick();
    EXPECT_EQ(orders(), (Orders{{3, 3, 3}}));
    EXPECT_FALSE(f.Img_chip_bt.Enabled);
    EXPECT_EQ(pic(f.Img_chip_bt), 1654);
    EXPECT_EQ(f.Img_chip_bt.Tag, "2");
    EXPECT_EQ(ini("num"), "1");
    EXPECT_EQ(ini("username1"), "alice");
    EXPECT_EQ(ini("chip1"), "3");
    // A second click in the same hand sends nothing.
    f.Img_chip_bt.onClick();
    EXPECT_TRUE(orders().empty());
    // The grey picture stays under the pointer and after it.
    f.Img_chip_bt.onMouseMove(0, 0, 10, 10);
    rewards::ResetStripHovers(c);
    EXPECT_EQ(pic(f.Img_chip_bt), 1654);

    // Each account keeps its own slot: bob, not yet in the file, reads the default 1 and then gets
    // slot 2, while alice's 4 stays.
    rewards::SaveChip(c, 4);
    EXPECT_EQ(ini("chip1"), "4");
    as("bob");
    EXPECT_EQ(rewards::LoadSavedChip(c), 1);
    rewards::SaveChip(c, 7);
    EXPECT_EQ(ini("num"), "2");
    EXPECT_EQ(ini("username2"), "bob");
    EXPECT_EQ(rewards::LoadSavedChip(c), 7);
    as("alice");
    EXPECT_EQ(rewards::LoadSavedChip(c), 4);
    // Stored text is read leniently: zero, negatives and non-numbers give 1, values above 32767
    // are capped, and fractions are cut, so 2.5 reads as 2.
    for (auto [saved, read] : {std::pair{"0", 1}, {"-3", 1}, {"70000", 32767}, {"2.5", 2}, {"x", 1}}) {
        // Saving first makes sure alice has an entry; the raw text then overwrites its chip1 key.
        rewards::SaveChip(c, 1);
        IniFile file;
        file.SetIniPath(w.process().appPath(), QStringLiteral("userinfo.ini"));
        file.WriteIniKey(QStringLiteral("user"), QStringLiteral("chip1"), QString::fromLatin1(saved));
        EXPECT_EQ(rewards::LoadSavedChip(c), read) << saved;
    }
}

TEST_F(StakeTest, AStakeTheFullRingRefusesChangesNothing)
{
    // The full ring is expected to report exactly one fault.
    test::ExpectFaults expect(1);
    own(5);
    stake().setText("3");
    const QString saved = ini("chip1");
    fillSendRing();
    f.Img_chip_bt.onClick();
    // With the ring full, nothing is queued: the button stays enabled and not grey, and the saved
    // stake is unchanged. orders() empties the queue through queued(), which frees the ring for
    // the retry below.
    EXPECT_TRUE(orders().empty());
    EXPECT_TRUE(f.Img_chip_bt.Enabled);
    EXPECT_NE(pic(f.Img_chip_bt), 1654);
    EXPECT_NE(f.Img_chip_bt.Tag, "2");
    EXPECT_EQ(ini("chip1"), saved);
    // With room in the ring the same click goes.
    f.Img_chip_bt.onClick();
    EXPECT_EQ(orders(), (Orders{{3, 3, 3}}));
    EXPECT_FALSE(f.Img_chip_bt.Enabled);
}

TEST_F(StakeTest, TheStakeBoxKeepsAWholeNumberWithinTheRoomAndTheCigarettes)
{
    // With 200 owned, only the room's default limit of 99 bounds the box.
    own(200);
    // Trailing junk is dropped, negatives become 1, values above 99 become 99 and fractions are
    // cut. Non-numbers become 0, and an empty box stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"12ab", "12"}, {"-5", "1"}, {"150", "99"}, {"7.9", "7"}, {"abc", "0"}, {"", ""},
    };
    for (auto [typed, shown] : cases) {
        stake().setText(QString::fromLatin1(typed));
        EXPECT_EQ(stake().text(), QString::fromLatin1(shown)) << typed;
    }
    stake().setText("99");
    // Plus and minus keep the box within 1 to 99: plus at 99 and minus at 1 change nothing.
    f.Img_add_bt.onClick();
    EXPECT_EQ(stake().text(), "99");
    f.Img_reduce_bt.onClick();
    EXPECT_EQ(stake().text(), "98");
    stake().setText("1");
    f.Img_reduce_bt.onClick();
    EXPECT_EQ(stake().text(), "1");
    EXPECT_FALSE(f.Pic_buy.Visible);

    // Staking every cigarette owned opens the order panel.
    own(5);
    stake().setText("4");
    // Reaching all 5 owned opens the order panel, whose total shows one cigarette at the price of
    // 100.
    f.Img_add_bt.onClick();
    EXPECT_EQ(stake().text(), "5");
    EXPECT_TRUE(f.Pic_buy.Visible);
    EXPECT_EQ(f.Lb_buy_all.caption(), "合计：100");
    // A typed 9, more than the 5 owned, is pulled back to 5.
    stake().setText("9");
    EXPECT_EQ(stake().text(), "5");
    EXPECT_TRUE(orders().empty());   // the box alone sends nothing
}

TEST_F(StakeTest, TheRoomLimitComesFromTheRoomCodeAndTheRoomTable)
{
    // roomWord is the user's room word; its third byte, floor(word / 65536) mod 256, picks the
    // table row.
    struct Case { double roomWord; std::vector<rewards::RoomChip> rows; int32_t limit; };
    // A matching row wins, then the "other" row, then 99 when the table is empty; a table with
    // neither gives 0. For 261 × 65536 the third byte is 261 mod 256 = 5, so row "5" gives 199.
    const Case cases[] = {
        {5 * 65536.0, {{"5", 199}, {"other", 499}}, 199},
        {9 * 65536.0, {{"5", 199}, {"other", 499}}, 499},
        {9 * 65536.0, {}, 99},
        {0, {{"7", 10}, {"other", 20}}, 20},   // "other" reads as room 0
        {0, {}, 99},
        {5 * 65536.0 + 32768, {{"5", 199}, {"6", 299}}, 199},   // the third byte, not rounded
        {5 * 65536.0 + 65535, {{"5", 199}, {"6", 299}}, 199},
        {261 * 65536.0, {{"5", 199}, {"261", 1}}, 199},         // one byte of it
        {9 * 65536.0, {{"5", 199}}, 0},
    };
    for (const Case& k : cases) {
        c.dispatch.Users[0].RoomWord = k.roomWord;
        // Row 0 is blank, and the count must match the rows pushed after it.
        c.rewards.RoomChips = {{}};
        for (const auto& row : k.rows)
            c.rewards.RoomChips.push_back(row);
        c.rewards.RoomChipCount = static_cast<int16_t>(k.rows.size());
        rewards::GetRoomChipNum(c);
        EXPECT_EQ(c.rewards.RoomChipMax, k.limit) << k.roomWord;
    }
    // No limit at all: every stake comes down to 0 and the button sends nothing.
    own(50);
    stake().setText("3");
    EXPECT_EQ(stake().text(), "0");
    f.Img_chip_bt.onClick();
    EXPECT_TRUE(orders().empty());

    // A negative count or limit (a bad frame or file) settles on 0.
    c.rewards.RoomChips = {{}, {"other", -5}};
    c.rewards.RoomChipCount = 1;
    c.rewards.RoomChipMax = 0;
    stake().setText("3");
    EXPECT_EQ(stake().text(), "0");
    c.rewards.RoomChips = {{}};
    c.rewards.RoomChipCount = 0;
    own(-1);
    stake().setText("4");
    EXPECT_EQ(stake().text(), "0");
}

TEST_F(StakeTest, TheHelpPanelFollowsThePointerOverTheDigitsOrStaysFromItsButton)
{
    // Hovering over the digits at x 400 shows the panel with Tag "1"; moving away to 3000 hides
    // it.
    rewards::Pic_prize_MouseMove(c, 400, 200);
    EXPECT_TRUE(f.Pic_chipinfo.Visible);
    EXPECT_EQ(f.Pic_chipinfo.Tag, "1");
    rewards::Pic_prize_MouseMove(c, 3000, 200);
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
    f.Lb_prize(3).onMouseMove(0, 0, 1, 1);
    EXPECT_TRUE(f.Pic_chipinfo.Visible);
    // Img_yan toggles the panel. Opened this way, its Tag is "0" and moving the pointer away no
    // longer hides it.
    f.Img_yan.onClick();
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
    f.Img_yan.onClick();
    EXPECT_TRUE(f.Pic_chipinfo.Visible);
    EXPECT_EQ(f.Pic_chipinfo.Tag, "0");
    rewards::Pic_prize_MouseMove(c, 3000, 200);
    EXPECT_TRUE(f.Pic_chipinfo.Visible);
    // Enter (13) leaves the panel open; Esc (27) closes it.
    int key = 13;
    f.Pic_chipinfo.onKeyDown(key, 0);
    EXPECT_TRUE(f.Pic_chipinfo.Visible);
    key = 27;
    f.Pic_chipinfo.onKeyDown(key, 0);
    EXPECT_FALSE(f.Pic_chipinfo.Visible);
}

// A small table shrinks the strip and its digits' region with it: the last
// digits end at 2160 twips of the full-size strip, 1687.5 of the small one.
TEST_F(StakeTest, OnASmallTableTheDigitsRegionShrinksWithTheStrip)
{
    // 0.78125 × 2160 = 1687.5, so x 1680 is inside the shrunk region and 1700 is beyond it; 280
    // and 260 bracket its left edge the same way.
    c.view.XScale = c.view.YScale = 0.78125;
    for (auto [x, shown] : {std::pair{1680.0, true}, std::pair{1700.0, false}, std::pair{280.0, true},
                            std::pair{260.0, false}}) {
        rewards::Pic_prize_MouseMove(c, x, 200);
        EXPECT_EQ(bool(f.Pic_chipinfo.Visible), shown) << x;
    }
}

TEST_F(StakeTest, FewerCigarettesAfterAHandLowerTheStakeAndSkipTheNextRefresh)
{
    // The stake is all 5 owned before the bag change arrives.
    own(5);
    stake().setText("5");
    c.play.NoChipAsk = False;
    queued();
    // The change frame has item 3 at byte 16 and count 3 at byte 18. The stake drops to 1, not to
    // 3, is sent again, and NoChipAsk is raised.
    feed(F(86, 0, 0, {}, {{16, 3}, {18, 3}}));
    EXPECT_EQ(stake().text(), "1");
    EXPECT_EQ(orders(), (Orders{{3, 3, 1}}));
    EXPECT_TRUE(c.play.NoChipAsk);
    EXPECT_EQ(f.Lb_mysmoke.caption(), "3");

    // More cigarettes: refreshed only when the box differs from the saved stake.
    c.play.NoChipAsk = False;
    // 9 owned, with the box already at the saved 1: no refresh.
    feed(F(86, 0, 0, {}, {{16, 3}, {18, 9}}));
    EXPECT_TRUE(orders().empty());
    stake().setText("4");
    // The box at 4 differs from the saved 1, so this change refreshes it back to 1 and sends it;
    // NoChipAsk stays down.
    feed(F(86, 0, 0, {}, {{16, 3}, {18, 12}}));
    EXPECT_EQ(stake().text(), "1");
    EXPECT_EQ(orders(), (Orders{{3, 3, 1}}));
    EXPECT_FALSE(c.play.NoChipAsk);
}

} // namespace
} // namespace torvelle::testing

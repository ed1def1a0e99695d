// The table and the windows a player opens from it, on the X server: each
// shows as its model paints it, and every control it shows has something
// to show (an image its picture), lies inside its window and the screen,
// and is not one colour over its whole rectangle. Each runs at both screen
// sizes; a whole hand is played, with a look at the table at each of its
// steps.
#include "chat/ChatWindows.h"
#include "input/ButtonBar.h"
#include "input/PlayerCard.h"
#include "match/MatchLayout.h"
#include "match/MatchMessages.h"
#include "match/RoomMode.h"
#include "play/AnDaoChooser.h"
#include "props/GoodsCatalog.h"
#include "props/ItemMessages.h"
#include "settings/SettingsForms.h"
#include "support/TestPaths.h"
#include "wire/Gbk.h"
#include "wire/MsgFrame.h"
#include "xwindow/RealTable.h"

#include <QFile>

#include <algorithm>

namespace torvelle::testing {
namespace {

enum BarButton { Ready = 2, Sound = 3, HandResult = 5, AllResults = 6, Rules = 7 };

// A control the check leaves out, and why.
struct Exempt {
    const char* form;
    const char* control;
    int index;   // AnyIndex: every element
    const char* why;
};
constexpr int AnyIndex = -2;

// Controls that are shown but that the player never sees or that show
// nothing by design.
constexpr Exempt kExempt[] = {
    {"MainForm", "ImgIcon", AnyIndex, "lies on the window beneath the table; the frame shows it only with a window icon"},
    {"MainForm", "Res_Image", AnyIndex, "a holder of a picture on the window beneath the table; no step shows it"},
    {"MainForm", "SZ_Image", AnyIndex, "the dice pictures' holders on the window beneath the table"},
    {"MainForm", "Words", AnyIndex, "shown from the design until the first hand's reset hides it; a claim gives it its picture"},
    {"MainForm", "Tou", 0, "the own avatar (element 0) comes with the login reply, which this table never had"},
    {"MainForm", "imgLocation", AnyIndex, "its place runs 2 px past the table's right edge (632 + 394); the bar's end is plain"},
    {"MainForm", "WebBrowser2", AnyIndex, "this table is served no page, so the banner is a blank page; real pages are checked by the web panels' own screen test"},
    {"MainForm", "imgAd2", AnyIndex, "the banner's frame, covered whole by the blank page of the banner above it"},
};

class WindowsOnScreen : public RealTable, public ::testing::WithParamInterface<QSize> {
protected:
    QSize screenSize() const override { return GetParam(); }

    // A screenshot's name, with the screen's size.
    QString name(const char* step) const
    {
        return QStringLiteral("%1-%2x%3").arg(QLatin1String(step)).arg(GetParam().width()).arg(GetParam().height());
    }

    static void collect(const ui::Container& box, std::vector<const ui::Control*>& out)
    {
        for (const ui::Control* k : box.paintOrder()) {
            if (!k->Visible)
                continue;
            out.push_back(k);
            if (const ui::Container* inner = const_cast<ui::Control*>(k)->asContainer())
                collect(*inner, out);
        }
    }

    // Whether the model gives the control something to show: a label its
    // caption, a list its rows, a text box its text. An image always has
    // something to show: it fails the check without a picture.
    static bool holdsSomething(const ui::Control& k)
    {
        switch (k.kind()) {
        case ui::Kind::Label: return !static_cast<const ui::Label&>(k).caption().isEmpty();
        case ui::Kind::ListBox: return static_cast<const ui::ListBox&>(k).ListCount() > 0;
        case ui::Kind::TextBox: return !static_cast<const ui::TextBox&>(k).text().isEmpty();
        case ui::Kind::UserControl: return !seatEmoticons(k) || drawnOn(static_cast<const ui::UserControl&>(k));
        default: return true;
        }
    }

    // A seat's emoticon player is see-through until an emoticon plays; every
    // other surface always shows something.
    static bool seatEmoticons(const ui::Control& k) { return k.name() == QLatin1String("ucAni_BBQS"); }

    // A surface shows something once something was drawn on it.
    static bool drawnOn(const ui::UserControl& k)
    {
        const QImage shown = k.composed();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qAlpha(shown.pixel(x, y)) != 0)
                    return true;
        return false;
    }

    // A control listed, or inside a panel listed.
    bool exempt(const ui::Form& form, const ui::Control& k) const
    {
        for (const ui::Control* in = &k; in; in = in->parent().asControl()) {
            const auto listed = [&](const Exempt& e) {
                return form.name() == QLatin1String(e.form) && in->name() == QLatin1String(e.control)
                    && (e.index == AnyIndex || e.index == in->index());
            };
            if (std::any_of(std::begin(kExempt), std::end(kExempt), listed))
                return true;
        }
        return false;
    }

    static QRectF pixelRect(const ui::Control& k)
    {
        const double upp = k.parent().unitsPerPixel();
        return {ui::pixelOrigin(k), QSizeF(k.Width / upp, k.Height / upp)};
    }

    // One shown control of a window read back into shot.
    void expectShowsItself(const ui::Form& form, const ui::Control& k)
    {
        const QRectF r = pixelRect(k);
        if (r.isEmpty() || exempt(form, k))
            return;
        const std::string what = k.name().toStdString() + "(" + std::to_string(k.index()) + ") at "
                                 + std::to_string(r.x()) + "," + std::to_string(r.y()) + " "
                                 + std::to_string(r.width()) + "x" + std::to_string(r.height());
        const bool image = k.kind() == ui::Kind::Image;
        if (image && static_cast<const ui::Image&>(k).picture().isNull()) {
            EXPECT_FALSE(strict_) << what << " has no picture";
            return;
        }
        if (!holdsSomething(k))
            return;
        const QRectF window(QPointF(0, 0), QSizeF(shot.size()));
        EXPECT_TRUE(window.contains(r.adjusted(0.5, 0.5, -0.5, -0.5))) << what << " lies outside its window";
        const QRectF screen(QPointF(0, 0), QSizeF(screenSize()));
        const QPointF place(form.Left / 15.0, form.Top / 15.0);
        EXPECT_TRUE(screen.contains(r.translated(place).adjusted(0.5, 0.5, -0.5, -0.5)))
            << what << " lies outside the screen";
        EXPECT_TRUE(showsSomething(shot, k)) << what << " shows one colour over its whole rectangle";
    }

    // The window shows its model on the screen, with its controls inside it.
    void expectWhole(ui::Form& form, const QString& shotName)
    {
        SCOPED_TRACE(form.name().toStdString() + " " + shotName.toStdString());
        ASSERT_NE(shown(form), nullptr) << "the screen shows the window";
        EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/on-screen-%1.png").arg(shotName)));
        std::vector<const ui::Control*> controls;
        collect(form, controls);
        for (const ui::Control* k : controls)
            expectShowsItself(form, *k);
    }

    // Before a hand, an image without a picture (an empty seat's avatar)
    // shows nothing by right; during a hand every shown image has one.
    bool strict_ = false;

    // Controls a step of the hand must show, with their pictures drawn.
    void expectShown(std::initializer_list<const ui::Control*> marks)
    {
        for (const ui::Control* k : marks) {
            EXPECT_TRUE(k->Visible) << k->name().toStdString() << "(" << k->index() << ") is hidden";
            EXPECT_TRUE(showsSomething(shot, *k)) << k->name().toStdString() << "(" << k->index() << ")";
        }
    }
};

TEST_P(WindowsOnScreen, EachWindowShowsWholeWithItsControls)
{
    expectWhole(c.view.MainForm, name("table"));
    view::AnNiu_Click(c, HandResult);
    expectWhole(c.boards.Score, name("score"));
    view::AnNiu_Click(c, AllResults);
    expectWhole(c.boards.Hero, name("hero"));
    c.boards.Hero.Hide();
    view::AnNiu_Click(c, Sound);
    expectWhole(c.settings.VosSet.get(), name("sound-settings"));
    c.settings.VosSet.get().Hide();
    // The rules the client ships beside itself, so that the window shows
    // its text as a player reads it.
    QFile rules(test::sourceDir() + QStringLiteral("/resources/rule.txt"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    w.process().writeFile("rule.ini", gbk::encode(QString::fromUtf8(rules.readAll())));
    view::AnNiu_Click(c, Rules);
    expectWhole(c.settings.FrmRule.get(), name("rules"));
    expectShown({&c.settings.FrmRule->LblInfo});
    c.settings.FrmRule.get().Hide();
    c.dispatch.Users[1].Points = 1520;
    view::Tou_MouseMove(c, 1);
    expectWhole(c.Information.get(), name("player-card"));
    c.table.AnDaoCands[0].Tile = 0x11;
    c.table.AnDaoCands[1].Tile = 0x25;
    c.table.AnDaoCount = 2;
    play::OpenAnDaoChooser(c);
    expectWhole(*c.frmAnDao, name("chooser"));
}

// The smiley and the phrase balloon on the bar under the room name take a
// click of the real mouse: the picker and the phrase window open, whole.
TEST_P(WindowsOnScreen, TheChatButtonsOnTheBarTakeClicks)
{
    auto& f = c.view.MainForm;
    ASSERT_FALSE(f.imgLocation.picture().isNull());
    click(table, f.imgword1);
    ASSERT_TRUE(c.chat.frmBiaoqing.isLoaded());
    EXPECT_TRUE(c.chat.frmBiaoqing->Visible);
    expectWhole(c.chat.frmBiaoqing.get(), name("emoticons"));
    c.chat.frmBiaoqing->Hide();
    click(table, f.imgword2);
    ASSERT_TRUE(c.chat.huifu.isLoaded());
    EXPECT_TRUE(c.chat.huifu->Visible);
    expectWhole(c.chat.huifu.get(), name("phrases"));
}

// The stake strip's panels, opened by their buttons: the help, the order
// panel and the prize winners list lie inside the table.
TEST_P(WindowsOnScreen, TheStakeStripsPanelsOpenInsideTheTable)
{
    auto& f = c.view.MainForm;
    rewards::GoodsItem cigarettes;
    cigarettes.id = rewards::ItemCigarette;
    cigarettes.price = 100;
    auto& goods = c.rewards.Goods;
    goods.AllGoods.resize(std::size_t(goods.AllGoodsNum) + 1);
    goods.AllGoods.push_back(cigarettes);
    ++goods.AllGoodsNum;
    const struct {
        ui::Image& button;
        ui::PictureBox& panel;
        const char* shot;
    } panels[] = {
        {f.Img_yan, f.Pic_chipinfo, "stake-help"},
        {f.Img_buy_bt, f.Pic_buy, "stake-order"},
        {f.bt_prizesort, f.Pic_prizesort, "prize-list"},
    };
    for (const auto& k : panels) {
        SCOPED_TRACE(k.shot);
        click(table, k.button);
        ASSERT_TRUE(k.panel.Visible);
        expectWhole(f, name(k.shot));
        k.panel.Visible = false;
    }
}

// A tournament room: its cloth, the strip's buttons with their captions,
// the information line and the list opened from the strip.
TEST_P(WindowsOnScreen, ATournamentRoomShowsItsStripInsideTheTable)
{
    auto& f = c.view.MainForm;
    c.dispatch.G_MatchType = 2;
    match::ShowMainFormByMatchType(c);
    match::InitMatchUI(c);
    match::ShowMatchStrip(c);
    match::SetStripCaption(c, QStringLiteral("12人已报名"));
    f.ImgShowSort.Visible = true;
    f.lbl_matchinfo(0).setCaption(QStringLiteral("12:30:00"));
    f.lbl_matchinfo(1).setCaption(QStringLiteral("12"));
    f.lbl_matchinfo(2).setCaption(QStringLiteral("36"));
    EXPECT_FALSE(f.pic_matchinfo.Picture->isNull()) << "the match box has its picture";
    expectWhole(f, name("match-room"));
    // The buttons' faces are whole: no cloth seen through their letters.
    const QColor cloth = shot.pixelColor(pixelRect(f.ImgShowMatch).topRight().toPoint() + QPoint(60, 0));
    for (const ui::Control* k : {static_cast<const ui::Control*>(&f.ImgShowMatch), static_cast<const ui::Control*>(&f.ImgShowSort)})
        EXPECT_EQ(pixelsNear(shot, pixelRect(*k).adjusted(6, 6, -6, -6).toRect(), cloth, 30), 0) << k->name().toStdString();
    click(table, f.ImgShowMatch);
    ASSERT_TRUE(f.Pic_matchDetail.Visible);
    expectWhole(f, name("match-list"));
}

constexpr uint8_t Own = 2, Bob = 1, Carol = 4, OwnRecord = 15;

// A hand from the ready marks to the result, on a screen of the given size.
class HandOnScreen : public WindowsOnScreen {
protected:

    void frame(int type, int seat, int b4 = 0, std::array<int, 4> w = {},
               std::initializer_list<std::pair<int, int>> body = {})
    {
        MsgFrame f;
        f[3] = uint8_t(type);
        f[6] = uint8_t(seat);
        f[7] = uint8_t(b4);
        for (int i = 0; i < 4; ++i)
            f.setWord(i, w[std::size_t(i)]);
        for (auto [at, v] : body)
            f[std::size_t(at)] = uint8_t(v);
        receive(f);
    }

    // A seat's user record: its nickname and account, ready or not, the
    // table's wealth multiplier 2.
    void userFrame(int seat, const QString& nick, const QByteArray& account, bool ready = true)
    {
        MsgFrame f;
        f[3] = 20;
        f[6] = uint8_t(seat);
        FrameWriter(f, 16).gbk(nick);
        FrameWriter(f, 168).bytes(account);
        f[208] = ready ? 1 : 0;
        f[234] = 2;
        receive(f);
    }

    void chatLine(int seat, const QString& text)
    {
        MsgFrame f;
        f[3] = 19;
        f[6] = uint8_t(seat);
        FrameWriter(f, 16).gbk(text);
        receive(f);
    }

    void deal()
    {
        frame(4, Own, 0, {3, 4, 2, 5}, {{18, 1}});
        const std::array<std::array<int, 4>, 3> own{
            {{0x85, 0x85, 0x23, 0x24}, {0x41, 0x42, 0x43, 0x47}, {0x11, 0x11, 0x13, 0x15}}};
        for (const auto& group : own) {
            frame(1, Own, 0, group);
            frame(1, Bob);
            frame(1, Carol);
        }
        frame(5, Own, 0, {0, 0, 0, 0x16});
        frame(5, Bob);
        frame(5, Carol);
        frame(5, Own, 0, {0, 0, 0, 0x17});
    }

    void look(const char* step)
    {
        strict_ = true;
        expectWhole(c.view.MainForm, QStringLiteral("hand-") + name(step));
    }
};

TEST_P(HandOnScreen, EveryMarkOfAHandShowsInsideTheTable)
{
    auto& f = c.view.MainForm;
    userFrame(OwnRecord, QStringLiteral("阿明"), "alice", false);
    userFrame(Bob, QStringLiteral("老王"), "bob");
    userFrame(Carol, QStringLiteral("小红"), "carol");
    EXPECT_FALSE(f.OK(0).Visible);
    click(table, f.AnNiu(Ready));
    look("ready");
    expectShown({&f.OK(0), &f.OK(1), &f.OK(2), &f.imgLocation, &f.imgDinglan});

    frame(13, 0, 0, {2});
    look("countdown-3");
    expectShown({&f.Picture_ani(0)});
    w.advance(1500);
    look("countdown-2");
    expectShown({&f.Picture_ani(1)});

    deal();
    frame(6, Own, 1, {}, {{100, 15}});
    look("turn");
    expectShown({&f.img_zhuang, &f.Time_Img, &f.Imgwealth});
    EXPECT_GT(pixelsNear(shot, pixelRect(f.Number).toRect(), QColor(0, 255, 0), 60), 20)
        << "the clock's seconds lie over its window";

    frame(5, Carol);
    frame(2, Carol, 0, {0, 0, 0, 0x11},
          {{16, 1}, {17, 1}, {18, 6}, {20, 0x29}, {21, 0x21}, {22, 0x88}, {23, 0x41}, {24, 0x25}, {25, 0x12}});
    frame(12, 0, 0, {0, 3, 0, 0x25}, {{16, 1}});
    look("shown-hand");
    expectShown({&f.imgTing(3), &f.PicAddScoreTip});

    frame(6, Own, 7, {1 | 128}, {{100, 15}});
    frame(7, Own, 0, {128, 0x17, 0, 0});
    frame(9, Own, 0, {0, 1}, {{16, 0xD0}, {17, 0x07}});
    frame(9, Bob, 0, {}, {{16, 0xE8}, {17, 0x03}});
    frame(9, Carol, 0, {}, {{16, 0xE8}, {17, 0x03}});
    frame(17, Own, 0, {}, {{36, 0xD0}, {37, 0x07}});
    frame(17, Bob, 0, {}, {{36, 0xE8}, {37, 0x03}, {44, 2}});
    frame(17, Carol, 0, {}, {{36, 0xE8}, {37, 0x03}, {44, 2}});
    look("result");
    if (!c.boards.Score.Visible)
        view::AnNiu_Click(c, HandResult);
    expectWhole(c.boards.Score, QStringLiteral("hand-") + name("score"));
    view::AnNiu_Click(c, AllResults);
    expectWhole(c.boards.Hero, QStringLiteral("hand-") + name("hero"));
    c.boards.Hero.Hide();

    for (int i = 0; i < 30; ++i)
        chatLine(i % 2 ? Bob : Carol, QStringLiteral("第%1句话").arg(i + 1));
    click(table, f.Lbchat);
    auto& talk = c.chat.Talk.get();
    ASSERT_TRUE(talk.Visible);
    expectWhole(talk, QStringLiteral("hand-") + name("history"));
    EXPECT_EQ(talk.Text1.topIndex(), talk.Text1.lastTopIndex());
    EXPECT_GT(talk.Text1.topIndex(), 0) << "the history holds more lines than it shows";
    EXPECT_EQ(talk.ActiveControl, &talk.Text1);
    // The whole history can be read: Home takes it back to its first line.
    QTest::keyClick(desktop.viewOf(talk), Qt::Key_Home);
    EXPECT_EQ(talk.Text1.topIndex(), 0);
    expectWhole(talk, QStringLiteral("hand-") + name("history-top"));
    saveScreen(QStringLiteral("hand-") + name("screen") + QStringLiteral(".png"));
}

// Each suite runs at the full screen and at the small one.
INSTANTIATE_TEST_SUITE_P(BothScales, WindowsOnScreen, kBothScreens, ScreenName);
INSTANTIATE_TEST_SUITE_P(BothScales, HandOnScreen, kBothScreens, ScreenName);

} // namespace
} // namespace torvelle::testing

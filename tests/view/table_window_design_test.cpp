// The table window as designed, before any layout.
#include "fake/FakeWorld.h"
#include "ui/Input.h"
#include "client/Client.h"

#include <gtest/gtest.h>

#include <set>

namespace torvelle::view {
namespace {

// Members are built in declaration order: the fake world first, then the client from its platform,
// then f as a reference into the client's view.
struct DesignedWindow : ::testing::Test {
    fake::FakeWorld w;
    Client c{w.platform()};
    MainForm& f = c.view.MainForm;
};

// Returns the name of the control holding ctl, or an empty string when the parent is not a
// control, as for controls placed on the form itself.
QString containerName(const ui::Control& ctl)
{
    ui::Control* box = ctl.parent().asControl();
    return box ? box->name() : QString();
}

// Checks the design list in both directions. Each entry must name an existing control, appear
// once, and match its container, place, size, visibility, pointer and stretch. Then each control
// of the form must appear in the list.
TEST_F(DesignedWindow, EveryControlStandsAtItsDesignPlaceInItsContainer)
{
    std::set<std::pair<QString, int>> listed;
    for (const DesignPlace& p : mainFormPlaces()) {
        const QString where = QStringLiteral("%1(%2)").arg(p.name).arg(p.index);
        ui::Control* ctl = f.find(p.name, p.index);
        ASSERT_NE(ctl, nullptr) << where.toStdString();
        EXPECT_TRUE(listed.emplace(p.name, p.index).second) << "listed twice: " << where.toStdString();
        EXPECT_EQ(containerName(*ctl), QString::fromUtf8(p.container)) << where.toStdString();
        // Stored places are divided by the parent's units per pixel, so the design list holds
        // pixel figures whatever the container's scale mode.
        const double upp = ctl->parent().unitsPerPixel();
        EXPECT_DOUBLE_EQ(ctl->Left / upp, p.left) << where.toStdString();
        EXPECT_DOUBLE_EQ(ctl->Top / upp, p.top) << where.toStdString();
        auto* label = dynamic_cast<ui::Label*>(ctl);
        if (!label || !label->autoSize()) {   // an auto-sized label fits its caption
            EXPECT_DOUBLE_EQ(ctl->Width / upp, p.width) << where.toStdString();
            EXPECT_DOUBLE_EQ(ctl->Height / upp, p.height) << where.toStdString();
        }
        EXPECT_EQ(ctl->Visible, !(p.flags & Hidden)) << where.toStdString();
        // A MousePointer of 99 and the OwnPointer flag must agree in both directions.
        EXPECT_EQ(ctl->MousePointer == 99, bool(p.flags & OwnPointer)) << where.toStdString();
        if (auto* img = dynamic_cast<ui::Image*>(ctl)) {
            EXPECT_EQ(img->Stretch, bool(p.flags & Stretched)) << where.toStdString();
        }
    }
    for (ui::Control* ctl : f.allControls())
        EXPECT_TRUE(listed.count({ctl->name(), ctl->index()})) << "no design place: " << ctl->name().toStdString();
}

TEST_F(DesignedWindow, HoldsTheDesignValuesTheLayoutStartsFrom)
{
    EXPECT_EQ(f.Pic1.ScaleMode, ui::ScalePixels);
    EXPECT_EQ(f.Pic1.BackColor, ui::vbHtml(0x008000));
    // Pic1's figures are in 1/15-pixel units: -16 pixels left, 1024 by 768 pixels in size.
    EXPECT_DOUBLE_EQ(f.Pic1.Left, -16 * 15);
    EXPECT_DOUBLE_EQ(f.Pic1.Width, 1024 * 15);
    EXPECT_DOUBLE_EQ(f.Pic1.Height, 768 * 15);
    // The SZ and Res images sit on the form itself, not on Pic1.
    EXPECT_EQ(&f.SZ_Image(0).parent(), static_cast<ui::Container*>(&f));
    EXPECT_EQ(&f.Res_Image(0).parent(), static_cast<ui::Container*>(&f));
    // The control named LblAddScoreTip must be an Image.
    EXPECT_NE(dynamic_cast<ui::Image*>(f.find("LblAddScoreTip")), nullptr);
    EXPECT_EQ(f.Pic_prize.ScaleMode, ui::ScaleTwips);
    EXPECT_DOUBLE_EQ(f.Txt_chip.Left, 3800);   // 253.333 pixels in the bar's 1/15-pixel units

    EXPECT_EQ(f.Number.caption(), "9");
    EXPECT_EQ(f.Number.FontSize, 18);
    EXPECT_EQ(f.Number.Alignment, ui::AlignCenter);
    EXPECT_EQ(f.lbfont(1).caption(), "最少金币定倍数");
    EXPECT_EQ(f.lbfont(1).ToolTipText, "最少金币定倍数");
    EXPECT_TRUE(f.lbfont(1).FontBold);
    EXPECT_EQ(f.Bank.ToolTipText, "单击打开您的道具仓库");
    EXPECT_EQ(f.Sysmsg(1).ForeColor, ui::vbHtml(0x80FF80));
    EXPECT_EQ(f.Chat.BackColor, ui::vbHtml(0x000000));
    EXPECT_EQ(f.LblSortInfo(3).FontName, "MS Sans Serif");
    EXPECT_EQ(f.ImgUppage(0).parent().asControl(), &f.Pic_matchDetail);
    EXPECT_EQ(f.ImgUppage(1).parent().asControl(), &f.Pic_sortDetail);
}

TEST_F(DesignedWindow, TimersStartDisabledWithTheirIntervals)
{
    const std::pair<const Timer*, int> timers[] = {
        {&f.Timer_ShowAddScore, 50}, {&f.TimerShuffle, 1000}, {&f.TimerProp, 50},
        {&c.conn.TimerKeepAlive, 5000}, {&f.TimerChat, 800}, {&c.conn.TimerBong, 50}, {&f.Timer_ani, 0},
    };
    // Every listed timer starts disabled, including the two held by the connection. Timer_ani's
    // interval is 0.
    for (auto [timer, ms] : timers) {
        EXPECT_FALSE(timer->enabled()) << timer->name().toStdString();
        EXPECT_EQ(timer->interval(), ms) << timer->name().toStdString();
    }
}

// Typing 120 characters into the focused Chat box leaves only the first 100.
TEST_F(DesignedWindow, ChatTakesAtMostOneHundredTypedCharacters)
{
    f.Chat.SetFocus();
    ui::typeText(f, QString(120, QChar(u'好')));
    EXPECT_EQ(f.Chat.text(), QString(100, QChar(u'好')));
}

// Pic1 works in pixels, so its children's figures are compared without dividing. Pic1 itself sits
// at -16, 16 pixels on the form.
TEST_F(DesignedWindow, TableAndItsFirstControlsStandWhereTheLayoutsExpectThem)
{
    EXPECT_DOUBLE_EQ(f.Pic1.Left / 15, -16);
    EXPECT_DOUBLE_EQ(f.Pic1.Top / 15, 16);
    struct Case { ui::Control* ctl; double left, top, width, height; bool visible; };
    const Case cases[] = {
        {&f.MJ_Image(0), 256, 128, 41, 57, false},
        {&f.Img_An(0), 166, 606, 145, 61, true},
        {&f.Img_An(1), 432, 600, 145, 61, true},
        {&f.Img_An(2), 296, 606, 145, 61, true},
        {&f.Img_An(3), 546, 606, 145, 61, true},
    };
    for (const Case& k : cases) {
        const std::string what = k.ctl->name().toStdString() + "(" + std::to_string(k.ctl->index()) + ")";
        EXPECT_EQ(&k.ctl->parent(), static_cast<ui::Container*>(&f.Pic1)) << what;
        EXPECT_DOUBLE_EQ(k.ctl->Left, k.left) << what;
        EXPECT_DOUBLE_EQ(k.ctl->Top, k.top) << what;
        EXPECT_DOUBLE_EQ(k.ctl->Width, k.width) << what;
        EXPECT_DOUBLE_EQ(k.ctl->Height, k.height) << what;
        EXPECT_EQ(k.ctl->Visible, k.visible) << what;
    }
    // Picture1 and Picture2 are found with index -1, and both have zero width and height.
    for (const char* name : {"Picture1", "Picture2"}) {
        const ui::Control* box = f.find(name, -1);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->Width, 0) << name;
        EXPECT_EQ(box->Height, 0) << name;
    }
}

} // namespace
} // namespace torvelle::view

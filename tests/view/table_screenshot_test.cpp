// Lays out a dealt table at both scales and writes what the window shows,
// for anyone who wants to look at the table.
#include "table_fixture.h"

#include "widgets/FormView.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "support/TestOutput.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"
#include "view/TilePicture.h"

#include <gtest/gtest.h>

#include <QDir>

namespace torvelle::view {
namespace {

// Takes the tiles off the left and right sides and the end of the bottom,
// so that the bottom and the far side of the wall stay in view.
struct Dealer {
    Client& c;
    std::vector<int> free = takeOrder();

    static std::vector<int> takeOrder()
    {
        std::vector<int> order;
        for (int pos = 22; pos < 42; ++pos)
            order.push_back(pos);
        for (int pos = 64; pos < 84; ++pos)
            order.push_back(pos);
        for (int pos = 21; pos >= 0; --pos)
            order.push_back(pos);
        return order;
    }

    ui::Image& put(int entry, double left, double top, double width, double height)
    {
        const int img = free.front();
        free.erase(free.begin());
        ShowTilePic(c, img, entry);
        ui::Image& tile = c.view.MainForm.MJ_Image(img);
        tile.Move(left, top, ScaleX(c.view, width), ScaleY(c.view, height));
        tile.ZOrder(0);
        return tile;
    }
};

void showWall(Client& c, int count)
{
    for (int pos = 0; pos < count; ++pos) {
        const int view = pos < 22 ? 0 : pos < 42 ? 1 : pos < 64 ? 2 : 3;
        ShowTilePic(c, pos, FaceDownEntry(view));
    }
}

void dealHands(Client& c)
{
    const ViewState& v = c.view;
    Dealer d{c};
    const auto& p = c.table.Players;
    const TileCode own[] = {0x81, 0x82, 0x83, 0x85, 0x45, 0x46, 0x47, 0x22, 0x22, 0x29, 0x11, 0x15, 0x16, 0x17};
    for (int i = 0; i < 14; ++i)
        d.put(TileEntry(own[i], 4), p[0].HandLeft + ScaleX(v, 48) * i + (i == 13 ? ScaleX(v, 12) : 0),
              p[0].HandTop, 48, 78);
    const TileCode left[] = {0x11, 0x12, 0x13, 0x14, 0x21, 0x25, 0x29, 0x41, 0x49, 0x81, 0x89, 0x86, 0x16};
    for (int i = 0; i < 13; ++i)
        d.put(TileEntry(left[i], 1), p[1].HandLeft, p[1].HandTop + ScaleY(v, 26) * i, 48, 35);
    for (int i = 0; i < 13; ++i)
        d.put(StandingBackEntry(3), p[2].HandLeft - ScaleX(v, 0), p[2].HandTop - ScaleY(v, 26) * i, 48, 35);
    const TileCode rivers[3][3] = {{0x17, 0x49, 0x24}, {0x14, 0x44, 0x87}, {0x12, 0x26, 0x83}};
    for (int i = 0; i < 3; ++i) {
        d.put(TileEntry(rivers[0][i], 0), p[0].RiverLeft + ScaleX(v, 36) * i, p[0].RiverTop, 36, 50);
        d.put(TileEntry(rivers[1][i], 1), p[1].RiverLeft, p[1].RiverTop - ScaleY(v, 26) * i, 48, 35);
        d.put(TileEntry(rivers[2][i], 3), p[2].RiverLeft, p[2].RiverTop - ScaleY(v, 26) * i, 48, 35);
    }
}

void seatPlayers(Client& c)
{
    MainForm& f = c.view.MainForm;
    const char* names[] = {"alice", "小明", "Bob"};
    for (int i : {0, 1, 2}) {
        f.Nid(i).setCaption(QString::fromUtf8(names[i]));
        f.Cash(i).setCaption(QStringLiteral("金币: %1").arg(1000 * (i + 1)));
        f.Level(i).setCaption(QStringLiteral("雀士"));
        LoadResPic(c.platform.pictures, c.view.Ids.TouResId[std::size_t(i * 5)].toInt(), kPictureType, f.Tou(i));
    }
    // The panels of prizes, tasks and matches stay closed at a plain table.
    for (ui::Control* panel : std::initializer_list<ui::Control*>{&f.Pic_prize, &f.pic_matchinfo, &f.Pic_chipinfo,
             &f.Pic_Jadetask, &f.Pic_prizesort, &f.Pic_buy, &f.WebBrowser1, &f.WebBrowser2, &f.WebBrowser3})
        panel->Visible = false;
}

TEST(TableScreenshot, DealtHandAtBothScales)
{
    for (double scale : {1.0, 0.78125}) {
        test::LaidOutTable t(scale);
        Client& c = t.c;
        MainForm& f = t.f();
        t.tableFillsWindow();
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        showWall(c, 84);
        dealHands(c);
        seatPlayers(c);

        const QImage shot = widgets::grab(f);
        ASSERT_EQ(shot.width(), int(std::lround(1024 * scale)));
        const QString file = QDir(test::outputDir()).filePath(QStringLiteral("table-%1.png").arg(scale));
        ASSERT_TRUE(shot.save(file, "PNG")) << file.toStdString();
        // The tile faces are drawn: the own hand is not the table's green.
        const QColor own = shot.pixelColor(int(c.table.Players[0].HandLeft + 20 * scale),
                                           int(c.table.Players[0].HandTop + 40 * scale));
        EXPECT_NE(own, QColor(0, 0x80, 0));
    }
}

} // namespace
} // namespace torvelle::view

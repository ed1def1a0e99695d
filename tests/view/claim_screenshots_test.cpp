// Writes what the claim windows show (the result window, the triplet
// chooser) and the own melds on the table, for anyone who wants to look.
#include "table_fixture.h"

#include "play/AnDaoChooser.h"
#include "play/ClaimSenders.h"
#include "play/Claims.h"
#include "play/HandReset.h"
#include "play/ScoreWindow.h"
#include "play/TableLayout.h"
#include "play/TileImages.h"
#include "support/TestOutput.h"
#include "widgets/FormView.h"

#include <gtest/gtest.h>

#include <QDir>

namespace torvelle::view {
namespace {

// Grabs the form's picture, saves it as a PNG in the test output folder and returns it for further
// checks. A failed save is reported as a test failure, but the image is still returned.
QImage shoot(ui::Form& form, const QString& name)
{
    const QImage shot = widgets::grab(form);
    const QString file = QDir(test::outputDir()).filePath(name);
    EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
    return shot;
}

// Somewhere inside, the picture is not one flat colour.
bool hasDrawing(const QImage& shot)
{
    // The reference pixel is at mid-width, 5 rows down. The scan samples every 7th pixel both
    // ways, so a drawing smaller than that step can be missed.
    const QRgb first = shot.pixel(shot.width() / 2, 5);
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            if (shot.pixel(x, y) != first) return true;
    return false;
}

TEST(ClaimScreenshots, ResultWindow)
{
    test::LaidOutTable t(1.0);
    play::ScoreForm& s = t.c.boards.Score;
    for (int i = 0; i < 3; ++i) {
        s.ID(i).setCaption(QStringLiteral("玩家%1").arg(i));
        s.State(i).AddItem(QStringLiteral("自摸  +8"));
        // State elements i+4 hold the totals 0, 8 and 16, below the three per-player lines.
        s.State(i + 4).AddItem(QStringLiteral("合计 %1").arg(8 * i));
    }
    play::ShowScoreWindow(t.c);
    const QImage shot = shoot(s, QStringLiteral("score-window.png"));
    // The fixed size checks the window's layout, not only that something was drawn.
    EXPECT_EQ(shot.size(), QSize(503, 542));
    EXPECT_TRUE(hasDrawing(shot));
}

TEST(ClaimScreenshots, TripletChooser)
{
    test::LaidOutTable t(1.0);
    TableState& table = t.c.table;
    // AnDaoCount decides how many of AnDaoCands the chooser lists: three here.
    table.AnDaoCount = 3;
    table.AnDaoCands[0].Tile = 0x21;
    table.AnDaoCands[1].Tile = 0x45;
    table.AnDaoCands[2].Tile = 0x81;
    play::OpenAnDaoChooser(t.c);
    play::AnDaoForm& f = *t.c.frmAnDao.peek();
    // Image1(1) is shown by hand so the shot includes it.
    f.Image1(1).Visible = true;
    const QImage shot = shoot(f, QStringLiteral("andao-chooser.png"));
    EXPECT_EQ(shot.size(), QSize(306, 219));
    EXPECT_TRUE(hasDrawing(shot));
}

TEST(ClaimScreenshots, OwnMelds)
{
    test::LaidOutTable t(1.0);
    Client& c = t.c;
    MainForm& f = t.f();
    // Pic1 is sized to 1024*15 by 768*15 units, and the form is made the same size, so the grab
    // covers the whole table.
    f.Pic1.Move(0, 0, 1024 * 15, 768 * 15);
    f.Width = f.Pic1.Width;
    f.Height = f.Pic1.Height;
    // Hand, desk and game data are cleared before any seat or tile is set, so nothing left from
    // the fixture's layout shows in the shot.
    play::ClearHand(c);
    play::InitDesk(c);
    play::ResetGameData(c);
    auto& p = c.table.Players;
    p[0].SeatBit = 2; p[1].SeatBit = 1; p[2].SeatBit = 4;
    PlayerState& me = p[0];
    const TileCode hand[] = {0x21, 0x22, 0x23, 0x25, 0x25, 0x47, 0x47, 0x47, 0x47, 0x81, 0x82, 0x83, 0x11, 0x12};
    for (int i = 0; i < 14; ++i) {
        // Hand slots start at 4. Tile i is concealed in slot 4+i on image i, and its image is
        // placed 48 wide from HandLeft.
        me.Hand[std::size_t(4 + i)] = {SlotConcealed, hand[i], static_cast<int16_t>(i)};
        play::ShowTile(c, i, TileEntry(hand[i], 4));
        f.MJ_Image(i).Move(me.HandLeft + 48 * (4 + i), me.HandTop, 48, 78);
        f.MJ_Image(i).Visible = true;
    }
    me.sum = me.sum2 = 14;
    // SendAnGang is called with option 9, which GangOptions[0] holds.
    c.play.GangOptions[0] = 9;
    play::SendAnGang(c, 9);
    // ShowOperate then lays out the meld as the table's reply would. Here 32 is used for the
    // concealed kong, and 8 for the pong, matching the pong frame's w0.
    play::ShowOperate(c, 32, 2, {0x47, 0x47, 0x47}, {});
    c.table.LastDiscard = 0x25;
    c.table.LastDiscardImg = 60;
    f.MJ_Image(60).Visible = true;
    play::SendPeng(c, 0x25);
    play::ShowOperate(c, 8, 2, {0x25, 0x25, 0x25}, {});
    // The kong and the pong together bring MeldEnd to 9.
    EXPECT_EQ(me.MeldEnd, 9);
    const QImage shot = shoot(f, QStringLiteral("own-melds.png"));
    // The first meld (face down) and the second (face up) are drawn over the cloth.
    for (int s : {1, 4})
        EXPECT_NE(shot.pixelColor(me.HandLeft + (s + 1) * 43 + 20, me.HandTop + 30), QColor(0, 0x80, 0)) << s;
}

} // namespace
} // namespace torvelle::view

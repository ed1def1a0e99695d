// Texts drawn on the table's panels, on the X server: the prize winners
// list and a ranking page show their rows in their colours where the model
// printed them; the match list and a finished run over its row show their
// backgrounds under their texts.
#include "match/MatchLayout.h"
#include "match/RankingPanel.h"
#include "rewards/PrizeList.h"
#include "view/ControlPictures.h"
#include "xwindow/RealTable.h"

namespace torvelle::testing {
namespace {

class DrawnPanels : public RealTable {
protected:
    // Pixels near the colour long in the part of the window shot where a
    // panel's drawn text lies (panel pixels).
    int pixelsNear(const ui::PictureBox& panel, QRectF area, int32_t color) const
    {
        return testing::pixelsNear(shot, area.translated(ui::pixelOrigin(panel)).toRect(), ui::toQColor(color), 40);
    }
};

TEST_F(DrawnPanels, ThePrizeListAndARankingPageShowTheirTexts)
{
    auto& f = c.view.MainForm;
    std::vector<rewards::PrizeWinner> records;
    for (int key = 1; key <= 9; ++key) {
        rewards::PrizeWinner r;
        r.WinKey = key;
        r.WinKind = rewards::OrdinaryWin;
        r.WinnerName = QStringLiteral("玩家%1").arg(key);
        r.WinText = QStringLiteral("清一色");
        r.WinTime = 1717243200 + 60 * key;
        r.WinLong = 1000 * key;
        r.WinShort = int16_t(key);
        records.push_back(r);
    }
    click(table, f.bt_prizesort);
    ASSERT_TRUE(f.Pic_prizesort.Visible);
    rewards::FilePrizeWinners(c, false, records);
    ASSERT_NE(shown(f), nullptr) << "the screen shows the drawn list";
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/prize-list.png")));
    EXPECT_GT(pixelsNear(f.Pic_prizesort, QRectF(10, 99, 700, 16), c.match.SortColors[0]), 20) << "row 1";
    EXPECT_GT(pixelsNear(f.Pic_prizesort, QRectF(10, 119, 700, 16), c.match.SortColors[1]), 20) << "row 2";
    EXPECT_GT(pixelsNear(f.Pic_prizesort, QRectF(10, 179, 700, 16), c.match.SortColors[3]), 20) << "row 5";

    click(table, f.bt_prizesort);
    ASSERT_FALSE(f.Pic_prizesort.Visible);
    match::InitMatchUI(c);   // the ranking panel's background and texts
    std::vector<match::SortItem> rows(26);
    for (int p = 1; p <= 25; ++p)
        rows[std::size_t(p)] = {QStringLiteral("玩家%1").arg(p), 300 - 7 * p};
    f.Pic_sortDetail.Move(202, 184, 620, 400);
    f.Pic_sortDetail.Visible = true;
    QString page, pages, text;
    int16_t first = 1;
    match::DrawSortPage(c, f.Pic_sortDetail, rows, page, pages, text, first);
    ASSERT_NE(shown(f), nullptr) << "the screen shows the drawn ranking";
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/ranking-page.png")));
    EXPECT_GT(pixelsNear(f.Pic_sortDetail, QRectF(20, 68, 280, 28), c.match.SortHeadColor), 20) << "header";
    EXPECT_GT(pixelsNear(f.Pic_sortDetail, QRectF(20, 96, 280, 28), c.match.SortColors[0]), 20) << "place 1";
    EXPECT_GT(pixelsNear(f.Pic_sortDetail, QRectF(20, 180, 280, 28), c.match.SortColors[3]), 20) << "place 4";
}

TEST_F(DrawnPanels, TheMatchListAndAFinishedRunShowTheirBackgroundsUnderTheirTexts)
{
    auto& f = c.view.MainForm;
    match::InitMatchUI(c);
    ASSERT_EQ(f.Pic_matchDetail.Picture->image.size(), QSize(620, 400));
    ASSERT_EQ(f.LMatchShow.Picture->image.size(), QSize(324, 52));
    f.Pic_matchDetail.Move(202, 184, 620, 400);
    f.Pic_matchDetail.Visible = true;
    f.Pic_matchDetail.ZOrder(0);
    f.LblShowName.setCaption(QStringLiteral("Torvelle每日赛"));
    f.LMatchShow.Move(f.ImgMatch.at(1).Left, f.ImgMatch.at(1).Top);
    // The card shows the name, the start and 已结束 on its one row.
    const char* lines[] = {"Torvelle每日赛", "12:00:00", "已结束"};
    for (int i = 0; i <= 2; ++i) {
        f.LblInfoLMatch.at(i).setCaption(QString::fromUtf8(lines[i]));
        f.LblInfoLMatch.at(i).Visible = true;
    }
    f.LMatchShow.Visible = true;
    ASSERT_NE(shown(f), nullptr) << "the screen shows the list with a finished run";
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/match-list.png")));
    // Where no text or control lies, the screen shows each panel's picture.
    const auto backgroundShows = [&](const ui::PictureBox& panel, QPoint at) {
        const QColor want = panel.Picture->image.pixelColor(at);
        const QColor got = shot.pixelColor((ui::pixelOrigin(panel) + at).toPoint());
        return std::abs(got.red() - want.red()) < 8 && std::abs(got.green() - want.green()) < 8
               && std::abs(got.blue() - want.blue()) < 8;
    };
    for (QPoint at : {QPoint(300, 30), QPoint(360, 300), QPoint(100, 390), QPoint(610, 200)})
        EXPECT_TRUE(backgroundShows(f.Pic_matchDetail, at)) << "list " << at.x() << "," << at.y();
    for (QPoint at : {QPoint(2, 48), QPoint(5, 30)})
        EXPECT_TRUE(backgroundShows(f.LMatchShow, at)) << "finished run " << at.x() << "," << at.y();
    EXPECT_GT(pixelsNear(f.Pic_matchDetail, QRectF(370, 18, 210, 30), f.LblShowName.ForeColor), 20)
        << "the run's name";
    const auto& name = f.LblInfoLMatch.at(0);
    const QRectF nameAt(f.LMatchShow.Left + name.Left, f.LMatchShow.Top + name.Top, name.Width, name.Height);
    EXPECT_GT(pixelsNear(f.Pic_matchDetail, nameAt, name.ForeColor), 20) << "the finished run's name";
}

} // namespace
} // namespace torvelle::testing

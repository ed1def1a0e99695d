// The match panels' layout: the first call places and creates, later calls
// reset; the strip follows the table's scale; the table's mouse-move puts
// the strip buttons back from hover.
#include "input/HoverReset.h"
#include "match/MatchLayout.h"
#include "match_fixture.h"
#include "support/PlainPng.h"
#include "ui/CaptionFit.h"

#include <QFontMetricsF>

namespace torvelle::testing {
namespace {

// The strip's and the title's pictures at their sizes.
void putStripPictures(fake::FakePictureStore& store)
{
    // Each id is stored as a plain orange PNG of a fixed size: 1510 and 1511 at 94×36, 1512 and
    // 1513 at 93×29, and 1520 at 85×32. The later tests read these sizes back from ImgShowMatch,
    // ImgShowSort and ImgMatchListName.
    for (auto [id, size] : {std::pair{1510, QSize(94, 36)}, std::pair{1511, QSize(94, 36)},
                            std::pair{1512, QSize(93, 29)}, std::pair{1513, QSize(93, 29)},
                            std::pair{1520, QSize(85, 32)}})
        store.put(id, PlainPng(size, QColor(230, 140, 30)));
}

// No pictures are stored here, so the strip checks below see the layout's own sizes and not
// picture sizes.
TEST_F(MatchTest, TheFirstLayoutPlacesRowsDetailAndPagers)
{
    match::InitMatchUI(c);
    ASSERT_EQ(m.ImgMatch.count(), 5);
    // Rows are 65 apart, starting at 55, so row 4 sits at 315. Each name label sits 5 below its
    // row, at 60 + 65·i.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(double(m.ImgMatch.at(i).Left), 15);
        EXPECT_EQ(double(m.ImgMatch.at(i).Top), 55 + 65 * i);
        EXPECT_EQ(double(m.LblMathName.at(i).Top), 60 + 65 * i);
    }
    const auto& name = m.LblMathName.at(0);
    EXPECT_EQ((std::array<double, 4>{name.Left, name.Top, name.Width, name.Height}),
              (std::array<double, 4>{25, 60, 175, 25}));
    EXPECT_EQ(int(name.Alignment), int(ui::AlignCenter));
    // The start label's left of 202 is the name's left 25 plus its width 175, plus 2.
    EXPECT_EQ(double(m.LblMathStart.at(0).Left), 202);
    EXPECT_EQ((std::array<double, 2>{m.LblMathLeft.at(0).Left, m.LblMathLeft.at(0).Top}),
              (std::array<double, 2>{25, 85}));
    // The count label shares the start label's column, 202. It also shares the left label's top,
    // 85, which is 25 below the name's top of 60.
    EXPECT_EQ((std::array<double, 2>{m.LblMathNum.at(0).Left, m.LblMathNum.at(0).Top}),
              (std::array<double, 2>{202, 85}));
    EXPECT_EQ((std::array<double, 4>{m.LblShowName.Left, m.LblShowName.Top, m.LblShowName.Width, m.LblShowName.Height}),
              (std::array<double, 4>{377, 22, 196, 24}));
    const char* tips[] = {"开赛时间：", "人数限制：", "比赛时长：", "报名费用："};
    // The four tips stack 18 apart from 53, giving tops of 53, 71, 89 and 107. All four share one
    // column, colour, font and size.
    for (int i = 0; i < 4; ++i) {
        const auto& tip = m.LblShowTip.at(i);
        EXPECT_EQ(double(tip.Left), 377);
        EXPECT_EQ(double(tip.Top), 53 + 18 * i);
        EXPECT_EQ(tip.caption(), QString::fromUtf8(tips[i]));
        EXPECT_EQ(qint32(tip.ForeColor), 0xB2CEF8);
        EXPECT_EQ(QString(tip.FontName), QStringLiteral("宋体"));
        EXPECT_EQ(double(tip.FontSize), 10);
    }
    EXPECT_EQ((std::array<double, 2>{m.ImgUppage.at(0).Left, m.ImgUppage.at(0).Top}), (std::array<double, 2>{177, 372}));
    EXPECT_EQ((std::array<double, 2>{m.ImgDownpage.at(0).Left, m.ImgDownpage.at(0).Top}), (std::array<double, 2>{280, 372}));
    // With a single page, the down pager shows picture 1540 and is disabled, and the page label
    // reads 1/1.
    EXPECT_EQ(pictureOf(m.ImgDownpage.at(0)), 1540);
    EXPECT_FALSE(m.ImgDownpage.at(0).Enabled);
    EXPECT_EQ(m.LblshowPage.at(0).caption(), QStringLiteral("1/1"));
    EXPECT_EQ(int(m.LblshowPage.at(1).Alignment), int(ui::AlignRight));
    EXPECT_EQ((std::array<double, 4>{m.ListSort.Left, m.ListSort.Top, m.ListSort.Width, m.ListSort.Height}),
              (std::array<double, 4>{23, 68, 300, 320}));
    // The refresh button starts with Tag "2" and picture 1554, and it is both hidden and disabled.
    EXPECT_EQ(m.ImgRefresh.Tag, QStringLiteral("2"));
    EXPECT_EQ(pictureOf(m.ImgRefresh), 1554);
    EXPECT_FALSE(m.ImgRefresh.Visible || m.ImgRefresh.Enabled);
    EXPECT_EQ((std::array<double, 2>{m.ImgSign.Left, m.ImgSign.Top}), (std::array<double, 2>{496, 360}));
    EXPECT_EQ((std::array<double, 2>{m.ImgShowSign.Left, m.ImgShowSign.Top}), (std::array<double, 2>{464, 16}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ((std::array<double, 2>{m.ImgCloseList.at(i).Left, m.ImgCloseList.at(i).Top}),
                  (std::array<double, 2>{592, 8}));
    // The strip button starts hidden, with its own caption, font size 12 and colour already set.
    EXPECT_EQ((std::array<double, 2>{m.ImgShowMatch.Left, m.ImgShowMatch.Top}), (std::array<double, 2>{3, 218}));
    EXPECT_EQ(m.ImgShowMatch.iCaption(), QStringLiteral("Torvelle..."));
    EXPECT_EQ(m.ImgShowMatch.iFontSize(), 12);
    EXPECT_EQ(m.ImgShowMatch.iColor(), 0x32CCFF);
    EXPECT_FALSE(m.ImgShowMatch.Visible);
    // 97 is the strip button's left of 3 plus a width of 94. The picture test below reaches the
    // same value from a stored 94-pixel picture.
    EXPECT_EQ(double(m.ImgOpenMatchBtn.Left), 97);
    EXPECT_EQ((std::array<double, 4>{m.moveWord1.Left, m.moveWord1.Top, m.moveWord1.Width, m.moveWord1.Height}),
              (std::array<double, 4>{156, 97, 728, 25}));
    // Seven info labels are created. Labels 3 to 6 share left 96 and stack 27 apart, at tops 60,
    // 87, 114 and 141.
    EXPECT_EQ(m.LblInfoLMatch.count(), 7);
    EXPECT_EQ((std::array<double, 2>{m.LblInfoLMatch.at(0).Left, m.LblInfoLMatch.at(0).Top}),
              (std::array<double, 2>{10, 5}));
    EXPECT_EQ(double(m.LblInfoLMatch.at(1).Left), 187);
    for (int i = 3; i <= 6; ++i) {
        EXPECT_EQ(double(m.LblInfoLMatch.at(i).Left), 96);
        EXPECT_EQ(double(m.LblInfoLMatch.at(i).Top), 60 + 27 * (i - 3));
        EXPECT_EQ(qint32(m.LblInfoLMatch.at(i).ForeColor), 0x4E90D9);
    }
}

// The second call creates no controls, so the counts stay at 5 and 7. It puts row 0's Tag back to
// "0" with picture 1522 and clears the detail panel's Tag, but it leaves the panel's Visible as
// the test set it.
TEST_F(MatchTest, ASecondLayoutCreatesNothingAndResets)
{
    match::InitMatchUI(c);
    m.ImgMatch.at(0).Tag = QStringLiteral("1");
    m.Pic_matchDetail.Tag = QStringLiteral("2");
    m.Pic_matchDetail.Visible = true;
    match::InitMatchUI(c);
    EXPECT_EQ(m.ImgMatch.count(), 5);
    EXPECT_EQ(m.LblInfoLMatch.count(), 7);
    EXPECT_EQ(m.ImgMatch.at(0).Tag, QStringLiteral("0"));
    EXPECT_EQ(pictureOf(m.ImgMatch.at(0)), 1522);
    EXPECT_EQ(m.Pic_matchDetail.Tag, QString());
    EXPECT_TRUE(m.Pic_matchDetail.Visible);
}

// At scale 0.78125, layout positions are multiplied, while picture sizes stay in pixels. For
// example, 218 × 0.78125 = 170.3125 and 3 × 0.78125 = 2.34375.
TEST_F(MatchTest, TheStripFollowsASmallScreensScale)
{
    putStripPictures(w.pictures());
    c.view.XScale = c.view.YScale = 0.78125;
    match::InitMatchUI(c);
    // The size is the picture's 94×36 and is not scaled.
    EXPECT_EQ(QSizeF(m.ImgShowMatch.Width, m.ImgShowMatch.Height), QSizeF(94, 36));
    // The ranking button sits below the 36-pixel picture, with a gap of 2 scaled to 1.5625.
    EXPECT_EQ(double(m.ImgShowSort.Top), 170.3125 + 36 + 1.5625);
    EXPECT_EQ(double(m.ImgShowMatch.Left), 2.34375);
    EXPECT_EQ(double(m.ImgShowMatch.Top), 170.3125);
    // The open button's left is 2.34375 plus the unscaled picture width of 94.
    EXPECT_EQ(double(m.ImgOpenMatchBtn.Left), 96.34375);
    // 156, 97, 728 and 25 each times 0.78125 give 121.875, 75.78125, 568.75 and 19.53125.
    EXPECT_EQ((std::array<double, 4>{m.moveWord1.Left, m.moveWord1.Top, m.moveWord1.Width, m.moveWord1.Height}),
              (std::array<double, 4>{121.875, 75.78125, 568.75, 19.53125}));
    EXPECT_EQ(double(m.LblMathLeft.at(0).Top), 87);
    EXPECT_EQ(double(m.LblInfoLMatch.at(2).Top), 32);
}

// The strip buttons and the list's title take their pictures' sizes, the
// ranking button below the strip button; a caption is drawn whole, smaller
// when it must be, or elided, always inside the picture.
TEST_F(MatchTest, TheTournamentButtonsTakeTheirPicturesSizesAndFitTheirCaptions)
{
    // With pictures stored, each control takes its picture's size. The ranking button sits at 218
    // + 36 + 2.
    putStripPictures(w.pictures());
    match::InitMatchUI(c);
    const auto size = [](const ui::Control& k) { return QSizeF(k.Width, k.Height); };
    EXPECT_EQ(size(m.ImgShowMatch), QSizeF(94, 36));
    EXPECT_EQ(size(m.ImgShowSort), QSizeF(93, 29));
    EXPECT_EQ(size(m.ImgMatchListName), QSizeF(85, 32));
    EXPECT_EQ(double(m.ImgShowSort.Top), 218 + 36 + 2);
    EXPECT_EQ(double(m.ImgOpenMatchBtn.Left), 3 + 94);
    struct Case { const char* caption; bool whole; };
    // The first two captions must fit whole. The long third one must come back changed, which
    // means elided.
    for (const Case& k : {Case{"剩5分开始", true}, Case{"12人已报名", true}, Case{"Torvelle...周末冠军争霸赛", false}}) {
        SCOPED_TRACE(k.caption);
        m.ImgShowMatch.setICaption(QString::fromUtf8(k.caption));
        // The fit is asked for the full 94-pixel width. The check then requires the text, measured
        // in the returned font, to take at most 90 pixels, with a pixel size of no less than 11.
        const ui::CaptionFit fit = ui::FitCaption(m.ImgShowMatch, m.ImgShowMatch.iCaption(), 94);
        EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.text), 90);
        EXPECT_GE(fit.font.pixelSize(), 11);
        EXPECT_EQ(fit.text == QString::fromUtf8(k.caption), k.whole);
    }
}

// MouseIn puts both buttons into hover. A mouse-move anywhere on the table, here at 500,500, must
// bring both back to state 0.
TEST_F(MatchTest, TheTablesMouseMovePutsTheStripButtonsBackFromHover)
{
    match::InitMatchUI(c);
    m.ImgShowMatch.MouseIn();
    m.ImgShowSort.MouseIn();
    view::Pic1_MouseMove(c, 500, 500);
    EXPECT_EQ(m.ImgShowMatch.iState(), 0);
    EXPECT_EQ(m.ImgShowSort.iState(), 0);
}

} // namespace
} // namespace torvelle::testing

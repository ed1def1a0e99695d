/*
 * Lays out and resets the match strip, the list rows, the detail view, the ranking panel and the
 * finished-run card. InitMatchUI builds only while ImgMatch holds a single control; buildRows
 * loads rows 1..4, so later calls just run the three resets. The build order matters. setButton
 * sizes each strip button from its picture before the ranking button is placed under it.
 * buildDetail places its labels from LblShowName. buildOverlay copies row 0's labels, so it must
 * follow buildRows. The resets hide the panels, blank the captions and restore starting pictures
 * and tags.
 */
#include "match/MatchLayout.h"

#include "client/Client.h"
#include "match/MatchDetail.h"
#include "view/ControlPictures.h"
#include "view/Pictures.h"
#include "view/Scale.h"

namespace torvelle::match {

namespace {

// The vertical step between list rows: row 0's picture at top 55 puts row 4's at 315.
constexpr int RowPitch = 65;
constexpr int FinishedCardHeight = 52;   // one row's picture
// Colours hold red in the lowest byte.
constexpr qint32 Gold = 0x32CCFF, Tip = 0xB2CEF8, Finished = 0x4E90D9, Red = 0x0000FF;
const QString Song = QStringLiteral("宋体");

ui::Picture pic(Client& c, int id) { return view::GetResPic(c.platform.pictures, id, QStringLiteral("GIF")); }
void load(Client& c, ui::Image& target, int id) { view::LoadResPic(c.platform.pictures, id, QStringLiteral("GIF"), target); }

// Each button starts in state 0 with Tag "0". A hover id of 0 or less, as the list title passes,
// sets no hover picture.
void setButton(Client& c, ui::inode_pic& b, int normal, int hover, const QString& caption)
{
    b.init();
    b.setIState(0);
    b.setMouseOriPic(pic(c, normal), true);   // the button takes its picture's size
    if (hover > 0)
        b.setMouseInPic(pic(c, hover));
    b.setICaption(caption);
    b.Tag = QStringLiteral("0");
}

// Auto-size goes off before the move so that the given width and height hold.
void fixedLabel(ui::Label& l, double left, double top, double width, double height)
{
    l.setAutoSize(false);
    l.Alignment = ui::AlignCenter;
    l.Move(left, top, width, height);
}

// Only the strip button's position is scaled. The open button sits 94 px to its right, unscaled.
void placeStrip(Client& c)
{
    auto& f = c.view.MainForm;
    f.ImgShowMatch.Move(view::ScaleX(c.view, 3), view::ScaleY(c.view, 218));
    f.ImgOpenMatchBtn.Move(f.ImgShowMatch.Left + 94, f.ImgShowMatch.Top);
}

void buildStrip(Client& c)
{
    auto& f = c.view.MainForm;
    f.Pic_matchDetail.Visible = false;
    f.Pic_sortDetail.Visible = false;
    f.ImgCloseList.at(0).Move(592, 8);
    f.ImgCloseList.at(1).Move(592, 8);
    setButton(c, f.ImgShowMatch, 1510, 1511, QStringLiteral("Torvelle..."));
    f.ImgShowMatch.setIFontSize(12);
    f.ImgShowMatch.setIColor(Gold);
    f.ImgShowMatch.Refresh();
    setButton(c, f.ImgShowSort, 1512, 1513, QStringLiteral(" "));
    f.ImgShowSort.Refresh();
    placeStrip(c);
    // This must follow placeStrip and setButton, since it reads the strip button's position and
    // its picture-sized height, leaving a 2 px scaled gap.
    f.ImgShowSort.Move(f.ImgShowMatch.Left, f.ImgShowMatch.Top + f.ImgShowMatch.Height + view::ScaleY(c.view, 2));
    f.ImgShowMatch.Visible = false;
    f.ImgShowSort.Visible = false;
    // ZOrder(0) brings a control to the front, so the strip button, sent last, lies above the
    // ranking button.
    f.ImgShowSort.ZOrder(0);
    f.ImgShowMatch.ZOrder(0);
    f.ImgMatchListName.Move(5, 5);
    setButton(c, f.ImgMatchListName, 1520, 0, QStringLiteral("Torvelle"));
    f.ImgMatchListName.setIFontSize(12);
    f.ImgMatchListName.setIColor(Gold);
    f.ImgMatchListName.Refresh();
    f.LblServerTime.Move(128, 16);
    f.LblServerTime.setCaption({});
    f.LblSortTime.Move(344, 16);
    f.LblSortTime.setCaption({});
}

void buildRows(Client& c)
{
    auto& f = c.view.MainForm;
    auto& name = f.LblMathName.at(0);
    auto& start = f.LblMathStart.at(0);
    auto& left = f.LblMathLeft.at(0);
    f.ImgMatch.at(0).Move(15, 55);
    f.ImgMatch.at(0).Visible = false;
    fixedLabel(name, 25, 60, 175, 25);
    // The start label is centred on the 25 px name line: a 13 px label sits at top 60 + 6 = 66.
    start.Move(name.Left + name.Width + 2, name.Top + (name.Height - start.Height) / 2);
    // The left label goes under the name, 2 px lower on a small screen, with the name's left and
    // width.
    fixedLabel(left, name.Left, name.Top + name.Height + (view::SmallScreen(c.view) ? 2 : 0), name.Width, left.Height);
    // The count label shares the start label's column and the left label's line.
    f.LblMathNum.at(0).Move(start.Left, left.Top);
    for (int i = 1; i <= 4; ++i) {
        // Loading these rows is what makes ImgMatch.count() exceed 1, so the build runs once.
        ui::Control* row[] = {&f.ImgMatch.Load(i), &f.LblMathName.Load(i), &f.LblMathStart.Load(i),
                              &f.LblMathLeft.Load(i), &f.LblMathNum.Load(i)};
        for (ui::Control* ctl : row)
            ctl->ZOrder(0);
        // Each control sits one RowPitch below the same control of the row above and keeps row 0's
        // column.
        f.ImgMatch.at(i).Move(f.ImgMatch.at(0).Left, f.ImgMatch.at(i - 1).Top + RowPitch);
        fixedLabel(f.LblMathName.at(i), name.Left, f.LblMathName.at(i - 1).Top + RowPitch, name.Width, name.Height);
        f.LblMathStart.at(i).Move(start.Left, f.LblMathStart.at(i - 1).Top + RowPitch);
        fixedLabel(f.LblMathLeft.at(i), left.Left, f.LblMathLeft.at(i - 1).Top + RowPitch, left.Width,
                   left.Height);
        f.LblMathNum.at(i).Move(f.LblMathNum.at(0).Left, f.LblMathNum.at(i - 1).Top + RowPitch);
    }
}

void buildDetail(Client& c)
{
    auto& f = c.view.MainForm;
    fixedLabel(f.LblShowName, 377, 22, 196, 24);
    for (int i = 0; i <= 3; ++i) {
        if (i > 0) {
            f.LblShowTip.Load(i);
            f.LblShowInfo.Load(i);
        }
        auto& tip = f.LblShowTip.at(i);
        tip.setCaption(RunDetailTip(i));
        // Tip lines stack 18 px apart from top 53, at 53, 71, 89 and 107. Each value label starts
        // at its tip's right edge.
        tip.Move(f.LblShowName.Left, i == 0 ? 53 : f.LblShowTip.at(i - 1).Top + 18);
        f.LblShowInfo.at(i).Move(tip.Left + tip.Width, tip.Top);
    }
    for (int i = 0; i <= 3; ++i)
        for (ui::Label* l : {&f.LblShowTip.at(i), &f.LblShowInfo.at(i)}) {
            l->ForeColor = Tip;
            l->FontSize = 10;
            l->FontName = Song;
            // Font, colour and size are set only after placing; fitCaption then sizes each label
            // to its text.
            l->fitCaption();
        }
    const auto& last = f.LblShowTip.at(3);
    f.LblNote.FontName = Song;
    f.LblNote.FontSize = 10;
    f.LblNote.setAutoSize(false);
    // The note box sits 20 px under the last tip line, 3 px in from the name and as wide as it.
    // The prize tip comes 5 px under the note, and prize label 0 comes 9 px under it, or 11 px on
    // a small screen. putPrize stacks later prize labels below label 0.
    f.LblNote.Move(f.LblShowName.Left + 3, last.Top + last.Height + 20, f.LblShowName.Width, 78);
    f.LblPrizeTip.setCaption(QStringLiteral("比赛奖励："));
    f.LblPrizeTip.Move(f.LblShowName.Left, f.LblNote.Top + f.LblNote.Height + 5);
    auto& prize = f.LblPrizeInfo.at(0);
    prize.FontSize = 10;
    prize.FontName = Song;
    prize.ForeColor = Tip;
    prize.setCaption({});
    prize.Move(f.LblShowName.Left, f.LblNote.Top + f.LblNote.Height + 9 + (view::SmallScreen(c.view) ? 2 : 0));
    prize.setAutoSize(true);
    f.LblShowLeftTime.FontSize = 18;
    f.LblShowLeftTime.Move(352, 326, 265, 29);
    f.ImgSign.Move(496, 360);
    f.ImgShowSign.Move(464, 16);
    f.Pic_matchDetail.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("match-detail"));
}

void buildPagersAndRanking(Client& c)
{
    auto& f = c.view.MainForm;
    // Pager set 0 serves the list, laid across the bottom. Set 1 serves the ranking: its buttons
    // are stacked at left 310, with the page text right-aligned beside them.
    f.ImgUppage.at(0).Move(177, 372);
    f.LblshowPage.at(0).Move(228, 376);
    f.ImgDownpage.at(0).Move(280, 372);
    f.ImgUppage.at(1).Move(310, 256);
    f.LblshowPage.at(1).Move(280, 282, 50, 45);
    f.LblshowPage.at(1).Alignment = ui::AlignRight;
    f.ImgDownpage.at(1).Move(310, 310);
    f.ListSort.Move(23, 68, 300, 320);
    f.ListSort.ForeColor = 0xFFFFFF;
    f.ListSort.FontSize = 10;
    f.ListSort.BackColor = 0x000C1A;
    auto& info = f.LblSortInfo;
    for (int i : {0, 1}) {
        info.at(i).setAutoSize(true);
        info.at(i).ForeColor = Red;
        info.at(i).Move(486, i == 0 ? 80 : 130);
    }
    fixedLabel(info.at(2), 486, 185, 58, 20);
    info.at(2).ForeColor = Red;
    fixedLabel(info.at(4), 356, 244, 241, 96);
    info.at(4).Alignment = ui::AlignLeft;
    info.at(4).FontName = Song;
    info.at(4).FontSize = 10;
    info.at(4).ForeColor = 0x60C5FF;
    fixedLabel(info.at(3), 355, 365, 240, 45);
    f.Pic_sortDetail.AutoRedraw = true;
    f.Pic_sortDetail.Cls();
    f.Pic_sortDetail.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("sort-detail"));
    f.ImgRefresh.Move(560, 368);
}

void buildOverlay(Client& c)
{
    auto& f = c.view.MainForm;
    // The card covers its own row only: its result lines go to the detail
    // view, so the rows below it and the page buttons stay in reach.
    f.LMatchShow.Width = 324;
    f.LMatchShow.Height = FinishedCardHeight;
    f.LMatchShow.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("match-show"));
    // Loading labels 1..6 gives the card seven, which ShowFinishedDetail checks through label 6.
    for (int i = 1; i <= 6; ++i)
        f.LblInfoLMatch.Load(i);
    const ui::Label* sources[] = {&f.LblMathName.at(0), &f.LblMathStart.at(0), &f.LblMathLeft.at(0)};
    const auto& row = f.ImgMatch.at(0);
    for (int i = 0; i <= 2; ++i) {
        auto& l = f.LblInfoLMatch.at(i);
        const ui::Label& from = *sources[i];
        l.Alignment = int(from.Alignment);
        l.setAutoSize(from.autoSize());
        // Labels 0..2 copy row 0's name, start and left labels, shifted by row 0's picture origin
        // into card coordinates. A name at (25,60) with the row at (15,55) lands at (10,5).
        l.Move(from.Left - row.Left, from.Top - row.Top, from.Width, from.Height);
        l.FontSize = double(from.FontSize);
        l.ForeColor = qint32(from.ForeColor);
    }
    for (int i = 3; i <= 6; ++i) {
        auto& l = f.LblInfoLMatch.at(i);
        l.Move(96, 60 + 27 * (i - 3));
        l.ForeColor = Finished;
        l.FontSize = 14;
        l.FontName = Song;
        l.setAutoSize(true);
    }
}

void resetPanels(Client& c)
{
    auto& f = c.view.MainForm;
    // The strip buttons are placed again from the current scale on every reset.
    placeStrip(c);
    f.ImgOpenMatchBtn.Visible = false;
    f.ImgOpenMatchBtn.Enabled = false;
    f.LMatchShow.Visible = false;
    for (int i = 0; i <= 6; ++i) {
        f.LblInfoLMatch.at(i).setCaption({});
        f.LblInfoLMatch.at(i).Visible = false;
    }
    for (ui::Image* b : {&f.ImgUppage.at(1), &f.ImgDownpage.at(1)}) {
        b->Enabled = false;
        b->Visible = false;
    }
    f.LblshowPage.at(1).Visible = false;
    f.ImgSign.Visible = false;
    f.ImgShowSign.Visible = false;
    // Each pager and close button gets Tag "0" and its starting picture.
    const std::pair<ui::Image*, int> pagers[] = {{&f.ImgUppage.at(0), 1537}, {&f.ImgDownpage.at(0), 1540},
                                                 {&f.ImgUppage.at(1), 1529}, {&f.ImgDownpage.at(1), 1532},
                                                 {&f.ImgCloseList.at(0), 1514}, {&f.ImgCloseList.at(1), 1514}};
    for (auto [b, id] : pagers) {
        b->Tag = QStringLiteral("0");
        load(c, *b, id);
    }
    // The list pagers stay disabled, and both page texts show 1/1. The ranking pagers were hidden
    // above.
    f.ImgUppage.at(0).Enabled = false;
    f.ImgDownpage.at(0).Enabled = false;
    f.LblshowPage.at(0).setCaption(QStringLiteral("1/1"));
    f.LblshowPage.at(1).setCaption(QStringLiteral("1/1"));
    f.LblSortInfo.at(0).Tag.clear();
    f.ImgMatchListName.Visible = true;
}

void resetRowsAndDetail(Client& c)
{
    auto& f = c.view.MainForm;
    // All five rows, 0..4, lose their tag and captions and get picture 1522 with Tag "0".
    for (int i = 0; i <= 4; ++i) {
        f.LblMathName.at(i).Tag.clear();
        for (ui::Label* l : {&f.LblMathName.at(i), &f.LblMathStart.at(i), &f.LblMathLeft.at(i), &f.LblMathNum.at(i)})
            l->setCaption({});
        load(c, f.ImgMatch.at(i), 1522);
        f.ImgMatch.at(i).Tag = QStringLiteral("0");
    }
    f.LblShowName.setCaption({});
    for (int i = 0; i <= 3; ++i) {
        f.LblShowTip.at(i).Visible = false;
        f.LblShowInfo.at(i).setCaption({});
    }
    // Every prize label, including those putPrize added, is blanked and hidden.
    for (ui::Label& l : f.LblPrizeInfo) {
        l.setCaption({});
        l.Visible = false;
    }
    f.LblPrizeTip.Visible = false;
    f.LblNote.setCaption({});
    f.LblShowLeftTime.setCaption({});
    f.Pic_matchDetail.Tag.clear();
}

void resetRanking(Client& c)
{
    auto& f = c.view.MainForm;
    f.ListSort.Visible = false;
    f.ListSort.Clear();
    f.ListSort.Tag.clear();
    for (int i = 0; i <= 4; ++i)
        f.LblSortInfo.at(i).setCaption({});
    // The refresh button gets Tag "2" and picture 1554, and it is left disabled and hidden.
    f.ImgRefresh.Tag = QStringLiteral("2");
    load(c, f.ImgRefresh, 1554);
    f.ImgRefresh.Enabled = false;
    f.ImgRefresh.Visible = false;
    auto& ticker = f.moveWord1;
    // The ticker is placed in scaled units, and its font is 10 on a small screen, else 12.
    ticker.Move(view::ScaleX(c.view, 156), view::ScaleY(c.view, 97), view::ScaleX(c.view, 728),
                view::ScaleY(c.view, 25));
    ticker.setFontSize(view::SmallScreen(c.view) ? 10 : 12);
}

} // namespace

void InitMatchUI(Client& c)
{
    if (c.view.MainForm.ImgMatch.count() == 1) {
        buildStrip(c);
        buildRows(c);
        buildDetail(c);
        buildPagersAndRanking(c);
        buildOverlay(c);
    }
    // The resets run on every call, after any build.
    resetPanels(c);
    resetRowsAndDetail(c);
    resetRanking(c);
}

} // namespace torvelle::match

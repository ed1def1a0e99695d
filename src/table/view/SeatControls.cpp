// The seat side of the table: heads, badges, the button bar, the per-seat
// labels, ready and banker marks and the tip pictures.
#include "view/TableControls.h"

#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/DesignPictures.h"
#include "view/Scale.h"

namespace torvelle::view {
namespace {

// QString::toInt gives 0 for text that is not a number.
int picId(const QString& id) { return id.toInt(); }

// Every animation picture is stacked hidden at design (458, 370), and the animation timer and flag
// are turned off. Your own head is 85 × 90 at the bottom left. The two other heads are loaded at
// 70 × 62 in the top corners.
void layOutHeads(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    for (ui::Image& ani : f.Picture_ani) {
        PlaceScaled(v, ani, 458, 370);
        SizeScaled(v, ani, 111, 133);
        ani.ZOrder(0);
        ani.Visible = false;
    }
    f.Timer_ani.setEnabled(false);
    v.AniOn = False;
    c.dispatch.HandEndPending = True;
    PlaceScaled(v, f.Tou(0), 10, 668);
    SizeScaled(v, f.Tou(0), 85, 90);
    for (int i : {1, 2}) {
        f.Tou.Load(i);
        SizeScaled(v, f.Tou(i), 70, 62);
        f.Tou(i).Visible = true;
    }
    PlaceScaled(v, f.Tou(1), 7, 15);
    PlaceScaled(v, f.Tou(2), 693, 15);
    for (int i : {0, 1, 2})
        f.Tou(i).ZOrder(0);
    static constexpr double vip[3][2] = {{68, 730}, {50, 60}, {740, 60}};
    for (int i : {0, 1, 2}) {
        PlaceScaled(v, f.img_vip(i), vip[i][0], vip[i][1]);
        f.img_vip(i).Visible = false;
        f.img_vip(i).ZOrder(0);
        // Resetting the VIP tick and phase restarts each seat's badge animation from its first
        // frame.
        v.VipTick[std::size_t(i)] = v.VipPhase[std::size_t(i)] = 0;
    }
    c.dispatch.VipBadges = 0;
}

void layOutJadeButtons(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    PlaceScaled(v, f.ImgJadeTask, 3, 450);
    f.ImgJadeTask.Tag = QStringLiteral("0");
    f.ImgJadeTask.Visible = false;
    f.ImgJadeTask.ZOrder(0);
    // The task button starts hidden, and the exchange button starts shown. Both get tag "0".
    LoadResPic2(c.platform.pictures, 680, kPictureType, f.ImgJadeTask);
    PlaceScaled(v, f.ImgJadeExch, 3, 623);
    f.ImgJadeExch.Tag = QStringLiteral("0");
    f.ImgJadeExch.Visible = true;
    LoadResPic(c.platform.pictures, 1560, kPictureType, f.ImgJadeExch);
}

void layOutButtonBar(Table& c)
{
    ViewState& v = c.view;
    auto& bar = v.MainForm.AnNiu;
    for (int i = 1; i <= 8; ++i) {
        bar.Load(i);
        bar(i).Visible = true;
        bar(i).ZOrder(0);
    }
    for (int i = 0; i <= 8; ++i) {
        v.AnNiuOn[std::size_t(i)] = v.AnNiuHover[std::size_t(i)] = False;
        // Buttons 0 to 2 take entries 0, 2 and 4. Buttons 3 to 8 take 2 × i + 2, which gives 8 to
        // 18, so entries 6 and 7 are skipped. For example, button 3 takes entry 8.
        const int entry = i <= 2 ? 2 * i : 2 * i + 2;
        LoadResPic(c.platform.pictures, picId(v.Ids.AnNiuResId[std::size_t(entry)]), kPictureType, bar(i));
        SizeScaled(v, bar(i), i == 0 ? 50 : 60, 30);
    }
    v.AnNiuOn[2] = True;
    PlaceScaled(v, bar(0), 573, 730);
    PlaceScaled(v, bar(1), 648, 699);
    // Buttons 2 to 4 each step 70 to the right of the one before. Button 5 starts a second row
    // under button 1, 32 lower. Buttons 6 to 8 continue to the right from button 5. At scale 1
    // this gives lefts 648, 718, 788, 858 on the top row and 648, 718, 788, 858 on the second.
    for (int k = 2; k <= 8; ++k) {
        if (k == 5) {
            bar(5).Move(bar(1).Left, bar(1).Top + ScaleY(v, 32));
            continue;
        }
        bar(k).Move(bar(k - 1).Left + ScaleX(v, 70), bar(k - 1).Top);
    }
}

void layOutSeatLabels(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    // Seats 1 and 2 of the five label arrays must be loaded here before InitUserInfoPos places
    // them. Only the name, cash and level labels are shown.
    for (int i : {1, 2}) {
        for (auto* arr : {&f.Nid, &f.Cash, &f.Level, &f.lbl_score, &f.lbl_sort})
            arr->Load(i);
        for (auto* arr : {&f.Nid, &f.Cash, &f.Level}) {
            (*arr)(i).Visible = true;
            (*arr)(i).ZOrder(0);
        }
        if (SmallScreen(v))
            f.Cash(i).FontSize = f.Level(i).FontSize = 8;
    }
    if (SmallScreen(v))
        f.Level(0).FontSize = 8;
    for (ui::Label& l : f.lbl_matchinfo)
        l.setCaption(QString());
    c.dispatch.ShowWindReq = 0;
    c.dispatch.HandLive = 0;
    InitUserInfoPos(c);
}

void layOutMarks(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    f.OK.Load(1);
    f.OK.Load(2);
    // One ready mark for each seat: the bottom seat, the left seat and the right seat.
    static constexpr double ok[3][2] = {{460, 580}, {60, 280}, {900, 280}};
    for (int i : {0, 1, 2}) {
        PlaceScaled(v, f.OK(i), ok[i][0], ok[i][1]);
        f.OK(i).Visible = false;
    }
    const bool small = SmallScreen(v);
    // The banker mark uses design left 820 on a small screen and 880 otherwise. Its label sits
    // lower on a small screen, at 60 down instead of 44.
    PlaceScaled(v, f.img_zhuang, small ? 820 : 880, 104);
    f.img_zhuang.Stretch = true;
    f.img_zhuang.Visible = false;
    f.lbZhuang.Move(f.img_zhuang.Left + ScaleX(v, 16), f.img_zhuang.Top + ScaleY(v, small ? 60 : 44));
    f.lbZhuang.Visible = false;
    f.lbZhuang.ZOrder(0);
}

// A container's size in whole pixels, as its twips measure reports it.
int wholePixels(double twips) { return int(std::nearbyint(twips)) / 15; }

void layOutTips(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    f.img_tip.Width = 333;
    f.img_tip.Height = 201;
    // Centres the tip in Pic1 in unscaled pixels. In a 1024 × 768 Pic1 it goes at left (1024 −
    // 333) / 2 = 345 and top (768 − 201) / 2 = 283.
    f.img_tip.Left = int(std::nearbyint(wholePixels(f.Pic1.Width) - f.img_tip.Width)) / 2;
    f.img_tip.Top = int(std::nearbyint(wholePixels(f.Pic1.Height) - f.img_tip.Height)) / 2;
    f.img_tip.Visible = false;
    SizeScaled(v, f.PicAddScoreTip, 33, 105);
    // Apart from the scaled size of PicAddScoreTip, the add-score tip controls use fixed, unscaled
    // places.
    f.PicAddScoreTip.Move(16, 104);
    f.PicAddScoreTip.Visible = f.ImgAddScoreTip.Visible = f.LblAddScoreTip.Visible = false;
    f.Timer_ShowAddScore.setEnabled(false);
    f.LblAddScoreTip.Stretch = true;
    f.ImgAddScoreTip.Move(60, 118, 50, 77);
    f.LblAddScoreTip.Move(16, 128, 90, 70);
    c.dispatch.TableActive = 0;
    c.rewards.PropEndDue = 0;
    c.rewards.PropScoreState = 0;
}

void layOutBank(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    // On a small screen the bank is scaled from its current size, so each extra call would shrink
    // it again.
    if (SmallScreen(v)) {
        f.Bank.Width = ScaleX(v, f.Bank.Width);
        f.Bank.Height = ScaleY(v, f.Bank.Height);
    }
    PlaceScaled(v, f.Bank, 699, 658);
    f.Bank.Visible = true;
    f.Bank.ZOrder(0);
    for (ui::Image& an : f.Img_An)
        an.Visible = false;
    f.lbl_matchtime.setCaption(QString());
    f.lbl_matchtime.Visible = false;
    v.BuyMin = 200;
    v.BuyStep = 0;
}

} // namespace

void InitSeatControls(Table& c)
{
    // The small-screen pictures are put in place before any layout.
    if (SmallScreen(c.view))
        PutSmallScreenPictures(c.platform.pictures, c.view.MainForm);
    layOutHeads(c);
    layOutJadeButtons(c);
    layOutButtonBar(c);
    layOutSeatLabels(c);
    layOutMarks(c);
    layOutTips(c);
    layOutBank(c);
}

// Puts each seat's name, cash and level at its left, with the three tops of that seat. The score
// and rank labels share the cash and level tops, except that seat 2's pair sits at left 509. Other
// code can call this again to put the labels back.
void InitUserInfoPos(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    static constexpr double seatLeft[3] = {181, 165, 852};
    static constexpr double seatTop[3][3] = {{700, 724, 744}, {15, 40, 64}, {15, 40, 64}};
    for (int i : {0, 1, 2}) {
        PlaceScaled(v, f.Nid(i), seatLeft[i], seatTop[i][0]);
        PlaceScaled(v, f.Cash(i), seatLeft[i], seatTop[i][1]);
        PlaceScaled(v, f.Level(i), seatLeft[i], seatTop[i][2]);
    }
    PlaceScaled(v, f.Location, 760, 668);
    f.imgLocation.Stretch = true;
    PlaceScaled(v, f.imgLocation, 632, 654);
    SizeScaled(v, f.imgLocation, 394, 39);
    // The bar lies beneath the room name and the buttons drawn on it.
    f.imgLocation.ZOrder(1);
    const std::pair<ui::Image*, int> words[] = {{&f.imgword1, 660}, {&f.imgword2, 664}};
    for (auto [word, id] : words) {
        // Picture 660 goes at design left 640, and picture 664 goes at 668.
        PlaceScaled(v, *word, id == 660 ? 640 : 668, 660);
        SizeScaled(v, *word, 29, 27);
        word->Tag = QStringLiteral("0");
        LoadResPic(c.platform.pictures, id, kPictureType, *word);
    }
    static constexpr double scoreLeft[3] = {181, 165, 509};
    for (int i : {0, 1, 2}) {
        PlaceScaled(v, f.lbl_score(i), scoreLeft[i], seatTop[i][1]);
        PlaceScaled(v, f.lbl_sort(i), scoreLeft[i], seatTop[i][2]);
    }
    // The labels' width follows the scale as their places do: at full width
    // the right seat's would run past a small table's edge.
    constexpr double SeatLabelWidth = 161;
    for (auto* labels : {&f.Nid, &f.Cash, &f.Level, &f.lbl_score, &f.lbl_sort})
        for (ui::Label& l : *labels)
            l.Width = ScaleX(v, SeatLabelWidth);
}

} // namespace torvelle::view

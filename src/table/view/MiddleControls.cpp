// The middle of the table: tile pictures, claim buttons, dice holders, the
// countdown, the message lines, the chat box, the web panels, the bonus
// marks and the speech bubbles.
#include "view/TableControls.h"

#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"

namespace torvelle::view {
namespace {

// Places button 0 at design (358, 461), then loads buttons 1 to 5 and puts each to the right of
// the one before it. Each of buttons 1 to 5 gets entry 3 × i of OperationResId, which is the first
// of its triple: entries 3, 6, 9, 12 and 15. All six buttons start hidden and disabled.
void layOutClaimBar(Table& c)
{
    ViewState& v = c.view;
    auto& op = v.MainForm.Operation;
    PlaceScaled(v, op(0), 358, 461);
    for (int i = 1; i <= 5; ++i)
        op.Load(i);
    // Button 0 is sized before the loop because the loop steps each button right by op(0).Width.
    SizeScaled(v, op(0), 50, 71);
    op(0).Enabled = op(0).Visible = false;
    for (int i = 1; i <= 5; ++i) {
        ui::Image& b = op(i);
        LoadResPic(c.platform.pictures, v.Ids.OperationResId[std::size_t(3 * i)].toInt(), kPictureType, b);
        SizeScaled(v, b, 50, 71);
        // This reads the left of the previous button, so the row has to be complete before the
        // lefts are swapped below.
        b.Move(op(i - 1).Left + op(0).Width, op(0).Top);
        b.Enabled = b.Visible = false;
    }
    // Rotates the lefts of buttons 1 to 3. At scale 1 the lefts 408, 458 and 508 become 458, 508
    // and 408, so from left to right the row reads 0, 3, 1, 2, 4, 5.
    const double first = op(1).Left;
    op(1).Left = op(2).Left;
    op(2).Left = op(3).Left;
    op(3).Left = first;
}

// Loads tile pictures 1 to TileCount − 1, each raised to the front, then raises picture 0 last so
// it ends on top. Dice 1 to 15 each get SZResId[i], and die 0 gets entry 0. Tile faces are not
// loaded here.
void createTilesAndDice(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    for (int i = 1; i < TileCount; ++i) {
        f.MJ_Image.Load(i);
        f.MJ_Image(i).ZOrder(0);
    }
    f.MJ_Image(0).ZOrder(0);
    for (int i = 1; i <= 15; ++i) {
        f.SZ_Image.Load(i);
        LoadResPic(c.platform.pictures, v.Ids.SZResId[std::size_t(i)].toInt(), kPictureType, f.SZ_Image(i));
    }
    LoadResPic(c.platform.pictures, v.Ids.SZResId[0].toInt(), kPictureType, f.SZ_Image(0));
}

void layOutMessageLines(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    auto& msg = f.Sysmsg;
    // At scale 0.78125 the height is (26 × 0.78125 + 4) / 2 = 12.15625, and the top is 543.75 − 2
    // = 541.75. At full size the fixed values are used.
    if (SmallScreen(v)) {
        msg(0).Height = (26 * v.YScale + 4) / 2;
        msg(0).Top = ScaleY(v, 696) - 2;
    } else {
        msg(0).Height = 13;
        msg(0).Top = 696;
    }
    msg(1).Height = msg(0).Height;
    msg(1).Top = msg(0).Top + msg(0).Height;
    SizeScaled(v, f.Lbchat, 25, 33);
    PlaceScaled(v, f.Lbchat, 594, 694);
    PlaceScaled(v, f.imgBeishu, 365, 135);
    PlaceScaled(v, f.Imgwealth, 575, 135);
    msg(0).Width = ScaleX(v, 281);
    msg(0).Left = ScaleX(v, 312);
    msg(1).Width = msg(0).Width;
    msg(1).Left = msg(0).Left;
    msg(0).Visible = msg(1).Visible = true;
}

// The panels are moved after Bird and imgAd2 are placed because their positions are read from
// those two controls.
void layOutPanels(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    f.Chat.Visible = true;
    SizeScaled(v, f.Chat, 250, 33);
    PlaceScaled(v, f.Chat, 312, 732);
    SizeScaled(v, f.Bird, 82, 80);
    PlaceScaled(v, f.Bird, 936, 680);
    f.Bird.ZOrder(0);
    f.Bird.Visible = true;
    f.WebBrowser1.Visible = false;
    // WebBrowser1 sits 2 pixels inside Bird and starts hidden; it is revealed only when its page
    // completes.
    f.WebBrowser1.Move(f.Bird.Left + 2, f.Bird.Top + 2);
    SizeScaled(v, f.WebBrowser1, 82, 80);
    SizeScaled(v, f.imgAd2, 300, 75);
    PlaceScaled(v, f.imgAd2, 360, 8);
    f.imgAd2.ZOrder(0);
    f.WebBrowser2.Move(f.imgAd2.Left, f.imgAd2.Top);
    SizeScaled(v, f.WebBrowser2, 300, 75);
}

// Places the three lbfont lines at design tops 280, 312 and 344. On a small screen they sit 10
// pixels further left. Also clears the wealth multipliers and the prop line.
void layOutBonus(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    const bool small = SmallScreen(v);
    f.lblDifen.FontSize = 18;
    static constexpr double tops[3] = {280, 312, 344};
    for (int i : {0, 1, 2}) {
        f.lbfont(i).Visible = false;
        f.lbfont(i).Top = ScaleY(v, tops[i]);
        f.lbfont(i).Left = small ? ScaleX(v, 424) - 10 : ScaleX(v, 424);
    }
    c.dispatch.WealthMul.fill(0);
    c.dispatch.PropLine.clear();
    // Only on a small screen are the two dice moved, with die 1 placed flush against the right
    // edge of die 0. On a full screen they keep their form positions.
    if (small) {
        ui::Image& die0 = f.imgsezi(0);
        die0.Move(ScaleX(v, 488), ScaleY(v, 160));
        f.imgsezi(1).Move(die0.Left + die0.Width, die0.Top);
        f.lbwealth.FontSize = f.lblDifen.FontSize = 16;
    }
    for (int i : {0, 1}) {
        f.imgsezi(i).ZOrder(0);
        f.imgsezi(i).Visible = false;
    }
}

// All three elements of Speak and of tsSpeak are sized and hidden. Only elements 0 and 1 are
// placed, at the left and right seats; element 2 keeps its form position.
void layOutBubbles(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    for (int i : {0, 1, 2})
        for (auto* arr : {&f.Speak, &f.tsSpeak}) {
            SizeScaled(v, (*arr)(i), 135, 81);
            (*arr)(i).Visible = false;
        }
    for (auto* arr : {&f.Speak, &f.tsSpeak}) {
        PlaceScaled(v, (*arr)(0), 130, 300);
        PlaceScaled(v, (*arr)(1), 760, 300);
    }
}

} // namespace

// Time_Img is placed first because the seconds label is offset from it: 48 to the right and 5
// down, both scaled.
void InitTableControls(Table& c)
{
    ViewState& v = c.view;
    MainForm& f = v.MainForm;
    f.img_zhuang.Visible = f.lbZhuang.Visible = false;
    // The tournament buttons come up with their pictures in a tournament
    // room only: elsewhere they would be empty spots, past the edge of a
    // small table.
    f.ImgShowSort.Visible = f.ImgShowMatch.Visible = false;
    SizeScaled(v, f.Time_Img, 81, 38);
    PlaceScaled(v, f.Time_Img, 922, 242);
    SizeScaled(v, f.Number, 24, 24);
    f.Number.Move(f.Time_Img.Left + ScaleX(v, 48), f.Time_Img.Top + ScaleY(v, 5));
    if (SmallScreen(v))
        f.Number.FontSize = 12;
    layOutClaimBar(c);
    createTilesAndDice(c);
    layOutMessageLines(c);
    f.FontSize = 10;
    layOutPanels(c);
    layOutBonus(c);
    layOutBubbles(c);
}

} // namespace torvelle::view

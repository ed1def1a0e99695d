#include "props/TablePanels.h"

#include "props/ChipStake.h"
#include "props/OrderPanel.h"
#include "props/PrizeWinners.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"
#include "view/ScaledPictures.h"

namespace torvelle::rewards {

void HideJadeTask(Table& c)
{
    c.view.MainForm.Pic_Jadetask.Visible = false;
    c.rewards.JadeCount = 0;
}

namespace {

// The design fonts of the strip's digits and cigarette count, and of its
// stake box.
constexpr double StripFontSize = 12, StakeBoxFontSize = 9.75;

// The prize-list button keeps its picture's width (97 px) at both scales
// and ends 3 px inside the table's right edge.
constexpr double PrizeListButtonRoom = 97 + 3;

void loadPic(Table& c, ui::Image& img, int id)
{
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, img);
}

// A control of the stake strip at its place on the full-size strip, in
// twips.
struct StripPlace {
    ui::Control* control;
    double left, top, width, height;
};

// The strip shows at the table's scale: its place, its size, its picture,
// and its controls with their fonts, which a small table shrinks with it
// from their design places (the buttons' pictures stretched to them).
void scaleStakeStrip(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    const double sx = c.view.XScale, sy = c.view.YScale;
    view::PlaceScaled(c.view, f.Pic_prize, 104, 654);
    view::SizeScaled(c.view, f.Pic_prize, 528, 33);
    f.Pic_prize.Picture = view::ScaledDesignPicture(c.view, c.platform.pictures, QStringLiteral("stake-strip"));
    const StripPlace places[] = {
        {&f.Img_yan, 2400, 0, 420, 465},       {&f.Img_reduce_bt, 3420, 105, 285, 285},
        {&f.Txt_chip, 3800, 120, 375, 225},    {&f.Img_add_bt, 4260, 105, 285, 285},
        {&f.Img_chip_bt, 4680, 50, 705, 375},  {&f.Lb_mysmoke, 6000, 120, 1095, 255},
        {&f.Img_buy_bt, 7425, 45, 360, 390},
    };
    for (const StripPlace& p : places)
        p.control->Move(p.left * sx, p.top * sy, p.width * sx, p.height * sy);
    for (ui::Image* button : {&f.Img_yan, &f.Img_reduce_bt, &f.Img_add_bt, &f.Img_chip_bt, &f.Img_buy_bt})
        button->Stretch = view::SmallScreen(c.view);
    for (ui::Label& digit : f.Lb_prize) {
        digit.Move((350 + 150 * digit.index()) * sx, 100 * sy);
        digit.FontSize = StripFontSize * sy;
    }
    f.Lb_mysmoke.FontSize = StripFontSize * sy;
    f.Txt_chip.FontSize = StakeBoxFontSize * sy;
}

// The stake strip and its order panel: places, tags and normal pictures.
// The order panel keeps its design size and takes the table's scale for its
// place, so that a small table holds it.
void placeStakeStrip(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    view::PlaceScaled(c.view, f.Pic_buy, 338, 360);
    f.Pic_buy.Width = 351;
    f.Pic_buy.Height = 295;
    f.Pic_buy.Visible = false;
    scaleStakeStrip(c);
    f.Pic_prize.Visible = true;
    for (ui::Label& digit : f.Lb_prize)
        digit.Visible = false;
    for (int i = 1; i <= 2; ++i)
        if (f.img_chzhi.exists(i)) {
            f.img_chzhi(i).Tag = QStringLiteral("0");
            loadPic(c, f.img_chzhi(i), 777 + 3 * i);
        }
    const std::pair<ui::Image*, int> buttons[] = {
        {&f.Img_buy_close_bt, 979}, {&f.Img_add_bt, 691}, {&f.Img_reduce_bt, 693},
        {&f.Img_chip_bt, 1652}, {&f.Img_buy_bt, 1644}, {&f.Img_buy_buy_bt, 1656},
        {&f.Img_buy_add_bt, 1648}, {&f.Img_buy_reduce_bt, 1650},
    };
    for (auto [img, id] : buttons) {
        img->Tag = QStringLiteral("0");
        loadPic(c, *img, id);
    }
    f.Img_buy_close_bt.Move(320, 14);
}

// Empties a box and runs its rules, also when it was empty already.
void emptyBox(Table& c, ui::TextBox& box, void (*rules)(Table&))
{
    if (box.text().isEmpty())
        rules(c);
    else
        box.setText(QString());
}

// The help panel, placed with the window's scale, and the amount banner's
// steps put back.
void placeHelpAndResetBanner(Table& c)
{
    auto& r = c.rewards;
    r.AmountStepTime = {};
    r.AmountPopupOn = False;
    r.AmountStep = 0;
    r.AmountValue = 0;
    ui::PictureBox& help = c.view.MainForm.Pic_chipinfo;
    view::PlaceScaled(c.view, help, 250, 130);
    view::SizeScaled(c.view, help, 520, 484);
}

// The notice ticker and the amount banner with its golden digits.
void placeTickerAndBanner(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    const view::ViewState& v = c.view;
    view::PlaceScaled(v, f.moveWord1, 156, 97);
    view::SizeScaled(v, f.moveWord1, 728, 25);
    f.moveWord1.setFontSize(v.XScale >= 1.0 ? 12 : 10);
    f.APNG_prize.Width = 603;
    f.APNG_prize.Height = 115;
    view::PlaceScaled(v, f.APNG_prize, 200, 280);
    f.APNG_prize.LoadAnimation(802, 0, 0, 1, 3);
    f.APNG_prize.Pause();
    f.APNG_prize.Visible = false;
    f.APNG_prize.ZOrder(1);
    auto& digits = f.APNG_prizenum;
    ui::APNG& first = digits(0);
    first.LoadAnimation(801, 0, 0, 1, 10);
    first.Visible = false;
    first.Width = 38;
    first.Height = 53;
    first.Left = f.APNG_prize.Left + view::ScaleX(v, 140);
    first.Top = f.APNG_prize.Top + view::ScaleY(v, 35);
    first.ZOrder(0);
    if (!digits.exists(10))
        for (int i = 1; i <= 10; ++i) {
            ui::APNG& d = digits.exists(i) ? digits(i) : digits.Load(i);
            d.copyFrom(first);
            d.Left = f.APNG_prize.Left + view::ScaleX(v, 140 + 40 * i);
            d.ZOrder(0);
        }
    for (ui::APNG& d : digits) {
        d.Pause();
        d.Visible = false;
    }
}

} // namespace

// Resets the prize-chip controls of the table window: places, pictures and
// start values of the stake strip, the order and help panels, the prize
// roll and the amount banner.
void InitPrizeChipUI(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    placeStakeStrip(c);
    emptyBox(c, f.Txt_buy_num, Txt_buy_num_Change);
    f.Lb_buy_all.setCaption(QString());
    f.Lb_buy_my.setCaption(QString());
    f.Lb_mysmoke.setCaption(QString());
    emptyBox(c, f.Txt_chip, Txt_chip_Change);
    auto& r = c.rewards;
    r.PopupStart = {};
    r.PrizeLabelOn = False;
    r.PopupKind = 0;
    r.PopupStep = 0;
    r.PopupValue = 0;
    c.play.NoChipAsk = True;
    f.Img_chip_bt.Enabled = true;
    r.RoomChipMax = 0;
    placeTickerAndBanner(c);
    placeHelpAndResetBanner(c);
    f.Img_yan.Tag = QStringLiteral("0");
    loadPic(c, f.Img_yan, 579);
    f.Pic_chipinfo.Visible = false;
    InitPrizeList(c);
    f.bt_prizesort.Tag = QStringLiteral("0");
    loadPic(c, f.bt_prizesort, 581);
    f.bt_prizesort.Move(view::ScaleX(c.view, 1024) - PrizeListButtonRoom, view::ScaleY(c.view, 625));
    f.bt_prizesort.Visible = true;
    f.bt_prizesort.ZOrder(0);
}

} // namespace torvelle::rewards

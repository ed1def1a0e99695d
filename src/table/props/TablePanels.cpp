#include "props/TablePanels.h"

#include "props/ChipStake.h"
#include "props/OrderPanel.h"
#include "props/PrizeWinners.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"

namespace torvelle::rewards {

void HideJadeTask(Table& c)
{
    c.view.MainForm.Pic_Jadetask.Visible = false;
    c.rewards.JadeCount = 0;
}

namespace {

void loadPic(Table& c, ui::Image& img, int id)
{
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, img);
}

// The stake strip and its order panel: places, tags and normal pictures.
void placeStakeStrip(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    f.Pic_buy.Move(338, 360, 351, 295);
    f.Pic_buy.Visible = false;
    f.Pic_prize.Move(104, 654, 528, 33);
    f.Pic_prize.Visible = true;
    f.Img_chip_bt.Move(4680, 50, 705, 375);
    for (int i = f.Lb_prize.lbound(); i <= f.Lb_prize.ubound(); ++i) {
        if (!f.Lb_prize.exists(i))
            continue;
        f.Lb_prize(i).Move(350 + 150 * i, 100);
        f.Lb_prize(i).Visible = false;
    }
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
    f.Txt_chip.Height = 225;
    f.Txt_chip.Left = 3800;
    f.Pic_prize.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("stake-strip"));
    f.Pic_buy.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("order-panel"));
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
    help.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("chip-info"));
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
    view::PlaceScaled(c.view, f.bt_prizesort, 930, 625);
    f.bt_prizesort.Visible = true;
    f.bt_prizesort.ZOrder(0);
}

} // namespace torvelle::rewards

/*
 * Builds and drives the jade exchange window: a fixed catalogue of prizes shown a page at a time
 * in picture slots with two captions each, a page bar with left and right arrows, and exchange,
 * VIP and close buttons. MakeExchangeForm wires the handlers. The form's load handler lays out the
 * slots, copies the catalogue into PrizeList and shows page 1, and the paging clicks change
 * CurPage and redraw. Hover faces use Tag "0" for normal and "1" (or "2" for the bar's right end)
 * for lit, and moving over the form returns them to normal. The main window's exchange button
 * toggles the window.
 */
#include "rewards/ExchangeWindow.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "rewards/ShopLinks.h"
#include "rewards/WindowShow.h"
#include "view/ControlPictures.h"
#include "view/ScaledPictures.h"

namespace torvelle::rewards {

namespace {

// Window size in pixels; the form's own size is kept fifteen times larger.
constexpr int W = 520, H = 484;
constexpr int CaptionWidth = 116;
// The 150 by 45 page bar is centred and its bottom sits 80 above the window's bottom edge: left
// 185, top 359.
constexpr int BarLeft = (W - 150) / 2, BarTop = H - 45 - 80;
constexpr int ExchangeFace = 830, OpenVipFace = 521, CloseFace = 973, BarFace = 970;
constexpr int BarLeftLit = 972, BarRightLit = 971;
const QString Normal = QStringLiteral("0"), Lit = QStringLiteral("1");

// Each entry holds a name, one or two further caption lines and a picture id.
const ExchangePrize Catalogue[20] = {
    {{"手机话费-10元", "翡翠20000个"}, 1880},
    {{"手机话费-10元", "翡翠200个", "1张手机充值卡10元"}, 1881},
    {{"电压力锅", "翡翠578000个"}, 1882},
    {{"微波炉", "翡翠918000个"}, 1883},
    {{"平板电脑-16G", "翡翠7376000个"}, 1884},
    {{"42寸液晶电视", "翡翠6000000个"}, 1885},
    {{"智能手机", "翡翠2000000个"}, 1886},
    {{"游戏点卡10元", "翡翠20000个"}, 1887},
    {{"手机话费-20元", "翡翠40000个"}, 1888},
    {{"手机话费-30元", "翡翠60000个"}, 1889},
    {{"手机话费-50元", "翡翠100000个"}, 1890},
    {{"游戏点卡15元", "翡翠30000个"}, 1891},
    {{"风味鸭30元", "翡翠60000个"}, 1892},
    {{"风味鸭138元礼盒", "翡翠276000个"}, 1893},
    {{"风味鸭238元礼盒", "翡翠476000个"}, 1894},
    {{"不锈钢保温杯", "翡翠276000个"}, 1895},
    {{"1.5L电水壶", "翡翠178000个"}, 1896},
    {{"电话机", "翡翠94000个"}, 1897},
    {{"闪存盘", "翡翠118000个"}, 1898},
    {{"高速优盘", "翡翠138000个"}, 1899},
};

void show(Client& c, ui::Image& im, int id, const QString& tag)
{
    im.Tag = tag;
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, im);
}

void placeSlot(ExchangeForm& f, int s)
{
    const int i = s - 1;
    // Four slots per row, 116 apart, with rows 155 apart: slot 6 (i 5) is placed at 159, 232.
    const double left = 43 + 116 * (i % 4), top = 77 + 155 * (i / 4);
    // Slot 1 exists from the constructor; the other slots are loaded here.
    ui::Image& pic = s == 1 ? f.exchangelist(1) : f.exchangelist.Load(s);
    pic.Move(left, top, 85, 85);
    pic.Visible = true;
    // Both captions centre on the line 42 right of the picture's left edge.
    ui::Label& name = s == 1 ? f.title1(1) : f.title1.Load(s);
    name.Move(left + 42 - CaptionWidth / 2, top + 92);
    name.Visible = true;
    ui::Label& lines = s == 1 ? f.title2(1) : f.title2.Load(s);
    lines.Move(name.Left, name.Top + name.Height + 2);
    lines.Visible = true;
}

void layOut(Client& c, ExchangeForm& f)
{
    f.TopMost = true;
    for (int s = 1; s <= ExchangeForm::Slots; ++s)
        placeSlot(f, s);
    show(c, f.scroll, BarFace, Normal);
    f.scroll.ZOrder(1);
    show(c, f.exchange, ExchangeFace, Normal);
    show(c, f.ImgOpenvip, OpenVipFace, Normal);
    show(c, f.Imgclose, CloseFace, Normal);
}

void FillPrizeList(ExchangeForm& f)
{
    for (std::size_t i = 0; i < f.PrizeList.size(); ++i)
        f.PrizeList[i] = Catalogue[i];
    // The last index and page count follow from PrizeList's size: a last index of 19 over 8 slots
    // gives 19/8+1 = 3 pages. ShowPrizePage reads both, so this must run first.
    f.LastPrizeIndex = int32_t(f.PrizeList.size()) - 1;
    f.PageCount = int16_t(f.LastPrizeIndex / ExchangeForm::Slots + 1);
    f.CurPage = 1;
}

void InitExchangeForm(Client& c, ExchangeForm& f)
{
    layOut(c, f);
    FillPrizeList(f);
    ShowPrizePage(c, 1);
}

ExchangeForm& form(Client& c) { return *c.shop.exchangeFrm; }

// The page bar lights its left or right end, or neither.
void lightBar(Client& c, ExchangeForm& f, int face, const QString& tag)
{
    // The face is reloaded only when the tag changes, so repeated mouse moves load nothing.
    if (f.scroll.Tag != tag)
        show(c, f.scroll, face, tag);
}

void Form_MouseDown(ExchangeForm& f, double x, double y)
{
    f.PressX = x;
    f.PressY = y;
    f.Dragging = true;
}

void Form_MouseMove(Client& c, ExchangeForm& f, double x, double y)
{
    // Mouse deltas are in pixels while the form's position is in units fifteen times larger,
    // matching Width = W*15.
    if (f.Dragging)
        f.Move(f.Left + (x - f.PressX) * 15, f.Top + (y - f.PressY) * 15);
    if (f.ImgOpenvip.Tag == Lit)
        show(c, f.ImgOpenvip, OpenVipFace, Normal);
    lightBar(c, f, BarFace, Normal);
    if (f.Imgclose.Tag != Normal)
        show(c, f.Imgclose, CloseFace, Normal);
    if (f.exchange.Tag == Lit)
        show(c, f.exchange, ExchangeFace, Normal);
}

void wireHovers(Client& c, ExchangeForm& f)
{
    Client* cl = &c;
    ExchangeForm* fp = &f;
    // The handlers hold raw pointers, so the client and this form must outlive them.
    f.exchange.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->exchange.Tag == Normal) show(*cl, fp->exchange, 831, Lit);
    };
    f.ImgOpenvip.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->ImgOpenvip.Tag == Normal) show(*cl, fp->ImgOpenvip, 522, Lit);
    };
    f.Imgclose.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->Imgclose.Tag != Lit) show(*cl, fp->Imgclose, 974, Lit);
    };
    // pageDown lights the bar's left end with tag "1" and pageUp the right end with "2"; moving
    // over the bar or the page label returns it to normal.
    f.pageDown.onMouseMove = [cl, fp](int, int, double, double) { lightBar(*cl, *fp, BarLeftLit, Lit); };
    f.pageUp.onMouseMove = [cl, fp](int, int, double, double) {
        lightBar(*cl, *fp, BarRightLit, QStringLiteral("2"));
    };
    f.scroll.onMouseMove = [cl, fp](int, int, double, double) { lightBar(*cl, *fp, BarFace, Normal); };
    f.page.onMouseMove = f.scroll.onMouseMove;
}

void wireForm(Client& c, ExchangeForm& f)
{
    Client* cl = &c;
    ExchangeForm* fp = &f;
    f.onLoad = [cl, fp] { InitExchangeForm(*cl, *fp); };
    f.onMouseDown = [fp](int, int, double x, double y) { Form_MouseDown(*fp, x, y); };
    f.onMouseMove = [cl, fp](int, int, double x, double y) { Form_MouseMove(*cl, *fp, x, y); };
    f.onMouseUp = [fp](int, int, double, double) { fp->Dragging = false; };
    f.exchange.onClick = [cl] { OpenExchangePage(*cl); };
    f.ImgOpenvip.onClick = [cl] { OpenVipPage(*cl); };
    f.Imgclose.onClick = [fp] { fp->Hide(); };
    f.pageDown.onClick = [cl] { pageDown_Click(*cl); };
    f.pageUp.onClick = [cl] { pageUp_Click(*cl); };
    wireHovers(c, f);
}

} // namespace

ExchangeForm::ExchangeForm() : ui::Form(QStringLiteral("exchangeFrm"))
{
    ScaleMode = ui::ScalePixels;
    Width = W * 15;
    Height = H * 15;
    scroll.Move(BarLeft, BarTop, 150, 45);
    // Only slot 1 of each control array is made here, with the shared look; placeSlot loads the
    // rest.
    ui::Image& pic = exchangelist.create(1, *this);
    pic.Stretch = true;
    for (auto* labels : {&title1, &title2}) {
        ui::Label& l = labels->create(1, *this);
        l.Alignment = ui::AlignCenter;
        l.Width = CaptionWidth;
    }
    title1(1).FontSize = 10;
    title1(1).Height = 16;
    title1(1).ForeColor = ui::vbRgb(255, 255, 255);
    title2(1).FontSize = 9;
    title2(1).Height = 48;
    title2(1).WordWrap = true;
    title2(1).ForeColor = ui::vbRgb(0, 255, 0);
    // The arrows cover the bar's ends, 40 wide each, and the page label sits between them.
    pageDown.Move(BarLeft, BarTop, 40, 45);
    pageUp.Move(BarLeft + 110, BarTop, 40, 45);
    page.Move(BarLeft + 40 + 15, BarTop + 10, 60, 24);
    page.FontName = QStringLiteral("宋体");
    page.FontSize = 15;
    page.FontBold = true;
    page.ForeColor = ui::vbRgb(255, 255, 255);
    exchange.Move(W - 100 - 30, H - 30 - 40, 100, 30);
    ImgOpenvip.Move(40, H - 30 - 40, 101, 30);
    Imgclose.Move(492, 10, 21, 21);
}

void ShowPrizePage(Client& c, int p)
{
    ExchangeForm& f = form(c);
    // Every slot is cleared first, so slots past the last prize stay empty.
    for (int s = 1; s <= ExchangeForm::Slots; ++s) {
        f.title1(s).setCaption(QString());
        f.title2(s).setCaption(QString());
        f.exchangelist(s).setPicture({});
    }
    const int first = (p - 1) * ExchangeForm::Slots;
    // n is the number of prizes left from first, at most a full page: with a last index of 19 and
    // 8 slots, page 3 starts at 16 and shows 4.
    const int n = f.LastPrizeIndex - first < ExchangeForm::Slots ? f.LastPrizeIndex - first + 1 : ExchangeForm::Slots;
    for (int e = first; e < first + n; ++e) {
        const ExchangePrize& prize = f.PrizeList[std::size_t(e)];
        const int s = e - first + 1;
        view::LoadResPic(c.platform.pictures, prize.picture, view::kPictureType, f.exchangelist(s));
        // texts[0] is the name, and value(0) gives an empty name when there are no texts. Up to
        // two further texts go in the second caption, each ending in CRLF.
        f.title1(s).setCaption(prize.texts.value(0));
        QString lines;
        for (int k = 1; k <= 2 && k < prize.texts.size(); ++k)
            lines += prize.texts[k] + QStringLiteral("\r\n");
        f.title2(s).setCaption(lines);
    }
    // The caption shows CurPage, not p, so callers keep the two equal.
    f.page.setCaption(QStringLiteral("%1/%2").arg(f.CurPage).arg(f.PageCount));
}

void pageDown_Click(Client& c)
{
    ExchangeForm& f = form(c);
    // Paging stops at 1 and at PageCount.
    if (f.CurPage == 1)
        return;
    --f.CurPage;
    ShowPrizePage(c, f.CurPage);
}

void pageUp_Click(Client& c)
{
    ExchangeForm& f = form(c);
    if (f.CurPage >= f.PageCount)
        return;
    ++f.CurPage;
    ShowPrizePage(c, f.CurPage);
}

void ImgJadeExch_MouseUp(Client& c)
{
    ExchangeForm& f = form(c);
    // The button toggles: an open window hides, and a closed one opens with its design picture and
    // is shown over the table.
    if (f.Visible) {
        f.Hide();
        return;
    }
    view::OpenWithDesignPicture(c.view, c.platform.pictures, f.Picture, QStringLiteral("exchange"),
                                view::AtScale::Design);
    ShowOverTable(f, f.EverShown, c.view.MainForm);
}

void ImgJadeExch_MouseMove(Client& c)
{
    ui::Image& b = c.view.MainForm.ImgJadeExch;
    if (b.Tag != Lit)
        show(c, b, 1561, Lit);
}

void HideExchangeWindow(Client& c)
{
    // A window never opened is not loaded just to be hidden.
    if (ExchangeForm* f = c.shop.exchangeFrm.peek())
        f->Hide();
}

std::unique_ptr<ExchangeForm> MakeExchangeForm(Client& c)
{
    auto f = std::make_unique<ExchangeForm>();
    // The load handler wired here lays out and fills the form, and the click and hover handlers
    // are in place before the form is returned.
    wireForm(c, *f);
    return f;
}

void WireExchangeWindow(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.ImgJadeExch.onMouseUp = [cl](int, int, double, double) { ImgJadeExch_MouseUp(*cl); };
    c.view.MainForm.ImgJadeExch.onMouseMove = [cl](int, int, double, double) { ImgJadeExch_MouseMove(*cl); };
}

} // namespace torvelle::rewards

/*
 * The goods window shows the player's bag as pages of twelve tiles, with details of the selected
 * item. splitGoodsInfo turns the bag into stacks in BagShow; ShowGoodsPage clears the page, fills
 * the tiles from those stacks, stores the page number in the form's Tag and writes a "page/total"
 * caption that the arrows parse back to move. Each tile's Tag holds the catalogue index it shows,
 * and a click on a tile or its count reads that index to show the details. Every hover face
 * records its state in the control's Tag, "0" for normal and "1" for lit, so a face is only
 * reloaded when the state changes.
 */
#include "rewards/GoodsWindow.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "props/PropBridge.h"
#include "rewards/GoodsDownload.h"
#include "rewards/ShopLinks.h"
#include "view/ControlPictures.h"
#include "view/ScaledPictures.h"

namespace torvelle::rewards {

namespace {

// Pixel size of the window; Form_Load multiplies it by 15 when it sets the form's size.
constexpr int Width = 435, Height = 310;
// A 4 x 3 tile grid: tile k sits in column (k-1)%4 and row (k-1)/4, so tile 6 is at (94, 123).
constexpr int TileLeft[4] = {32, 94, 156, 217};
constexpr int TileTop[3] = {51, 123, 194};
constexpr int Placeholder = 786, ExchangeFace = 975, ExchangeLit = 976, CloseFace = 1550, CloseLit = 1551;
constexpr int PageFace = 1640, BankFace = 451;
// Bag counts larger than this are split into several stacks.
constexpr int32_t StackSize = 999999;
const QString Normal = QStringLiteral("0"), Lit = QStringLiteral("1");
// Light texts on the window's dark green, as its description is.
constexpr qint32 NameColour = ui::vbRgb(255, 255, 128), CountColour = ui::vbRgb(255, 255, 255);

GoodsForm& form(Client& c) { return *c.shop.FrmGoods; }

void show(Client& c, ui::Image& im, int id, const QString& tag)
{
    // The Tag is set before the picture loads; the hover handlers compare it to tell which face is
    // showing.
    im.Tag = tag;
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, im);
}

void placeTiles(GoodsForm& f)
{
    // Element 0 is the detail picture and name beside the grid, not a tile.
    f.iPic1(0).Move(334, 63);
    f.LblNum(0).Move(293, 42, 130, 24);
    for (int k = 1; k <= GoodsForm::Tiles; ++k) {
        ui::Image& tile = f.iPic1.Load(k);
        tile.Move(TileLeft[(k - 1) % 4], TileTop[(k - 1) / 4]);
        ui::Label& count = f.LblNum.Load(k);
        // The count label sits 48 pixels below the top of its tile, just under the 48-pixel
        // picture.
        count.Move(tile.Left, tile.Top + 48, 49, 14);
        count.FontBold = false;
        count.ForeColor = CountColour;
    }
    for (int k = 0; k <= GoodsForm::Tiles; ++k) {
        f.iPic1(k).Visible = false;
        f.LblNum(k).setCaption(QString());
        f.iPic1(k).ZOrder(0);
        f.LblNum(k).ZOrder(0);
    }
}

void Form_Load(Client& c, GoodsForm& f)
{
    f.Width = Width * 15;
    f.Height = Height * 15;
    f.ImgSelected.setPicture(view::DesignPicture(c.platform.pictures, QStringLiteral("goods-frame")));
    f.ImgSelected.Visible = false;
    f.ImgSelected.Tag.clear();
    f.RTBGoodsDes.setText(QString());
    f.LblExchange.Visible = false;
    placeTiles(f);
    for (int i = 0; i < 2; ++i) {
        show(c, f.ImgPage(i), PageFace + 2 * i, Normal);
        f.ImgPage(i).Visible = false;
    }
    f.LblshowPage.setCaption(QString());
    f.LblshowPage.Visible = false;
    show(c, f.Imgclose, CloseFace, Normal);
    f.Visible = false;
    // Page 1 is what the first ShowCurrentGoodsPage shows.
    f.Tag = QStringLiteral("1");
    // Enabling the timer at load starts the goods-picture downloads.
    f.Timer1.setEnabled(true);
    show(c, f.LblExchange, ExchangeFace, Normal);
    f.RTBGoodsDes.Transparent = true;
}

void clearPage(GoodsForm& f)
{
    for (int k = 0; k <= GoodsForm::Tiles; ++k) {
        ui::Image& tile = f.iPic1(k);
        tile.setPicture({});
        tile.ToolTipText.clear();
        tile.Tag.clear();
        tile.Visible = false;
        f.LblNum(k).setCaption(QString());
    }
    f.LblshowPage.setCaption(QString());
    f.ImgPage(0).Visible = false;
    f.ImgPage(1).Visible = false;
    f.ImgSelected.Visible = false;
    f.LblExchange.Visible = false;
    f.RTBGoodsDes.setText(QString());
    // Clearing this Tag makes the next selection redraw the details even for the same entry,
    // because iPic1_Click compares against it.
    f.LblNum(0).Tag.clear();
}

void fillTile(Client& c, GoodsForm& f, int j, const BagItem& stack)
{
    // at() throws when the stack points past the catalogue.
    const GoodsItem& item = c.rewards.Goods.AllGoods.at(std::size_t(stack.GoodsIndex));
    ui::Image& tile = f.iPic1(j);
    if (item.PicLoaded)
        tile.setPicture(item.Pic);
    else
        view::LoadResPic(c.platform.pictures, Placeholder, view::kPictureType, tile);
    f.LblNum(j).setCaption(QString::number(stack.Count));
    tile.ToolTipText = item.na;
    // The click handler reads this Tag to find the entry to show.
    tile.Tag = QString::number(stack.GoodsIndex);
}

// The details of catalogue entry g: its name, description, exchange button
// and picture.
void showDetails(Client& c, GoodsForm& f, int g)
{
    const GoodsItem& item = c.rewards.Goods.AllGoods.at(std::size_t(g));
    f.LblNum(0).Tag = QString::number(g);
    f.LblNum(0).setCaption(item.na);
    ui::RichTextBox& des = f.RTBGoodsDes;
    des.setText(item.des);
    // The whole text is selected and coloured, then the selection collapses to the start and a
    // second colour is set there.
    des.setSelStart(0);
    des.setSelLength(int(item.des.size()));
    des.setSelColor(0xFFFFFE);
    des.setSelLength(0);
    des.setSelStart(0);
    des.setSelColor(0x4080);
    // Only an entry with a nonzero exchange value shows the exchange button, reset to its normal
    // face.
    if (item.exchange != 0) {
        f.LblExchange.Visible = true;
        show(c, f.LblExchange, ExchangeFace, Normal);
    } else {
        f.LblExchange.Visible = false;
    }
    f.iPic1(0).setPicture(item.PicLoaded ? item.Pic : ui::Picture{});
    f.iPic1(0).Visible = true;
}

void iPic1_Click(Client& c, int index)
{
    GoodsForm& f = form(c);
    // Element 0 and empty tiles do nothing; clicks on count labels arrive here with the same
    // index.
    if (index <= 0 || index > GoodsForm::Tiles || f.iPic1(index).Tag.isEmpty())
        return;
    ui::Image& tile = f.iPic1(index);
    const int g = tile.Tag.toInt();
    const int count = int(c.rewards.Goods.AllGoods.size());
    // Index 0 is not a catalogue entry, so only 1 to count-1 are accepted.
    if (g <= 0 || g >= count)
        return;
    // The details are redrawn only when another entry is picked.
    if (f.LblNum(0).Tag != QString::number(g))
        showDetails(c, f, g);
    // The frame is drawn 5 pixels above and left of the tile so that it surrounds the tile and its
    // count.
    f.ImgSelected.Move(tile.Left - 5, tile.Top - 5);
    f.ImgSelected.Visible = true;
}

// The page count of m stacks.
int pagesOf(int m) { return m / GoodsForm::Tiles + (m % GoodsForm::Tiles != 0 ? 1 : 0); }

// Moving over the bare form turns every lit face back to normal, reloading only the faces whose
// Tag is not already normal.
void Form_MouseMove(Client& c, GoodsForm& f)
{
    if (f.Imgclose.Tag != Normal)
        show(c, f.Imgclose, CloseFace, Normal);
    for (int i = 0; i < 2; ++i)
        if (f.ImgPage(i).Tag != Normal)
            show(c, f.ImgPage(i), PageFace + 2 * i, Normal);
    if (f.LblExchange.Visible && f.LblExchange.Tag == Lit)
        show(c, f.LblExchange, ExchangeFace, Normal);
}

void wireHovers(Client& c, GoodsForm& f)
{
    Client* cl = &c;
    GoodsForm* fp = &f;
    f.onMouseMove = [cl, fp](int, int, double, double) { Form_MouseMove(*cl, *fp); };
    f.Imgclose.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->Imgclose.Tag != Lit) show(*cl, fp->Imgclose, CloseLit, Lit);
    };
    f.ImgPage.onMouseMove = [cl, fp](int i, int, int, double, double) {
        // Each arrow i has two faces: PageFace + 2i for normal and the next id for lit.
        if (fp->ImgPage(i).Tag != Lit) show(*cl, fp->ImgPage(i), PageFace + 1 + 2 * i, Lit);
    };
    f.LblExchange.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->LblExchange.Tag == Normal) show(*cl, fp->LblExchange, ExchangeLit, Lit);
    };
}

void wireForm(Client& c, GoodsForm& f)
{
    Client* cl = &c;
    GoodsForm* fp = &f;
    f.onLoad = [cl, fp] { Form_Load(*cl, *fp); };
    // Unloading the window cancels any running picture transfer.
    f.onUnload = [cl](int&) { CancelGoodsDownload(*cl); };
    f.Timer1.onTimer = [cl] { Timer1_Timer(*cl); };
    f.onMouseDown = [fp](int button, int, double, double) {
        // A left press anywhere on the surface lets the system drag the window.
        if (button == ui::LeftButton) fp->StartSystemMove();
    };
    f.iPic1.onClick = [cl](int i) { iPic1_Click(*cl, i); };
    f.LblNum.onClick = [cl](int i) { iPic1_Click(*cl, i); };
    f.ImgPage.onClick = [cl](int i) { ImgPage_Click(*cl, i); };
    // Closing only hides the window; it stays loaded and its timer keeps running.
    f.Imgclose.onClick = [fp] { fp->Hide(); };
    f.LblExchange.onClick = [cl] { OpenExchangePage(*cl); };
    wireHovers(c, f);
}

} // namespace

GoodsForm::GoodsForm(TimerHost& timers) : ui::Form(QStringLiteral("FrmGoods")), Timer1(timers, QStringLiteral("Timer1"))
{
    ScaleMode = ui::ScalePixels;
    Timer1.setInterval(50);
    // Only element 0 of each array is created here; placeTiles loads tiles 1 to 12 at form load.
    ui::Image& pic = iPic1.create(0, *this);
    pic.Width = 48;
    pic.Height = 48;
    pic.Stretch = true;
    ui::Label& name = LblNum.create(0, *this);
    name.FontName = QStringLiteral("MS Sans Serif");
    name.FontSize = 8.25;
    name.FontBold = true;
    name.ForeColor = NameColour;
    RTBGoodsDes.Move(296, 112, 121, 133);
    RTBGoodsDes.FontName = QStringLiteral("宋体");
    RTBGoodsDes.FontSize = 9;
    ImgSelected.Move(0, 0, 58, 71);
    ImgPage.create(0, *this).Move(72, 274);
    ImgPage.create(1, *this).Move(176, 274);
    LblshowPage.Move(135, 274, 41, 16);
    LblshowPage.FontName = QStringLiteral("MS Sans Serif");
    LblshowPage.FontSize = 9.75;
    LblshowPage.Alignment = ui::AlignCenter;
    LblshowPage.ForeColor = CountColour;
    LblExchange.Move(368, 244);
    Imgclose.Move(410, 9);
}

std::unique_ptr<GoodsForm> MakeGoodsForm(Client& c)
{
    auto f = std::make_unique<GoodsForm>(c.platform.timers);
    wireForm(c, *f);
    return f;
}

void LoadGoodsWindow(Client& c) { c.shop.FrmGoods.get(); }

void splitGoodsInfo(Client& c)
{
    auto& shown = c.rewards.BagShow;
    // Element 0 is a blank stack, so shown stacks start at index 1, like the bag entries.
    shown.assign(1, BagItem{});
    for (std::size_t i = 1; i < c.rewards.MyBag.size(); ++i) {
        const BagItem& e = c.rewards.MyBag[i];
        if (e.GoodsIndex <= 0 || e.Count <= 0)
            continue;
        // 2,500,000 items give full = 2 and rest = 500,002: two stacks of 999999 and one of
        // 500,002.
        const int32_t full = e.Count / StackSize, rest = e.Count % StackSize;
        for (int32_t k = 0; k < full; ++k)
            shown.push_back({e.ItemId, StackSize, e.GoodsIndex});
        if (rest != 0)
            shown.push_back({e.ItemId, rest, e.GoodsIndex});
    }
}

void ShowGoodsPage(Client& c, int16_t& page)
{
    GoodsForm& f = form(c);
    const auto& shown = c.rewards.BagShow;
    // m is the number of real stacks, leaving out the blank at index 0.
    const int m = int(shown.size()) - 1;
    clearPage(f);
    if (page < 1)
        page = 1;
    // The first stack on the page: page 2 starts at 2 * 12 - 11 = 13.
    int first = page * GoodsForm::Tiles - 11;
    while (m < first) {
        // With no stacks at all, the page is left cleared, with no arrows or caption and the Tag
        // unchanged.
        if (page <= 1)
            return;
        --page;
        first = page * GoodsForm::Tiles - 11;
    }
    f.Tag = QString::number(page);
    for (int j = 1; j <= GoodsForm::Tiles; ++j) {
        const int x = first + j - 1;
        // Tile j shows stack first + j - 1, and filling stops after the last stack: with 14
        // stacks, page 2 fills tiles 1 and 2 with stacks 13 and 14.
        fillTile(c, f, j, shown[std::size_t(x)]);
        if (x >= m)
            break;
    }
    f.LblshowPage.setCaption(QStringLiteral("%1/%2").arg(page).arg(pagesOf(m)));
    f.ImgPage(0).Visible = true;
    f.ImgPage(1).Visible = true;
    f.LblshowPage.Visible = true;
    // Only tiles that got a count caption, so tiles with a stack, are made visible.
    for (int k = 1; k <= GoodsForm::Tiles; ++k)
        if (!f.LblNum(k).caption().isEmpty()) {
            f.LblNum(k).Visible = true;
            f.iPic1(k).Visible = true;
        }
    // Selecting tile 1 shows the details of the page's first stack.
    selectOneGoods(c, 1);
}

void ShowCurrentGoodsPage(Client& c)
{
    // A Tag that is not a number reads as 0, which ShowGoodsPage raises to page 1.
    auto page = static_cast<int16_t>(std::clamp(form(c).Tag.toInt(), -32768, 32767));
    ShowGoodsPage(c, page);
}

void selectOneGoods(Client& c, int index) { iPic1_Click(c, index); }

void ImgPage_Click(Client& c, int index)
{
    const QStringList parts = form(c).LblshowPage.caption().split(QLatin1Char('/'));
    // An empty caption, left when there are no stacks, means the arrows do nothing.
    if (parts.size() != 2)
        return;
    const int cur = parts[0].toInt(), total = parts[1].toInt();
    int16_t page = 0;
    // Arrow 0 goes back unless the page is 1; arrow 1 goes forward until the last page.
    if (index == 0 && cur != 1)
        page = int16_t(cur - 1);
    else if (index == 1 && cur < total)
        page = int16_t(cur + 1);
    else
        return;
    ShowGoodsPage(c, page);
}

void Bank_Click(Client& c)
{
    GoodsForm& f = form(c);
    if (f.Visible) {
        f.Hide();
    } else {
        // The page is redrawn before the window shows, so picture downloads and bag changes
        // appear.
        ShowCurrentGoodsPage(c);
        view::OpenWithDesignPicture(c.view, c.platform.pictures, f.Picture, QStringLiteral("goods"),
                                    view::AtScale::Design);
        f.Show(0, &c.view.MainForm);
        f.Visible = true;
        f.ZOrder(0);
    }
    // The running prop is told setbankstate(0) whether the window opened or closed.
    CallRunningProp(c, "setbankstate", [](PropPlugin& p) { p.setbankstate(0); });
}

void Bank_MouseMove(Client& c)
{
    // Only the first move while BankHover is false loads the lit face.
    if (c.view.BankHover)
        return;
    dispatch::LoadPic(c, c.view.MainForm.Bank, BankFace);
    c.view.BankHover = True;
}

void WireGoodsWindow(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.Bank.onClick = [cl] { Bank_Click(*cl); };
    c.view.MainForm.Bank.onMouseMove = [cl](int, int, double, double) { Bank_MouseMove(*cl); };
}

} // namespace torvelle::rewards

/*
 * Drives the cigarette order panel on the main form. The quantity box is the only store of the
 * quantity, and each handler reads it back through LeadingNumber. Each handler then bounds it with
 * boundQuantity against BuyLimit, writes it back and refreshes the captions with ShowOrderTotals.
 * The price is the catalogue price of ItemCigarette, and the gold available is player 0's gold
 * minus BuyMin. When HandEnded is false, PlaceOrder sends the order at once; when it is true,
 * PlaceOrder adds the quantity to BuyCount and sets BuyPending.
 */
#include "props/OrderPanel.h"

#include "props/ItemMessages.h"
#include "table/Table.h"
#include "view/Scale.h"
#include "view/ScaledPictures.h"
#include "wire/ClientMessages.h"
#include "wire/NumberText.h"

#include <algorithm>
#include <cmath>

namespace torvelle::rewards {

namespace {

constexpr int32_t MostPerOrder = 1000;
constexpr double PanelLeft = 338, PanelTop = 360;
constexpr double QuantityStep = 100;

ui::TextBox& quantityBox(Table& c) { return c.view.MainForm.Txt_buy_num; }
// Truncated toward zero: "12.7x" gives 12.
double quantity(Table& c) { return std::trunc(LeadingNumber(quantityBox(c).text())); }
void setQuantity(Table& c, double q) { quantityBox(c).setText(DecimalText(q)); }
double gold(const Table& c) { return c.dispatch.Users[0].Gold; }
double available(const Table& c) { return gold(c) - c.view.BuyMin; }
int32_t price(const Table& c) { return GetGoodsPrice(c.rewards.Goods, ItemCigarette); }

// The quantity within the order's limit; during a game the held order
// counts too.
void boundQuantity(Table& c, double q, int32_t limit)
{
    const int32_t held = c.rewards.BuyCount;
    if (c.dispatch.HandEnded) {
        // Both tests use the q passed in, not the box after the first write. With 5 held and a
        // limit of 10, q=8 sets 5; with 12 held, it sets 0.
        if (q + held <= 0)
            setQuantity(c, 1);
        if (q + held > limit)
            setQuantity(c, limit - held < 1 ? 0 : limit - held);
        return;
    }
    // Results go only to the box, so callers read the quantity back from it.
    if (q <= 0)
        setQuantity(c, 1);
    if (q > limit)
        setQuantity(c, limit);
}

} // namespace

int32_t BuyLimit(const Table& c)
{
    const double a = available(c);
    const int32_t p = price(c);
    double limit = 1;
    // With 950 available at price 100, 9.5 rounds to 10, while 8.5 gives 8. Without a price, or
    // with no more than one price available, the limit stays 1.
    if (p > 0 && a > p)
        limit = std::nearbyint(a / p);
    return static_cast<int32_t>(std::clamp(limit, 1.0, double(MostPerOrder)));
}

void ShowOrderTotals(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    const double q = LeadingNumber(quantityBox(c).text());
    f.Lb_buy_all.setCaption(QStringLiteral("合计：") + DecimalText(q * price(c)));
    // Below BuyMin, the full gold is shown rather than a negative amount.
    const double left = gold(c) >= c.view.BuyMin ? available(c) : gold(c);
    f.Lb_buy_my.setCaption(QStringLiteral("可用金额：") + DecimalText(left) + QStringLiteral("金"));
}

void ShowOrderPanel(Table& c)
{
    ui::PictureBox& panel = c.view.MainForm.Pic_buy;
    view::PlaceScaled(c.view, panel, PanelLeft, PanelTop);   // inside a small table too
    view::OpenWithDesignPicture(c.view, c.platform.pictures, panel.Picture, QStringLiteral("order-panel"),
                                view::AtScale::Design);
    panel.Visible = true;
    panel.ZOrder(0);
}

void ResetOrderPanel(Table& c)
{
    quantityBox(c).setText(QStringLiteral("1"));
    ShowOrderTotals(c);
}

void Txt_buy_num_Change(Table& c)
{
    ui::TextBox& box = quantityBox(c);
    // Text that is not numeric is replaced by its leading number, then truncated on the next line.
    if (!IsNumericText(box.text()))
        box.setText(DecimalText(LeadingNumber(box.text())));
    box.setText(DecimalText(quantity(c)));
    boundQuantity(c, quantity(c), BuyLimit(c));
    ShowOrderTotals(c);
}

void Txt_buy_num_KeyPress(int& keyAscii)
{
    constexpr int Backspace = 8;
    // Setting 0 swallows any key other than a digit or Backspace.
    if (keyAscii != Backspace && (keyAscii < '0' || keyAscii > '9'))
        keyAscii = 0;
}

void Img_buy_bt_Click(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    if (f.Pic_buy.Visible) {
        f.Pic_buy.Visible = false;
        return;
    }
    // Without a catalogue price, the panel does not open.
    if (price(c) == 0)
        return;
    ShowOrderPanel(c);
    f.Lb_buy_all.setCaption(QString());
    quantityBox(c).setText(QStringLiteral("1"));
    ShowOrderTotals(c);
}

void Img_buy_close_bt_Click(Table& c)
{
    c.view.MainForm.Pic_buy.Visible = false;
}

void Img_buy_add_bt_Click(Table& c)
{
    const double raised = quantity(c) + QuantityStep;
    // Rounds up to the next hundred: 1 gives 100, and 250 gives 300.
    const double n = std::trunc(raised) - std::fmod(std::trunc(raised), QuantityStep);
    setQuantity(c, n);
    boundQuantity(c, n, BuyLimit(c));
    ShowOrderTotals(c);
}

void Img_buy_reduce_bt_Click(Table& c)
{
    const double q = LeadingNumber(quantityBox(c).text());
    // Below 100 nothing changes; 150 gives 50, and 100 gives 1.
    if (q >= QuantityStep)
        setQuantity(c, q - QuantityStep <= 0 ? 1 : q - QuantityStep);
    ShowOrderTotals(c);
}

QString PlaceOrder(Table& c)
{
    auto& r = c.rewards;
    // Refused when not even one cigarette fits the gold available.
    if (available(c) < price(c))
        return QStringLiteral("您的可用金额不足！");
    const int32_t limit = BuyLimit(c);
    if (!c.dispatch.HandEnded) {
        boundQuantity(c, quantity(c), limit);
        const double q = quantity(c);
        // The caption is updated only after the frame was queued, and only while some gold
        // remains.
        if (q > 0 && q <= limit && SendItemOrder(c, wire::ItemOrderBuy, ItemCigarette, static_cast<int32_t>(q))) {
            const double left = available(c) - price(c) * q;
            if (left > 0)
                c.view.MainForm.Lb_buy_my.setCaption(QStringLiteral("可用金额：") + DecimalText(left) + QStringLiteral("金"));
        }
        return {};
    }
    if (quantity(c) + r.BuyCount <= 0)
        setQuantity(c, 1);
    // Uses >= where boundQuantity uses >: with 4 held, a limit of 10 and 8 in the box, the box
    // becomes 6 and BuyCount becomes 10.
    if (quantity(c) + r.BuyCount >= limit)
        setQuantity(c, limit - r.BuyCount < 1 ? 0 : limit - r.BuyCount);
    r.BuyCount = static_cast<int16_t>(quantity(c) + r.BuyCount);
    // The message is given only when the held total is within both the limit and 1000.
    if (quantity(c) > 0 && r.BuyCount > 0 && r.BuyCount <= limit && r.BuyCount <= MostPerOrder) {
        r.BuyPending = True;
        return QStringLiteral("您提交购买%1根香烟的订单，游戏结束时交易生效！").arg(r.BuyCount);
    }
    return {};
}

} // namespace torvelle::rewards

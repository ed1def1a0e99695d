/*
 * The purchase button places the order through PlaceOrder and posts any text it returns to the
 * system messages; an empty text posts nothing.
 */
#include "rewards/OrderPurchase.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "props/OrderPanel.h"

namespace torvelle::rewards {

void Img_buy_buy_bt_Click(Client& c)
{
    QString message = PlaceOrder(c);
    if (!message.isEmpty())
        chat::AddSysMsg(c, message);
}

void WireOrderPurchase(Client& c)
{
    c.view.MainForm.Img_buy_buy_bt.onClick = [&c] { Img_buy_buy_bt_Click(c); };
}

} // namespace torvelle::rewards

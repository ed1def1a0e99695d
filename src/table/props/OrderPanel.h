#pragma once
// The cigarette order panel: the quantity box and its rules, the totals,
// opening and closing, plus and minus, and the purchase. An order placed
// while no game is under way goes out at once; one placed during a game is
// held (BuyCount, BuyPending) and sent when the hand is settled.
#include <QString>
#include <cstdint>

namespace torvelle {
struct Table;

namespace rewards {

// The most cigarettes one order may hold: the gold above BuyMin divided by
// the price, halves to even, within 1..1000; 1 without a price.
int32_t BuyLimit(const Table& c);
// "合计：" and "可用金额：" of the panel.
void ShowOrderTotals(Table& c);
// Places the panel at its spot on the table and shows it.
void ShowOrderPanel(Table& c);
// Quantity 1 and fresh totals.
void ResetOrderPanel(Table& c);

// The quantity box's rules, run on every change of its text; its key
// filter lets only digits and Backspace through.
void Txt_buy_num_Change(Table& c);
void Txt_buy_num_KeyPress(int& keyAscii);
void Img_buy_bt_Click(Table& c);
void Img_buy_close_bt_Click(Table& c);
void Img_buy_add_bt_Click(Table& c);
void Img_buy_reduce_bt_Click(Table& c);
// The purchase: sends the order or holds it; the system message it gives
// ("" for none).
QString PlaceOrder(Table& c);

} // namespace rewards
} // namespace torvelle

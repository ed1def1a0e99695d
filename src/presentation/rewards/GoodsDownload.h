#pragma once
// The goods pictures missing at start-up, fetched one at a time by the goods
// window's 50 ms timer into the hall's picture folder and shown as they
// arrive. A reply is stored only when it is a whole 2xx reply whose body is
// a picture; every other outcome gives the job up. The queue runs once.
namespace torvelle {
struct Client;
namespace rewards {

// Makes the next waiting job (with a file name) current; false, with the
// queue emptied, when none is left.
bool NextGoodsPic(Client& c);
// One tick: shows an arrived picture, then starts the next transfer.
void Timer1_Timer(Client& c);
// Cancels a running transfer (the window unloads).
void CancelGoodsDownload(Client& c);

} // namespace rewards
} // namespace torvelle

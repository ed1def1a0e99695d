#pragma once
// The prize winners panel: its button opens it (asking the server for news
// when there may be some) and closes it; the winners the server sends are
// filed and drawn on it in rows of six centred columns.
#include "props/PrizeWinners.h"
#include "wire/ServerMessages.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Client;
namespace ui {
class PictureBox;
}

namespace rewards {

void bt_prizesort_Click(Client& c);
void bt_prizesort_MouseMove(Client& c);
void Pic_prizesort_KeyDown(Client& c, int keyCode);

// The winners of a prize list message (94, sub-type 4), filed and drawn.
void OnPrizeSortData(Client& c, const wire::PrizeWinners& m);
PrizeWinner PrizeWinnerOf(const wire::PrizeWinnerRecord& r);

// Files the winners of one answer (news: the server has more to tell) and
// redraws the panel when it is open.
void FilePrizeWinners(Client& c, bool news, const std::vector<PrizeWinner>& records);

// Draws the winners on the panel: the newest first, the big prizes in the
// last rows.
void DrawSortList(Client& c, ui::PictureBox& pic, const std::array<PrizeWinner, 10>& list);

// The goods text of a record: name, count and unit of each item the goods
// catalogue knows, each followed by a blank.
QString FormatPrizeItems(const Client& c, const PrizeWinner& w);

// The win's moment as month-day hour:minute in UTC+8.
QString PrizeTimeText(int32_t winTime);

void WirePrizeList(Client& c);

} // namespace rewards
} // namespace torvelle

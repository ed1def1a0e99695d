#pragma once
// The cigarette stake on the strip below the table: the stake box and its
// rules, the room's limit, the stake remembered per account in
// "userinfo.ini" beside the program, the refresh that tells the server, the
// stake button and the help panel.
#include <cstdint>

namespace torvelle {
struct Table;

namespace rewards {

// Works out RoomChipMax from the room code and the room table.
void GetRoomChipNum(Table& c);
// The own account's saved stake; 1 when none is saved or it is below 1.
int16_t LoadSavedChip(const Table& c);
// Saves n as the own account's stake (appending the account when new).
void SaveChip(const Table& c, int16_t n);
// Puts the saved stake (bounded by the cigarettes owned) into the stake
// box, and sends it when it changed or when forced.
void RefreshChipText(Table& c, bool force);

// The stake box's rules, run on every change of its text.
void Txt_chip_Change(Table& c);
void Img_add_bt_Click(Table& c);
void Img_reduce_bt_Click(Table& c);
void Img_chip_bt_Click(Table& c);
// The help panel: the help button toggles it; pointing at the prize-pool
// digits shows it until the pointer leaves them (x, y in the strip's twips).
void Img_yan_Click(Table& c);
void Lb_prize_MouseMove(Table& c);
void Pic_prize_MouseMove(Table& c, double x, double y);

} // namespace rewards
} // namespace torvelle

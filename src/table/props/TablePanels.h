#pragma once
// The reward panels of the table window that other subsystems reset.
namespace torvelle {
struct Table;

namespace rewards {
// Hides the jade-task panel and empties the jade list.
void HideJadeTask(Table& c);
// Puts the prize-chip controls back to their start: the chip amount empty,
// the chip button enabled with its normal picture, the ranking button on top.
void InitPrizeChipUI(Table& c);
} // namespace rewards
} // namespace torvelle

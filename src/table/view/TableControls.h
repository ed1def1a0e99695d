#pragma once
// The start-up layout of the table window: the seat controls and button bar,
// the per-seat labels, and the middle of the table. Each runs once.
namespace torvelle {
struct Table;

namespace view {
void InitSeatControls(Table& c);
void InitUserInfoPos(Table& c);
void InitTableControls(Table& c);
} // namespace view
} // namespace torvelle

#pragma once
// The start-up layout of the table window: the seat controls and button bar,
// the per-seat labels, and the middle of the table. Each runs once.
namespace torvelle {
struct Client;

namespace view {
void InitSeatControls(Client& c);
void InitUserInfoPos(Client& c);
void InitTableControls(Client& c);
} // namespace view
} // namespace torvelle

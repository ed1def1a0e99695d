#pragma once
// Services of the windows around the table that are not built yet. Each
// does the least its callers need and says so; a search for the name finds
// the one place to complete.
namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// The jade tasks panel at start-up and on leaving: not built yet, the panel
// stays hidden.
void InitJadeTask(Client& c);
// The exchange window: not built yet, so there is nothing to hide.
void HideExchangeWindow(Client& c);
// The plug-in's buff pictures after a restore: not built yet, nothing moves.
void FixBuffPos(Client& c);
// The goods window, loaded hidden at start-up: only marked loaded.
void LoadGoodsWindow(Client& c);
// The room's match kind: no match data yet, so every room is a plain room (1).
int GetRoomMatchType(Client& c, int roomId);
// The table window's look by match kind: not built yet, the plain look stays.
void ShowMainFormByMatchType(Client& c);

} // namespace torvelle::rewards

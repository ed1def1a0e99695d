#pragma once
// Services of the windows around the table that are not built yet. Each
// does the least its callers need and says so; a search for the name finds
// the one place to complete.
#include <QString>
#include <cstdint>
#include <vector>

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

// Steps of the tick: the reward pop-ups and the prize label pop-up are not
// built yet and do nothing.
void StepRewardPopups(Client& c);
void StepPrizeLabelPopup(Client& c);

// What the table asks of the windows around it, not built yet: the keys of
// the table window (the boss key included), the player card (click and
// hover), the plug-in's chat line and placed text, and the chest opening.
// Each does nothing.
void Pic1_KeyDown(Client& c, int keyCode, int shift);
void Tou_Click(Client& c, int seat);
void Tou_MouseMove(Client& c, int seat);
void AddPropMsgToTalk(Client& c, const QString& text);
void ShowPropText(Client& c, const QString& text, const std::vector<int32_t>& rect,
                  const std::vector<int32_t>& params);
void OpenChest(Client& c, int chest);

// Listens to the table for the requests above.
void WirePendingServices(Client& c);

} // namespace torvelle::rewards

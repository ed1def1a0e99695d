#pragma once
// Services of the rewards windows (jade tasks, exchange, goods, chests, the
// plug-in's texts) that are not built yet. Each does the least its callers
// need and says so; a search for the name finds the one place to complete.
#include <QString>
#include <cstdint>
#include <vector>

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// The jade tasks panel at start-up and on leaving: not built yet, the panel
// stays hidden; only the reward pop-ups' waits are dropped.
void InitJadeTask(Client& c);
// The plug-in's buff pictures after a restore: not built yet, nothing moves.
void FixBuffPos(Client& c);

// Steps of the tick, not built yet, each doing nothing: the amount banner's
// spin, the end of the jade banner (both run by StepRewardPopups) and the
// prize label pop-up.
void StepAmountPopup(Client& c);
void EndJadeGain(Client& c);
void StepPrizeLabelPopup(Client& c);

// What the plug-in asks of the windows, not built yet: its chat line, its
// placed text and the chest opening. Each does nothing.
void AddPropMsgToTalk(Client& c, const QString& text);
void ShowPropText(Client& c, const QString& text, const std::vector<int32_t>& rect,
                  const std::vector<int32_t>& params);
void OpenChest(Client& c, int chest);

// Listens to the table for the plug-in's requests: these above, and the
// keys, the player card and the whisper of chat/ChatBox.h.
void WirePendingServices(Client& c);

} // namespace torvelle::rewards

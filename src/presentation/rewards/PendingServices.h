#pragma once
// Services of the rewards windows (jade tasks, reward banners) that are not
// built yet. Each does the least its callers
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

// Steps of the tick, not built yet, each doing nothing: the amount banner's
// spin, the end of the jade banner (both run by StepRewardPopups) and the
// prize label pop-up.
void StepAmountPopup(Client& c);
void EndJadeGain(Client& c);
void StepPrizeLabelPopup(Client& c);
// The jade banner of a reward: not built yet, nothing shows.
void ShowJadeGain(Client& c);

// Listens to the table for the boss key of input/TableKeys.h.
void WirePendingServices(Client& c);

} // namespace torvelle::rewards

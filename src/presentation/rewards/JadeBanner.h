#pragma once
// The jade tasks and the jade banner of a reward: the task file read and the
// hidden task panel and banner laid out at start-up and on every return to
// the hall, and the banner shown with the jade won.
namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// Reads "jadetask.xml" beside the program (a read failure keeps what was
// read and is logged), lays out the task panel and the banner's pictures,
// hidden, and drops the reward pop-ups' waits.
void InitJadeTask(Client& c);

// The jade banner with the jade count (JadeAmount) in digit pictures, one a
// character, centred in the banner's gap; it goes five seconds later.
void ShowJadeGain(Client& c);

// The jade count's characters from the right on the digit pictures from
// the highest index, each at rest on its digit, shown in front.
void ShowJadeDigits(Client& c);

} // namespace torvelle::rewards

#pragma once
// The avatar click, not built yet. Each does
// nothing and says so; a search for the name finds the one place to
// complete.
namespace torvelle {
struct Client;
}

namespace torvelle::view {

// A click on a seat's avatar (the whisper target).
void Tou_Click(Client& c, int seat);

} // namespace torvelle::view

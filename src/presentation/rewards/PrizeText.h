#pragma once
// The prize text of the chest animation: a yellow label over the table whose
// gold figures count up tick by tick, ending in the chat history and the
// ticker.

namespace torvelle {
struct Client;
}

namespace torvelle::rewards {

// step -1 starts the text, a step below the animation's tick count shows the
// figures of that tick, any later step shows the end.
void ShowPrizeText(Client& c, int step);

} // namespace torvelle::rewards

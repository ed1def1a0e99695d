#pragma once
// The chat history window: its layout at both screen scales, its close
// button and key sequence, and the chat label of the table window that
// opens and closes it.
namespace torvelle {
struct Client;
}

namespace torvelle::chat {

class TalkWindow;

// The window's load: size, list and background by the screen's scale, and
// its first place over the table.
void LoadTalk(Client& c, TalkWindow& f);
// Hidden when up, else placed over the table and shown (the chat label and
// the bar's history button).
void ToggleTalk(Client& c);
// Alt, then C (either order) in the list hides the window.
void Text1_KeyDown(Client& c, int keyCode);

// Hooks a fresh window, the chat label and the table's new desk.
void WireHistory(Client& c, TalkWindow& f);
void WireChatLabel(Client& c);

} // namespace torvelle::chat

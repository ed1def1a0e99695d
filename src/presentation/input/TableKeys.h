#pragma once
// The table window's keys, in the four handlers the keys reach: the window
// itself (with key preview once the plug-in runs), the chat box, the table
// picture and the system-message lines. F1 is the boss key, F1-F6 go to the
// plug-in, Esc closes the side panels or toggles the exit dialog and Alt+C
// opens the chat history.
namespace torvelle {
struct Client;
}

namespace torvelle::view {

constexpr int KeyF1 = 112, KeyF6 = 117, KeyEsc = 27, KeyAlt = 18, KeyC = 67;

void Form_KeyDown(Client& c, int& keyCode, int shift);
void Chat_KeyDown(Client& c, int& keyCode, int shift);
void Pic1_KeyDown(Client& c, int keyCode, int shift);
void Sysmsg_KeyDown(Client& c, int index, int& keyCode, int shift);

// The chat box has the keys.
bool ChatFocused(const Client& c);
// The exit dialog comes up, its texts matching the table's phase; or goes
// when it is up.
void ToggleExitDialog(Client& c);
// The chat history comes up over the lower left part of the table.
void ShowTalkOverTable(Client& c);

// Hooks the handlers onto the window, the chat box, the table and the
// system-message lines; a press on the table or on a picture or label on it
// gives the table the keys.
void WireTableKeys(Client& c);

} // namespace torvelle::view

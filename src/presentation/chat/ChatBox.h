#pragma once
// The chat box of the table window: a line goes out with Enter (at most one
// every 800 ms) or the send button, a click on a neighbour's face starts a
// whisper to that seat, and Backspace into the whisper prefix drops it.
#include "wire/ClientMessages.h"

#include <QString>
#include <optional>

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

// The text without the first occurrence of part, cut where it stands; the
// text unchanged when part is empty or absent.
QString CutOnce(const QString& text, const QString& part);

// The line the box's text makes: the own nickname, then "说道: " and the
// text, or, while the whisper prefix stands in it, the prefix (without its
// "你") and the text around it, with the target's seat bit in w1. Nothing
// for an empty text or one that is only the prefix (blanks aside).
std::optional<wire::ChatOut> ComposeBoxLine(const Client& c, const QString& text);

// The header of a chat frame of this player: its seat bit, the kind.
wire::ChatOut OwnChat(const Client& c, int16_t kind);

// Enter (13) sends the box's line; Backspace (8) with a whisper target
// marks whether it falls at or inside the prefix.
void Chat_KeyPress(Client& c, int& keyAscii);
// After the box's own editing: a Backspace into the prefix removes the whole
// prefix and keeps the typed text.
void Chat_Change(Client& c);
// The 800 ms after a line are over.
void TimerChat_Timer(Client& c);
// The send button: the box's line goes out, without the rate limit.
void SendChatLine(Client& c);
// A click on the face of seat 1 or 2: the box starts with the whisper prefix
// to that seat, the typed text after it.
void Tou_Click(Client& c, int seat);

// Hooks the box, its timer and the faces.
void WireChatBox(Client& c);

} // namespace torvelle::chat

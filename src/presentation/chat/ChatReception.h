#pragma once
// What the table does with a received chat frame: a quick phrase in a
// speech bubble with the speaker's voice clip, an emoticon animated at the
// sender's seat, and the chat line in the history and the ticker, with the
// player's own name shown as "你". Frames marked for the prop plug-in go to
// the plug-in.
#include "chat/SpeechBubbles.h"
#include "connection/ConnectionState.h"

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

// The displays of one decoded chat frame.
void ShowReceivedChat(Client& c, const connection::ReceivedChat& chat);

// A frame for the prop plug-in: handed to it while it runs, else dropped.
void PassPluginChatFrame(Client& c, const MsgFrame& frame);

// The chat line as this player sees it: "[tag]nick" and then the first
// "nick" (unless the line is a system notice) become "你".
QString OwnNameAsYou(const QString& line, const QString& tag, const QString& nick);

// The voice clip of quick phrase n of list kind (1 or 2) spoken by seat s.
QString PhraseVoicePath(const Client& c, int s, int kind, int n);

// The displays of a received text: a byte pair that names no character
// shows as "?".
QString ShownChatText(const QString& decoded);

// Puts the seat emoticons on their surfaces of the table window; the
// table's end of their time clears them.
void AttachEmoticons(Client& c);
// Installs the displays into the receiver, and hooks the chat box, the
// chat label and the phrase and emoticon buttons of the table window.
void WireChat(Client& c);

} // namespace torvelle::chat

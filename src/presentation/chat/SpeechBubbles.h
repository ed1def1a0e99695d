#pragma once
// The speech bubbles beside the seats: a borderless window cut to the shape
// of its balloon picture, above every other window, fading in and out.
#include "chat/ChatWindows.h"

#include <QImage>
#include <QRegion>

namespace torvelle {
struct Client;
}

namespace torvelle::chat {

// The outline of a balloon picture: every run of pixels of a row that
// differ from the key colour (0x00BBGGRR), without the picture's last column.
// A key colour below 1 is taken from pixel (0, 0) and given back.
QRegion SpeakRegion(const QImage& picture, qint32& keyColor);

// Gives the bubble its seat, the seat's balloon picture as background, its
// size and its outline. False when the seat has no balloon picture.
bool CreateSpeakRegion(Client& c, SpeakBox& box, int seat, qint32& keyColor);

// The table's place and scales as a bubble takes them.
SpeakBox::Table BubbleTable(const Client& c);

// A new bubble for the seat (0..2), replacing its old one, placed off the
// screen or beside the seat, topmost, shown without an owner; nullptr when
// it could not be shaped.
SpeakBox* ShowSpeakBox(Client& c, int seat);

// The table window minimised: every open speech bubble hidden.
void HideSpeakBoxes(Client& c);

// The table window back after a hand has been played: every open bubble
// present but transparent, topmost, its fade stopped, until it is used again.
void ClearSpeakBoxes(Client& c);

} // namespace torvelle::chat

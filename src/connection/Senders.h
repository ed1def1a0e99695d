#pragma once
// Every frame the client sends is queued into the send ring here; the tick's
// send job writes one queued frame per tick. Only the login, reconnect and
// stand-up frames go to the socket directly.
#include "shared/MsgFrame.h"

#include <QString>

namespace torvelle {
struct Client;
}

namespace torvelle::connection {

// Empties both rings (positions to 0; the contents stay).
void ResetNetBuffers(Client& client);

// Builds a frame from the header and queues it. Type 19 carries ChatText
// (nothing is queued when it is empty) and the own name for kinds 1-3; types
// 2 and 7 carry PromptOption as their option byte; type 7 carries the chosen
// concealed triplets when a shown hand is to be sent. Arms the send job.
void SendMsg(Client& client, MsgHead& head);

// Stamps the token bytes into the caller's frame and queues it. Arms the
// send job.
void SendRawFrame(Client& client, MsgFrame& frame);

// Appends a finished frame to the send ring; refused (false, nothing
// stored) when the ring could not take it without running full.
bool QueueFrame(Client& client, const MsgFrame& frame);

// The frame-moving part of the send job: when a whole frame waits and the
// socket is connected, takes it and writes it to the socket, or keeps it in
// HoldFrame1 / HoldFrame2 when a hold is armed for it. False when nothing
// could be taken.
bool SendNextFrame(Client& client);

// Builds LoginFrame (type 18) from the account name and the credential.
// False, and LoginFrame untouched, when a character does not fit one byte,
// the name is longer than 16 bytes or the credential runs past the body.
bool BuildLoginFrame(Client& client, const QString& userName, const QString& userPass);

} // namespace torvelle::connection

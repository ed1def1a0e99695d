#pragma once
// Every frame the client sends is queued into the send ring here; the tick's
// send job writes one queued frame per tick. Only the login, reconnect and
// stand-up frames go to the socket directly.
#include "wire/MsgFrame.h"

#include <QString>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {

// Empties both rings (positions to 0; the contents stay).
void ResetNetBuffers(Session& client);

// Stamps the token bytes into the frame (made by one of the encoders of
// wire/ClientMessages.h) and queues it. Arms the send job. False, and
// reported as a contained fault, when the ring refused it (it would have
// run full): a caller that changes its state for the frame changes it only
// when it went.
bool SendFrame(Session& client, MsgFrame frame);

// How many more frames the send ring can take now.
int SendRoom(const Session& client);
// True when the send ring can take that many frames now; else false and
// reported as a refused frame is. A caller that sends several frames for
// one change of its state asks first, and changes nothing when refused.
bool RoomToSend(Session& client, int frames);

// Appends a finished frame to the send ring; refused (false, nothing
// stored) when the ring could not take it without running full.
bool QueueFrame(Session& client, const MsgFrame& frame);

// The frame-moving part of the send job: when a whole frame waits and the
// socket is connected, takes it and writes it to the socket, or keeps it in
// HoldFrame1 / HoldFrame2 when a hold is armed for it. False when nothing
// could be taken.
bool SendNextFrame(Session& client);

// Builds LoginFrame (type 18) from the account name and the credential.
// False, and LoginFrame untouched, when a character does not fit one byte,
// the name is longer than 16 bytes or the credential runs past the body.
bool BuildLoginFrame(Session& client, const QString& userName, const QString& userPass);

} // namespace torvelle::connection

#pragma once
// The receiving side of the connection: bytes from the socket into the
// receive ring, and one frame at a time out of it, handed on to the
// dispatcher, with the seat names and the chat frames decoded on the way.
#include "connection/ConnectionState.h"
#include "wire/MsgFrame.h"

#include <optional>

namespace torvelle {
struct Session;
}

namespace torvelle::connection {

// The socket's arrival event: every waiting byte goes into the receive ring
// (or, during the SOCKS5 handshake, into ProxyBuf); then the receive job is
// armed. A byte arriving into a full ring restores the hall and ends the
// program.
void Winsock1_DataArrival(Session& client);
// The socket's close event: closes the socket; the link watch notices.
void Winsock1_Close(Session& client);

// Takes one frame from the receive ring and gives it (nothing when fewer
// than 272 bytes wait). The read position always moves by exactly 272; a
// fault while the seat name or chat line is taken ends that, and the frame
// is still given.
std::optional<MsgFrame> RecvFrame(Session& client);

} // namespace torvelle::connection

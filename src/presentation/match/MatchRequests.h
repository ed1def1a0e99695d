#pragma once
// The client's match requests: sign-up (72), ranking (79) and server time
// (81). Each goes out as one frame through the send ring; a frame the full
// ring refuses is dropped.
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

void SendMatchSign(Client& c, int32_t id);
void SendGetSort(Client& c, int32_t id);
// Marks the request as pending (TimeReqTick) until message 81 answers it.
void SendGetTime(Client& c);

} // namespace match
} // namespace torvelle

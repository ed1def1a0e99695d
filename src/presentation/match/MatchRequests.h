#pragma once
// The client's match requests: sign-up (72), ranking (79) and server time
// (81). Each goes out as one frame through the send ring; false when the
// full ring refused it.
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

bool SendMatchSign(Client& c, int32_t id);
bool SendGetSort(Client& c, int32_t id);
// Marks a request that went as pending (TimeReqTick) until message 81
// answers it.
bool SendGetTime(Client& c);

} // namespace match
} // namespace torvelle

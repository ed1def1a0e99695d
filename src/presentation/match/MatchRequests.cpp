#include "match/MatchRequests.h"

#include "client/Client.h"
#include "connection/Senders.h"
#include "wire/MatchMessages.h"

namespace torvelle::match {

void SendMatchSign(Client& c, int32_t id)
{
    connection::SendFrame(c, wire::EncodeSignRequest(id));
}

void SendGetSort(Client& c, int32_t id)
{
    connection::SendFrame(c, wire::EncodeSortRequest(id));
}

void SendGetTime(Client& c)
{
    connection::SendFrame(c, wire::EncodeTimeRequest());
    c.match.TimeReqTick = c.platform.clock.tickMs();
}

} // namespace torvelle::match

/*
 * Sends the sign-up, ranking and time requests as single encoded frames and returns whether each
 * went out. Only the time request records its moment, in TimeReqTick.
 */
#include "match/MatchRequests.h"

#include "client/Client.h"
#include "connection/Senders.h"
#include "wire/MatchMessages.h"

namespace torvelle::match {

bool SendMatchSign(Client& c, int32_t id)
{
    return connection::SendFrame(c, wire::EncodeSignRequest(id));
}

bool SendGetSort(Client& c, int32_t id)
{
    return connection::SendFrame(c, wire::EncodeSortRequest(id));
}

bool SendGetTime(Client& c)
{
    if (!connection::SendFrame(c, wire::EncodeTimeRequest()))
        return false;
    c.match.TimeReqTick = TickStamp(c.platform.clock.tickMs());
    return true;
}

} // namespace torvelle::match

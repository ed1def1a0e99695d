/*
 * Counts match traffic: InitMatchData zeroes both counters, and each decoder only increments its
 * own counter, ignoring the frame's contents.
 */
#include "match/MatchMessages.h"

#include "shared/Client.h"

namespace torvelle::match {

void InitMatchData(Client& c)
{
    c.match.TableInfoFrames = 0;
    c.match.MatchFrames = 0;
}

void MsgDecode_47(Client& c, MsgFrame&)
{
    ++c.match.TableInfoFrames;
}

void MsgDecode_Match(Client& c, MsgFrame&)
{
    ++c.match.MatchFrames;
}

} // namespace torvelle::match

#include "match/MatchMessages.h"

#include "client/Client.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

namespace torvelle::match {

void InitMatchData(Client& c)
{
    c.match.TableInfoFrames = 0;
    c.match.MatchFrames = 0;
}

void MsgDecode_47(Client& c, const MsgFrame&)
{
    ++c.match.TableInfoFrames;
}

void MsgDecode_Match(Client& c, const MsgFrame& f)
{
    ++c.match.MatchFrames;
    if (f.type() == TypeByte(MsgType::MarqueeNotice))
        c.view.MainForm.moveWord1.Add(wire::DecodeMarqueeNotice(f).text);
}

int GetRoomMatchType(Client&, int) { return 1; }

void ShowMainFormByMatchType(Client&) {}

void MatchTimerTick(Client&) {}

void WireMatch(Client& c)
{
    c.tableEvents.loggedIn.listen([&c](const LoggedIn&) { InitMatchData(c); });
    c.tableEvents.matchFrame.listen([&c](const MatchFrameReceived& e) {
        if (e.frame.type() == TypeByte(MsgType::RoomStandings))
            MsgDecode_47(c, e.frame);
        else
            MsgDecode_Match(c, e.frame);
    });
}

} // namespace torvelle::match

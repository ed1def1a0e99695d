#pragma once
// Standing up from the table: the stand-up frame written straight to the
// socket, the tick and its jobs stopped, the own emoticon ended, a short
// wait that lets events run, and the automatic reconnection switched off.
namespace torvelle {
struct Table;
}

namespace torvelle::play {

// Writes the stand-up frame (type 16, the own seat bit, all else 0) to the
// socket when it is connected, stops the tick, ends the own emoticon, waits
// 0.4 s (0.8 s while reconnecting) letting events run, empties the chat box,
// switches the automatic reconnection off and hides the seat change.
void SendStandUp(Table& c);

// Every job of the tick off, the tick and the heartbeat stopped.
void StopTick(Table& c);
// The own seat's emoticon ends.
void StopOwnEmoticon(Table& c);

} // namespace torvelle::play

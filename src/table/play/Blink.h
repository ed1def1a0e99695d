#pragma once
// The blink job of the 50 ms tick (every eighth tick): the last discard
// blinks while BlinkLeft counts down, and the chat button blinks while
// ChatBlink does.
namespace torvelle {
struct Table;
}

namespace torvelle::play {

void RunBlinkJob(Table& c);

} // namespace torvelle::play

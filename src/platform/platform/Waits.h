#pragma once
// The three ways the program waits. SleepSeconds blocks everything, after
// painting the windows so that the pause shows what the program shows;
// WaitSeconds and WaitMs let waiting events (ticks, socket events, hall
// messages, clicks) run meanwhile, so the caller must expect the state to
// have changed when they return. Elapsed time is measured on a clock that
// does not jump at midnight or at the millisecond counter's wrap.
#include "platform/Platform.h"

namespace torvelle {

void SleepSeconds(Platform& p, double seconds);
void WaitSeconds(Platform& p, double seconds);
void WaitMs(Platform& p, int ms);

} // namespace torvelle

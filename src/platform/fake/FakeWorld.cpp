#include "fake/FakeWorld.h"

namespace torvelle::fake {

// Members are built in declaration order, so the clock exists before the timer host and loop that
// hold it. The Platform comes last, referring to every fake.
FakeWorld::FakeWorld()
    : timers_(clock_),
      loop_(clock_, timers_),
      platform_{clock_, timers_, loop_, random_, socket_, boxes_, process_, screen_,
                sound_, pictures_, browser_, http_, plugins_, hall_}
{
}

FakeWorld::~FakeWorld() = default;

} // namespace torvelle::fake

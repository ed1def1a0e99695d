#pragma once
// A client at the table for the match tests: the dispatcher's fixture with
// the platform clock at 10000 ms and the token bytes 12 34.
#include "dispatch/dispatch_fixture.h"
#include "match/MatchMessages.h"

namespace torvelle::testing {

class MatchTest : public DispatchTest {
protected:
    MatchTest()
    {
        w.clock().setTickMs(10000);
        c.conn.SessionBytes = {0x12, 0x34};
    }
    match::MatchState& ms = c.match;
};

} // namespace torvelle::testing

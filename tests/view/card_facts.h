#pragma once
// The user record the player-card tests give the left seat.
#include "dispatch/UserInfo.h"

namespace torvelle::testing {

inline void GiveBobsRecord(dispatch::UserInfo& bob)
{
    bob.NickName = QStringLiteral("bob");
    bob.SexByte = 0;
    bob.PlaceName = QStringLiteral("上海");
    bob.Points = 1520;
    bob.MemberLevel = 3;
    bob.LoginCount = 57;
    bob.DropCount = 2;
    bob.WinCount = 31;
    bob.LossCount = 24;
}

} // namespace torvelle::testing

#pragma once
// The match clock: a copy of the server's clock advanced by the 50 ms tick,
// the countdowns, the strip caption and the automatic sign-up; and the
// texts of times and durations.
#include "wire/MsgFrame.h"

#include <QString>
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Message 81: the server's clock, taken once the match file is known.
void ReceiveServerTime(Client& c, const MsgFrame& f);
// A row's countdown by its state, the seconds e since its start and its
// duration d: to the start, to the end, or 3 when the state and time
// disagree.
int32_t LeftSecs(uint8_t state, int32_t e, int32_t d);
// Called on every 50 ms tick; does its work at most once a second.
void MatchTimerTick(Client& c);

// flg not 0: the clock text of timeNum seconds after 1970-01-01 00:00:00,
// "hh:mm:ss" in a plain room (matchType 1), else "MM-DD hh:mm:ss".
// flg 0: the duration text ("1天1小时1分1秒", "0秒" for 0 or less).
QString TimeNumToStr(int matchType, int32_t timeNum, int flg);
// The same for the client's room.
QString TimeNumToStr(const Client& c, int32_t timeNum, int flg);
// "hh:mm:ss" of a number of seconds ("00:00:00" for 0 or less).
QString FormatHms(int32_t seconds);

} // namespace match
} // namespace torvelle

#pragma once
// The match clock: a copy of the server's clock advanced by the 50 ms tick,
// the countdowns, the strip caption and the automatic sign-up; and the
// texts of times and durations.
#include <QString>
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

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
// The seconds from clock text a to clock text b: "hh:mm:ss" as a time of
// one common day, "MM-DD hh:mm:ss" as a date of the server clock's year.
int32_t SecondsBetween(const Client& c, const QString& a, const QString& b);

} // namespace match
} // namespace torvelle

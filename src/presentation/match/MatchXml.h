#pragma once
// The match-information file: its parser (the match definitions and the
// room chip list) and the prize table of a match run.
#include <QString>
#include <cstdint>

namespace torvelle {
struct Client;

namespace match {

// Parses the file MatchFileName of the program's folder into AllMatch and
// the room chip list; true when at least one definition was read.
bool GetAllMatch(Client& c);
// Fills the prize table of the first schedule entry of that match from its
// definition, jade shares counted from the pool (0: the schedule's pool).
// A start text other than "" must be the run's. False, nothing changed,
// when no table was built.
bool BuildPrizeTable(Client& c, int32_t id, int32_t pool, const QString& start);

} // namespace match
} // namespace torvelle

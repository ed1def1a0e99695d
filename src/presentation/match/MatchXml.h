#pragma once
// The match-information file: its parser (the match definitions and the
// room chip list) and the prize table of a match run.
#include "match/MatchState.h"
#include "props/GoodsCatalog.h"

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

// The entry fee as the player reads it ("1000金币+2N").
QString FeeText(const QString& ex, const rewards::GoodsCatalog& goods);
// The most place entries a prize text gives; the rest are dropped.
constexpr qsizetype MaxPrizeRows = 64;
// The prize table of a prize text ("1;g:5000;1:0.5|2;g:2000"), one row per
// place entry, at most MaxPrizeRows.
PrizeTable PrizeTableOf(const QString& pz, const rewards::GoodsCatalog& goods);

} // namespace match
} // namespace torvelle

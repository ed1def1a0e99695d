#include "match/MatchXml.h"

namespace torvelle::match {

// Not built yet: no definitions, no prize tables.
bool GetAllMatch(Client&) { return false; }
bool BuildPrizeTable(Client&, int32_t, int32_t, const QString&) { return false; }

} // namespace torvelle::match

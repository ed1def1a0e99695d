#include "match/MatchList.h"

namespace torvelle::match {

// Not built yet: the list stays empty.
void BuildShowList(Client&) {}
bool InitCurMatchShow(Client&, int16_t&) { return false; }

} // namespace torvelle::match

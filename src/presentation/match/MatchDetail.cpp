#include "match/MatchDetail.h"

namespace torvelle::match {

// Not built yet: the detail view stays as it is.
void ShowMatchDetail(Client&, int16_t) {}

} // namespace torvelle::match

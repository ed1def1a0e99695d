#include "props/PropShows.h"

namespace torvelle::rewards {

void PlayBaoXiang(Table&) {}

void ResetPropShow(Table&) {}

} // namespace torvelle::rewards

#pragma once
// The trace's reading of the tournament's frames: runs, places, ranking
// slices, champion, gold, bag and notices (texts in UTF-8).
#include "Frames.h"

#include <string>

namespace tableserver {

// "" for a frame that is not one of them.
std::string tournamentServerBody(const Frame& f);
std::string tournamentClientBody(const Frame& f);

} // namespace tableserver

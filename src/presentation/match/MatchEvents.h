#pragma once
// What the match panels tell those above them: the strip's caption changed.
#include "platform/Events.h"

#include <QString>

namespace torvelle::match {

struct StripCaptionChanged {
    QString caption;
};

struct MatchEvents {
    EventList<StripCaptionChanged> stripCaption;
};

} // namespace torvelle::match

#pragma once
// What the table announces besides play: the notice for the client's ticker
// at every hand start (--notice) and the robots' emoticons when they pong or
// win (--emoticons).
#include "Frames.h"

#include <QString>

#include <optional>

namespace tableserver {

struct Announcements {
    QString notice;          // empty: none
    bool emoticons = false;
    int emoticonsSent = 0;

    // The ticker notice of a hand start, when one is set.
    std::optional<Frame> handStartNotice() const;
    // A robot's emoticon after its pong or win (action bits), when they are on.
    std::optional<Frame> claimEmoticon(int seat, const QString& account, int action);
};

} // namespace tableserver

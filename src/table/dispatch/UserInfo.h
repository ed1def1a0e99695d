#pragma once
// The user record of a seat as the user-information message (type 20)
// carries it, with what the table adds to it.
#include "wire/ServerMessages.h"

#include <QString>
#include <cstdint>

namespace torvelle::dispatch {

struct UserInfo : wire::UserRecord {
    uint8_t VoiceKind = 0; // 3 when SexByte is non-zero, else 2 (voice draw)
    int16_t WatchHandOpen = 0;

    // Every field the frame carries; VoiceKind and WatchHandOpen stay.
    void take(const wire::UserRecord& rec) { static_cast<wire::UserRecord&>(*this) = rec; }
};

// The face number of an avatar code: "m1".."m10" men 0..9, "w1".."w10"
// women 10..19. A code of another length, with non-digits, or whose number
// gives no face gives face 0.
int FaceNumber(const QString& faceCode);

} // namespace torvelle::dispatch

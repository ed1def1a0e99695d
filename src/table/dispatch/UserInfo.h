#pragma once
// The user record of a seat as the user-information message (type 20)
// carries it, and the parser that fills it from a frame.
#include "wire/MsgFrame.h"

#include <QString>
#include <cstdint>

namespace torvelle::dispatch {

struct UserInfo {
    QString NickName;      // 16..47, mixed GBK
    QString FaceCode;      // 48..63; "m1" when empty
    uint8_t SexByte = 0;   // 64: non-zero = male
    QString PlaceName;     // 72..79, pairs
    double Points = 0;     // 80..87
    double MemberLevel = 0;// 88..95
    double Gold = 0;       // 96..103
    double Num40 = 0;      // 104..111
    QString LevelTitle;    // 112..127, pairs
    double Num52 = 0;      // 76..83
    double Num60 = 0;      // 136..143
    double RoomWord = 0;   // 144..151
    // Counters of the player card; held wide so that no value is cut.
    int64_t LoginCount = 0, DropCount = 0, WinCount = 0, LossCount = 0;  // 152..167
    QString AccountName;   // 168..183, single-byte
    QString TagText;       // 184..207, pairs
    QString VoiceLang;     // 210..217
    QString VoiceCode;     // 218..225
    uint8_t VoiceKind = 0; // 3 when SexByte is non-zero, else 2 (voice draw)
    int16_t WatchHandOpen = 0;
    double UserId = 0;     // 226..233
    int16_t VipGrade = 0;  // 209
};

// Fills every field the frame carries; VoiceKind and WatchHandOpen stay.
void ParseUserInfo(UserInfo& rec, const MsgFrame& frame);

// The face number of an avatar code: "m1".."m10" men 0..9, "w1".."w10"
// women 10..19. A code of another length, with non-digits, or whose number
// gives no face gives face 0.
int FaceNumber(const QString& faceCode);

// A little-endian unsigned 64-bit value as a double (the record's form).
double LeDouble(const MsgFrame& frame, int at);

} // namespace torvelle::dispatch

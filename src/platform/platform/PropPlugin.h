#pragma once
// The prop plug-in: a library beside the program that draws prop effects
// over the table and trades frames with the server through the client. The
// client calls these methods one at a time on its one thread; any of them
// may throw, and the caller decides what a throw means.
#include "ui/Picture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace torvelle {

// One received or sent frame, all 272 bytes.
using PropFrameBytes = std::array<uint8_t, 272>;

// The chest layout the plug-in gives once at its start, in pixels of the
// table window.
struct PropChestLayout {
    std::array<std::array<int32_t, 2>, 15> chestPos{};    // left, top of chest k
    std::array<int32_t, 2> chestTarget{};                  // where an opened chest's centre ends
    std::array<std::array<int32_t, 2>, 4> prizeTarget{};  // left, top of seat s's prize
    std::array<int32_t, 2> textPos{};                      // prompt: centre x, top y
    std::array<int16_t, 2> timing{};                       // opening: tick ms, ticks
    ui::Picture chestPic;
    std::array<int32_t, 2> chestSize{};
    ui::Picture prizePic;
    std::array<int32_t, 2> prizeSize{};
};

// The hand's prizes per seat (0 = the player): a text, the gold won and two
// chest records (a seat with both empty has no chest).
struct PropScoreInfo {
    std::array<QString, 4> prizeText;
    std::array<double, 4> gold{};
    std::array<std::array<QString, 4>, 2> chests;   // chests[i][seat]
};

// One waiting output. kind: 0 chat line, 1 timed text, 2 frame to send,
// 3 whisper to seat text, 4 key code text, 5 player card of seat text;
// -1 none.
struct PropOutput {
    int kind = -1;
    ui::Picture picture;
    QString text;
    std::vector<uint8_t> frame;       // 272 bytes for kind 2
    std::vector<int32_t> rect;        // width, height, left, top
    std::vector<int32_t> params;      // interval ms, ticks, font size, colour, alignment
};

// What the plug-in is told of a seated user.
struct PropUser {
    QString nickName;
    QString accountName;
    uint8_t seatBit = 0;
    int seat = 0;        // 0 = the player
    bool member = false;
    uint8_t sex = 0;
    QString tag;
    QString faceCode;
};

// rec_state kinds.
enum RecStateKind { RecSound = 1, RecSeat = 2, RecLink = 3 };

class PropPlugin {
public:
    virtual ~PropPlugin() = default;

    // token receives the plug-in's token; scale 1 unscaled, 2 scaled.
    virtual bool Initdll(const QString& account, QString& token, const QString& mode, uintptr_t window,
                         const QString& key, int scale, int16_t& startArg) = 0;
    // True: the plug-in shows chests after the hand, with this layout.
    virtual bool GetBaoInfo(PropChestLayout& layout) = 0;
    virtual void InitShowNext(bool newHand) = 0;
    virtual void InitShowEnd() = 0;
    // 1 when the hand's prizes are ready.
    virtual int GetScoreInfo(PropScoreInfo& info) = 0;
    virtual void ShowGif(int which, bool opening) = 0;
    virtual void InitExit(int16_t& flag) = 0;
    // False stops the plug-in.
    virtual bool SetUserinfo(const PropUser& user) = 0;
    virtual void ClearUser(int seat) = 0;
    // kind RecSeat: seat is the seat told about; otherwise unused.
    virtual void rec_state(int kind, bool& flag, int seat) = 0;
    virtual void Rec_MSG(PropFrameBytes& frame) = 0;
    // How many outputs wait.
    virtual int CheckSendBuff() = 0;
    virtual void GetSendBuff(PropOutput& out) = 0;
    // F1..F6 = 112..117.
    virtual void SetKeyDown(int keyCode) = 0;
    virtual void FixBuffPos() = 0;
    // 0 goods window toggled, 2 leaving.
    virtual void setbankstate(int state) = 0;
    virtual void UpdataMyProp(bool flag) = 0;
    virtual void ShowQxVideo(int seat, bool show, int arg) = 0;
    virtual void Ainit(const QString& file) = 0;
};

// The library exports one C function of this name and type; it returns a
// new instance when it implements PropPluginVersion, else null.
constexpr int PropPluginVersion = 1;
inline constexpr char PropPluginEntryName[] = "torvelle_prop_plugin_create";
using PropPluginEntry = PropPlugin* (*)(int version);

} // namespace torvelle

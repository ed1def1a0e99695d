#include "FrameTrace.h"

#include <sstream>

namespace tableserver {
namespace {

std::string tileList(const Frame& f, int from, int count, int step = 1)
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        const Tile t = f[from + i * step];
        if (t == 0)
            break;
        s += (s.empty() ? "" : ",") + tileName(t);
    }
    return s;
}

std::string text(const Frame& f, int from, int to)
{
    std::string s;
    for (int i = from; i <= to && f[i] != 0; ++i)
        s += (f[i] >= 0x20 && f[i] < 0x7F) ? char(f[i]) : '?';
    return s;
}

std::string snapshotBody(const Frame& f)
{
    std::string up, hidden;
    for (int i = 0; i < 24; ++i) {
        const int kind = f[16 + 2 * i] >> 4;
        std::string& list = kind == 2 ? up : hidden;
        if (kind == 1 || kind == 2)
            list += (list.empty() ? "" : ",") + tileName(f[17 + 2 * i]);
    }
    return "faceup=[" + up + "] concealed=[" + hidden + "]";
}

std::string body(const Frame& f, bool fromClient)
{
    switch (frameType(f)) {
    case kLogin:
    case kReconnect:
        return fromClient ? "account=" + text(f, 16, 31) : "";
    case kSeatName:
    case kReady:
    case kUserLeave:
        return "name=" + text(f, 16, 31);
    case kUserInfo:
        return "account=" + text(f, 168, 183) + " ready=" + std::to_string(f[208]);
    case kDeal:
        return "tiles=" + tileList(f, 9, 4, 2);
    case kDraw:
    case kDiscard:
        return "tile=" + tileName(f[15]) + (f[16] ? " declare=" + std::to_string(f[16]) : "");
    case kAction:
        return "tiles=" + tileList(f, 11, 3, 2) + (f[16] ? " list=" + std::to_string(f[17]) : "");
    case kTurnPrompt:
        return fromClient ? "" : "secs=" + std::to_string(f[100])
                   + (f[16] == 1 ? " declare hints=" + tileList(f, 20, 14) : "");
    case kLiangDaoList:
        return "mode=" + std::to_string(f[16]) + " hints=" + tileList(f, 20, 14);
    case kShowHands:
        return "tiles=" + tileList(f, 16, 18);
    case kSettle:
        return "won=" + std::to_string(f[34]) + " sign=" + std::to_string(f[44])
             + " amount=" + std::to_string(f[36] | f[37] << 8 | f[38] << 16);
    case kSnapshot:
        return snapshotBody(f);
    default:
        return "";
    }
}

} // namespace

const char* messageName(int type, bool fromClient)
{
    switch (type) {
    case kDeal: return "Deal";
    case kDiscard: return "Discard";
    case kSeatName: return "SeatName";
    case kHandStart: return "HandStart";
    case kDraw: return "Draw";
    case kTurnPrompt: return "TurnPrompt";
    case kAction: return "Action";
    case kSeatResult: return "SeatResult";
    case kLiangDaoPick: return "LiangDaoPick";
    case kLiangDaoList: return "LiangDaoList";
    case kShowHands: return "ShowHands";
    case kTableState: return fromClient ? "Continue" : "TableState";
    case kSettle: return "Settle";
    case kLogin: return fromClient ? "Login" : "LoginReply";
    case kChat: return "Chat";
    case kUserInfo: return "UserInfo";
    case kUserLeave: return "UserLeave";
    case kExitNotice: return "ExitNotice";
    case kReady: return "Ready";
    case kHeartbeat: return "Heartbeat";
    case kReconnect: return "Reconnect";
    case kReconnectReply: return "ReconnectReply";
    case kSnapshot: return "Snapshot";
    default: return "Other";
    }
}

std::string describeFrame(const char* direction, const Frame& f)
{
    const bool fromClient = std::string(direction) == "recv";
    std::ostringstream out;
    out << direction << " type=" << frameType(f) << ' ' << messageName(frameType(f), fromClient)
        << " seat=" << int(f[6]) << " b4=" << int(f[7]) << " w=" << frameWord(f, 0) << ','
        << frameWord(f, 1) << ',' << frameWord(f, 2) << ',' << frameWord(f, 3);
    const std::string b = body(f, fromClient);
    if (!b.empty())
        out << ' ' << b;
    return out.str();
}

} // namespace tableserver

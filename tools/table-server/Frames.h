#pragma once
// The frames of the game protocol as this server speaks them: the client's
// wire library encodes and decodes every message; here the messages are
// made from the table's state.
#include "Scoring.h"

#include "wire/ClientMessages.h"
#include "wire/MessageType.h"
#include "wire/MsgFrame.h"
#include "wire/ServerMessages.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tableserver {

namespace wire = torvelle::wire;
namespace action = torvelle::action;
using torvelle::MsgType;
using Frame = torvelle::MsgFrame;
using Token = std::array<std::uint8_t, 2>;
constexpr int kFrameSize = torvelle::FrameSize;

inline bool isType(const Frame& f, MsgType t) { return f.type() == torvelle::TypeByte(t); }

// ---- Server to client -------------------------------------------------

struct UserRecord {
    QString nickName;
    QString account;
    QString faceCode = QStringLiteral("m1");
    std::uint8_t sex = 1;
    std::uint64_t gold = 10000;
    std::uint64_t points = 100;
    QString levelTitle = QStringLiteral("新手");
    QString tag = QStringLiteral("玩家");
    QString voiceLang = QStringLiteral("27");
    QString voiceCode = QStringLiteral("10");
    std::uint64_t userId = 0;
    bool ready = false;
    // The player card: place, membership grade and the four counters.
    QString place;
    int memberLevel = 0;
    std::int64_t loginCount = 0, dropCount = 0, winCount = 0, lossCount = 0;
};

struct PromptInfo {
    std::uint8_t option = 0;   // echoed by the client in byte 7
    int claims = 0;            // action bits offered
    bool mayDeclare = false;   // 亮倒 offered, with the hint tiles
    Tiles hints;               // at most 14
    int seconds = 8;
    torvelle::wire::KongOffer kongs;   // the kong candidates of the claim bits
};

struct SnapshotSeat {
    int riverCount = 0;
    int frontTaken = 0;
    int backWord = 0;
    Tiles faceUp;     // meld tiles, a kong's four included
    Tiles concealed;
};

// The rows of a seat's settlement column this server fills (the settlement
// board reads them by number).
namespace settlerow {
constexpr int HuKind = 2;             // four rows, the pattern word high byte first
constexpr int DiscardedWinner = 6, SelfDrawn = 7, LastTile = 8, Banker = 13, DiscardAfterKong = 14;
constexpr int HasWinner = 19, Won = 20, Declared = 21;
constexpr int HandAmount = 22;        // eight rows, little-endian magnitude
constexpr int HandSign = 30;          // 1 plus, 2 minus
constexpr int LevelTitle = 31;        // sixteen rows of GBK text
constexpr int KongCount = 52, Kongs = 53;  // four rows a kong: kind, tile, -, payer bit
constexpr int WinOnKongDraw = 88, HuSign = 89;
constexpr int HuAmount = 92;          // eight rows, little-endian magnitude
}

wire::UserFrame userInfoMessage(std::uint8_t seat, const UserRecord& u);
wire::TurnPrompt promptMessage(std::uint8_t seat, const PromptInfo& p);
wire::SeatResult seatResultMessage(std::uint8_t seat, const SeatSettlement& s);
wire::Settlement settlementMessage(std::uint8_t seat, const Settlement& st, int seatIndex,
                                   const QString& levelTitle);
wire::SeatSnapshot snapshotMessage(std::uint8_t seat, const SnapshotSeat& s);

// The back-count word of a snapshot for a number of tiles taken from the back.
int snapshotBackWord(int backTaken);

// ---- Client to server -------------------------------------------------

// A login or reconnect frame that names an account.
std::optional<wire::LoginOut> loginOf(const Frame& f);

} // namespace tableserver

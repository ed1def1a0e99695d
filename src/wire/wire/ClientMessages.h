#pragma once
// The frames the client sends, one encoder each. An encoder writes the
// whole frame but the token bytes, which the sender stamps in.
#include "wire/MsgFrame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvelle::wire {

// A frame of only a header: type, seat bit, option byte and the four words.
MsgFrame EncodeHead(const MsgHead& head);

// The triplets kept face down in a declared shown hand: their count as the
// player chose it, and the tile of each (at most four are written).
struct ShownHandOut {
    int count = 0;
    std::vector<int16_t> tiles{};
    friend bool operator==(const ShownHandOut&, const ShownHandOut&) = default;
};

// The own claim, pass or shown hand (type 7) with the prompt's option byte.
// A declared shown hand carries its hidden triplets.
struct ClaimOut {
    uint8_t seat = 0;
    uint8_t option = 0;
    std::array<int16_t, 4> words{};
    std::optional<ShownHandOut> shownHand{};
    friend bool operator==(const ClaimOut&, const ClaimOut&) = default;
};
MsgFrame EncodeClaim(const ClaimOut& m);

// The own discard (type 2) with the prompt's option byte.
MsgFrame EncodeDiscard(uint8_t seat, uint8_t option, const std::array<int16_t, 4>& words);

// Ready for the next hand (type 16, w3 = 1) and standing up (type 16).
MsgFrame EncodeContinue(uint8_t seat);
MsgFrame EncodeStandUp(uint8_t seat);

// The heartbeat (type 24) of a seated client.
MsgFrame EncodeHeartbeat(uint8_t seat);

// A chat line (type 19): the text (at most 100 characters) from byte 16;
// for kinds 1-3 (quick phrases, emoticons) the own account name from byte
// 217. Nothing for an empty text, except for an emoticon (kind 3), whose
// text field stays zero.
// The kinds of a chat frame (w0), and the mark of the second phrase list (w2).
enum ChatKind : int16_t { ChatKindLine = 0, ChatKindPhrase1 = 1, ChatKindPhrase2 = 2, ChatKindEmoticon = 3 };
constexpr int16_t ChatListTwoMark = 97;
struct ChatOut {
    uint8_t seat = 0;
    int16_t kind = 0;     // w0
    int16_t whisperSeat = 0;   // w1: the seat bit a whisper goes to, else 0
    int16_t listMark = 0;      // w2: 97 for a phrase of the second list, else 0
    int16_t number = 0;   // w3
    QString text{};
    QString ownName{};
};
std::optional<MsgFrame> EncodeChat(const ChatOut& m);
// The text a chat frame carries: the first 100 characters, never cutting a
// surrogate pair.
QString ChatCut(const QString& text);

// The login (type 18) of an account; nothing when a character does not fit
// one byte, the name is longer than 16 bytes or the credential runs past the
// body.
std::optional<MsgFrame> EncodeLogin(const QString& userName, const QString& userPass);

// The reconnect frame made from the login frame: type 28, the token bytes
// and the four bytes of the reconnect id; nothing else changes.
MsgFrame EncodeReconnect(MsgFrame login, const std::array<uint8_t, 2>& token, const std::array<uint8_t, 4>& id);

// The item order (type 93): kind 2 buys, kind 3 stakes; the item id and the
// count as 32-bit little-endian values at 17 and 21.
enum ItemOrderKind : uint8_t { ItemOrderBuy = 2, ItemOrderStake = 3 };
struct ItemOrderOut {
    uint8_t kind = 0;       // 16
    uint32_t item = 0;      // 17..20
    uint32_t count = 0;     // 21..24
    friend bool operator==(const ItemOrderOut&, const ItemOrderOut&) = default;
};
MsgFrame EncodeItemOrder(const ItemOrderOut& m);

// The prize-winner list request (type 94): the key at 16..19, little-endian
// (0 asks for the whole list).
MsgFrame EncodePrizeListRequest(uint32_t key);

// The notice request (type 95): no body.
MsgFrame EncodeNoticeRequest();

// What the game server reads of these frames. A decoder gives nothing for a
// frame whose type word is not its message's.

// The own discard (type 2) as sent.
struct DiscardOut {
    uint8_t seat = 0;      // low four bits of byte 6
    uint8_t option = 0;
    std::array<int16_t, 4> words{};
    friend bool operator==(const DiscardOut&, const DiscardOut&) = default;
};
std::optional<DiscardOut> DecodeDiscard(const MsgFrame& f);

// The own claim (type 7): the seat's low four bits, the option byte, the
// words, and with a shown hand the count byte and the tiles it names (at
// most four).
std::optional<ClaimOut> DecodeClaim(const MsgFrame& f);

// Type 16 from the client: ready for the next hand (w3 = 1), or standing up
// (all words 0 and no token bytes, the frame goes out unstamped).
struct ContinueOut {
    uint8_t seat = 0;
    bool ready = false;
    bool standUp = false;
    friend bool operator==(const ContinueOut&, const ContinueOut&) = default;
};
std::optional<ContinueOut> DecodeContinue(const MsgFrame& f);

// The heartbeat's seat (low four bits).
std::optional<uint8_t> DecodeHeartbeat(const MsgFrame& f);

// The login (type 18) or the reconnect frame (type 28): the account and
// the credential as single-byte text, the token bytes and the reconnect id.
struct LoginOut {
    bool reconnect = false;
    QString userName{};    // 16..31
    QString userPass{};    // 32..259
    std::array<uint8_t, 2> token{};
    uint32_t reconnectId = 0;
    friend bool operator==(const LoginOut&, const LoginOut&) = default;
};
std::optional<LoginOut> DecodeLogin(const MsgFrame& f);

// The item order, the prize-list request's key and the notice request.
std::optional<ItemOrderOut> DecodeItemOrder(const MsgFrame& f);
std::optional<uint32_t> DecodePrizeListRequest(const MsgFrame& f);
bool DecodeNoticeRequest(const MsgFrame& f);

} // namespace torvelle::wire

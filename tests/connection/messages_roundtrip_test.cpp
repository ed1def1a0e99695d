// Every message through the wire library both ways: encoded as its sender
// encodes it (the stand-in server for the server's messages, the client for
// its own) and decoded as its receiver decodes it, the same message comes out.
#include "support/TestPrinters.h"
#include "wire/ClientMessages.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

#include <ostream>

namespace torvelle::wire {

// Printers, so that a failed comparison shows the fields.
template <class... T>
void printFields(std::ostream* os, const T&... v)
{
    *os << '{';
    ((*os << ::testing::PrintToString(v) << ' '), ...);
    *os << '}';
}
// These overloads sit in the messages' own namespace so that googletest finds them by
// argument-dependent lookup. Fields wrapped in int() print as plain numbers rather than as
// characters.
void PrintTo(const ShownTiles& m, std::ostream* os) { printFields(os, m.count, m.tiles); }
void PrintTo(const Declaration& m, std::ostream* os) { printFields(os, int(m.kind), int(m.hidden), m.shown); }
void PrintTo(const KongOffer& m, std::ostream* os) { printFields(os, int(m.added), m.concealed); }
void PrintTo(const UserRecord& m, std::ostream* os)
{
    printFields(os, m.NickName, m.FaceCode, int(m.SexByte), m.PlaceName, m.Points, m.MemberLevel, m.Gold, m.Num40,
                m.LevelTitle, m.Num52, m.Num60, m.RoomWord, m.LoginCount, m.DropCount, m.WinCount, m.LossCount,
                m.AccountName, m.TagText, m.VoiceLang, m.VoiceCode, m.UserId, m.VipGrade);
}
void PrintTo(const LoginReply& m, std::ostream* os) { printFields(os, m.result, m.turnSeconds, m.timeoutLimit, m.adUrl); }
void PrintTo(const ReconnectReply& m, std::ostream* os) { printFields(os, m.accepted); }
void PrintTo(const SeatResult& m, std::ostream* os)
{
    printFields(os, int(m.seat), m.totalScore, m.goldChange, m.scoreFlag, m.hasPctLabel, m.pctLabel,
                int(m.goldCapped), m.bonus, m.subTotal);
}
void PrintTo(const Settlement& m, std::ostream* os)
{
    printFields(os, int(m.seat), m.baseStake, m.currency, m.rows, int(m.pct));
}
void PrintTo(const UserFrame& m, std::ostream* os)
{
    printFields(os, int(m.rawSeat), m.ready, m.wealth, m.wealthFlag, m.noPlugin, m.record);
}
void PrintTo(const NameMessage& m, std::ostream* os) { printFields(os, int(m.seat), m.w3, m.name); }
void PrintTo(const TableStatus& m, std::ostream* os)
{
    printFields(os, m.kind, int(m.seat), m.w1, m.wealth, m.reconnectId);
}
void PrintTo(const UserLeave& m, std::ostream* os) { printFields(os, m.name, m.shortCountdown); }
void PrintTo(const ExitNotice& m, std::ostream* os) { printFields(os, m.text); }
void PrintTo(const ServerNotice& m, std::ostream* os) { printFields(os, m.subtype, m.text, m.color); }
void PrintTo(const SeatSnapshot& m, std::ostream* os)
{
    printFields(os, int(m.seat), m.riverCount, m.frontCount, m.backCount, m.faceUp, m.faceUpCount, m.concealed,
                m.concealedCount);
}
void PrintTo(const HandStart& m, std::ostream* os) { printFields(os, int(m.seat), m.dice, int(m.diceDouble)); }
void PrintTo(const TileDraw& m, std::ostream* os) { printFields(os, int(m.seat), m.tiles); }
void PrintTo(const StartCountdown& m, std::ostream* os) { printFields(os, m.start); }
void PrintTo(const TurnPrompt& m, std::ostream* os)
{
    printFields(os, int(m.seat), int(m.option), m.claims, m.kongs, int(m.liangOffer), m.hints, int(m.seconds));
}
void PrintTo(const SeatDiscard& m, std::ostream* os) { printFields(os, int(m.seat), m.tile, m.notDrawn, m.decl); }
void PrintTo(const SeatClaim& m, std::ostream* os) { printFields(os, int(m.seat), m.action, m.tiles, m.decl); }
void PrintTo(const LiangAccept& m, std::ostream* os) { printFields(os, int(m.seat), int(m.mode), m.hints); }
void PrintTo(const FlipTile& m, std::ostream* os) { printFields(os, m.tile, m.multiplier, m.atOnce); }
void PrintTo(const ShowHands& m, std::ostream* os) { printFields(os, int(m.seat), m.tiles); }
void PrintTo(const ChatLine& m, std::ostream* os)
{
    printFields(os, m.kind, m.number, m.text, m.senderName, m.seatBit);
}
void PrintTo(const ShownHandOut& m, std::ostream* os) { printFields(os, m.count, m.tiles); }
void PrintTo(const ClaimOut& m, std::ostream* os) { printFields(os, int(m.seat), int(m.option), m.words, m.shownHand); }
void PrintTo(const DiscardOut& m, std::ostream* os) { printFields(os, int(m.seat), int(m.option), m.words); }
void PrintTo(const ContinueOut& m, std::ostream* os) { printFields(os, int(m.seat), m.ready, m.standUp); }
void PrintTo(const LoginOut& m, std::ostream* os)
{
    printFields(os, m.reconnect, m.userName, m.userPass, m.token, m.reconnectId);
}

} // namespace torvelle::wire

namespace torvelle::testing {
namespace {

using namespace torvelle::wire;

// One row: the message encoded, its type byte and its header as the client
// reads it, the token bytes left to the sender, and the message decoded.
template <class M>
void roundTrip(const char* what, MsgType type, MsgFrame (*encode)(const M&), M (*decode)(const MsgFrame&), const M& m)
{
    // Each failure is labelled with the row's name, since one test runs many rows through this
    // helper.
    SCOPED_TRACE(what);
    const MsgFrame f = encode(m);
    // Every message here has a one-byte type, so the type's high byte must stay zero.
    EXPECT_EQ(f[frameoff::TypeHigh], 0);
    // The header is read back with the client's own DecodeHead, not by indexing the frame, so both
    // sides must agree on where the type sits.
    EXPECT_EQ(DecodeHead(f).type, TypeByte(type));
    // The encoder leaves the two token bytes at zero; stamping them is the sender's task.
    EXPECT_EQ(f.token(), (std::array<uint8_t, 2>{}));
    // Comparing whole messages needs operator== on each type. A field that is dropped or moved by
    // the encoder shows up here, with the PrintTo output above.
    EXPECT_EQ(decode(f), m);
}

TEST(MessageRoundTrip, LoginAndSeating)
{
    roundTrip("login reply", MsgType::Login, EncodeLoginReply, DecodeLoginReply,
              LoginReply{.result = 1, .turnSeconds = 8, .timeoutLimit = 3, .adUrl = "http://ad.vemba.net/x"});
    roundTrip("reconnect refused", MsgType::ReconnectReply, EncodeReconnectReply, DecodeReconnectReply,
              ReconnectReply{.accepted = false});
    roundTrip("reconnect accepted", MsgType::ReconnectReply, EncodeReconnectReply, DecodeReconnectReply,
              ReconnectReply{.accepted = true});
    roundTrip("seat name", MsgType::SeatName, EncodeSeatName, DecodeNameMessage,
              NameMessage{.seat = 4, .w3 = 0, .name = "carol"});
    roundTrip("ready", MsgType::Ready, EncodeReady, DecodeNameMessage, NameMessage{.seat = 1, .w3 = 1, .name = "bob"});
    // Num52 must equal the value that its eight overlapping bytes decode to. The low four bytes
    // are zero and the high four hold Points = 100, so the value is 100 × 4294967296 =
    // 429496729600.
    UserRecord rec{.NickName = QStringLiteral("小明ab"), .FaceCode = "w3", .SexByte = 0, .PlaceName = QStringLiteral("北京"),
                   .Points = 100, .MemberLevel = 2, .Gold = 12345, .Num40 = 7, .LevelTitle = QStringLiteral("新手"),
                   // bytes 76..83: the place name's last four (zeros) and the points' low four
                   .Num52 = 100.0 * 4294967296.0, .Num60 = 9, .RoomWord = 11, .LoginCount = 1, .DropCount = 2,
                   .WinCount = 3, .LossCount = 4, .AccountName = "alice", .TagText = QStringLiteral("VIP玩家"),
                   .VoiceLang = "27", .VoiceCode = "10", .UserId = 1001, .VipGrade = 5};
    // The user record rides inside the user frame, so the nested record's fields are compared too.
    roundTrip("user record", MsgType::UserInfo, EncodeUserFrame, DecodeUserFrame,
              UserFrame{.rawSeat = 0x14, .ready = true, .wealth = 70000, .wealthFlag = true, .noPlugin = false,
                        .record = rec});
    // The reconnect identifier mixes a byte with the top bit set, a zero and 0x7F. Each must come
    // back unchanged through encode and decode.
    roundTrip("table formed", MsgType::TableStatus, EncodeTableStatus, DecodeTableStatus,
              TableStatus{.kind = TableStatus::TableFormed, .seat = 4, .w1 = 1, .wealth = 123456,
                          .reconnectId = {0x80, 1, 0, 0x7F}});
    roundTrip("departure", MsgType::Departure, EncodeUserLeave, DecodeUserLeave,
              UserLeave{.name = "bob", .shortCountdown = true});
    roundTrip("exit notice", MsgType::ExitNotice, EncodeExitNotice, DecodeExitNotice,
              ExitNotice{.text = QStringLiteral("您的金币不足，请充值！")});
}

TEST(MessageRoundTrip, Notices)
{
    // Subtype 6 carries a colour as well as its text.
    roundTrip("coloured ticker notice", MsgType::Notice, EncodeServerNotice, DecodeServerNotice,
              ServerNotice{.subtype = 6, .text = QStringLiteral("XX3XX比赛开始"), .color = 0xFF8000});
    // Subtype 7 carries no colour; its text is compared as written.
    roundTrip("reward", MsgType::Notice, EncodeServerNotice, DecodeServerNotice,
              ServerNotice{.subtype = 7, .text = QStringLiteral("x;1500;y;12")});
    // With colour 0xFF8000, bytes 9 to 11 hold the colour's bytes from low to high: 0x00, 0x80 and
    // 0xFF.
    const MsgFrame f = EncodeServerNotice({.subtype = 6, .text = QStringLiteral("a"), .color = 0xFF8000});
    EXPECT_EQ(f[9], 0x00);   // red, green, blue
    EXPECT_EQ(f[10], 0x80);
    EXPECT_EQ(f[11], 0xFF);
    // The text of a subtype-6 notice begins at byte 18.
    EXPECT_EQ(f[18], 'a');
    // The text of a subtype-8 notice begins one byte later, at byte 19.
    EXPECT_EQ(EncodeServerNotice({.subtype = 8, .text = QStringLiteral("b")})[19], 'b');
}

TEST(MessageRoundTrip, GoldAndNoticeTextsEndBeforeTheToken)
{
    // Texts that run unterminated to the end of the frame: they stop at
    // byte 255, before the token and the frame id.
    struct Case {
        MsgType type;
        int subtype;
        int from;
    };
    // Each case gives the byte at which that frame's text begins. A gold message starts at 25, a
    // subtype-1 notice at 18 and a subtype-8 notice at 19.
    for (const Case& k : {Case{MsgType::MyGold, 0, 25}, Case{MsgType::Notice, 1, 18}, Case{MsgType::Notice, 8, 19}}) {
        MsgFrame f;
        // The rest of the frame keeps its default bytes. Only the type, the subtype at byte 16 and
        // the text bytes are set.
        f[frameoff::Type] = TypeByte(k.type);
        f[16] = static_cast<uint8_t>(k.subtype);
        // The 'a' bytes run on past byte 255 into the token and frame id, so a decoder that read
        // on to FrameSize would return a longer text.
        for (int i = k.from; i < FrameSize; ++i)
            f[i] = 'a';
        const QString text = k.type == MsgType::MyGold ? DecodeMyGold(f).text : DecodeServerNotice(f).text;
        // The text length is 256 minus its start: 238 characters from byte 18, 237 from byte 19
        // and 231 from byte 25.
        EXPECT_EQ(text, QString(256 - k.from, QLatin1Char('a'))) << k.from;
    }
}

TEST(MessageRoundTrip, HandInProgress)
{
    roundTrip("hand start", MsgType::HandStart, EncodeHandStart, DecodeHandStart,
              HandStart{.seat = 1, .dice = {3, 4, 2, 5}, .diceDouble = 1});
    roundTrip("deal", MsgType::Deal, EncodeDeal, DecodeTileDraw, TileDraw{.seat = 2, .tiles = {0x21, 0x85, 0x15, 0x17}});
    // A draw carries a single tile; the three leading zeros must survive the round trip as zeros.
    roundTrip("draw", MsgType::Draw, EncodeDraw, DecodeTileDraw, TileDraw{.seat = 4, .tiles = {0, 0, 0, 0x29}});
    roundTrip("countdown", MsgType::StartCountdown, EncodeStartCountdown, DecodeStartCountdown,
              StartCountdown{.start = true});
    roundTrip("no countdown", MsgType::StartCountdown, EncodeStartCountdown, DecodeStartCountdown,
              StartCountdown{.start = false});
    // The prompt fills every part at once, with claim bits, an added kong, two concealed kongs and
    // three hints, so that no field is left at its default.
    roundTrip("turn prompt", MsgType::TurnPrompt, EncodeTurnPrompt, DecodeTurnPrompt,
              TurnPrompt{.seat = 1, .option = 7, .claims = 0x99, .kongs = {.added = 0x29, .concealed = {0x21, 0x25}},
                         .liangOffer = 1, .hints = {0x17, 0x81, 0x85}, .seconds = 12});
    roundTrip("discard with a shown hand", MsgType::Discard, EncodeSeatDiscard, DecodeSeatDiscard,
              SeatDiscard{.seat = 4, .tile = 0x29, .notDrawn = 1,
                          .decl = {.kind = 1, .hidden = 2, .shown = {.count = 3, .tiles = {0x21, 0x22, 0x23}}}});
    // A claim's declaration has a hidden count but no shown hand. The empty shown-hand part must
    // decode as empty too.
    roundTrip("claim", MsgType::Claim, EncodeSeatClaim, DecodeSeatClaim,
              SeatClaim{.seat = 2, .action = action::Pong, .tiles = {0x25, 0x25, 0x25}, .decl = {.kind = 2, .hidden = 1, .shown = {}}});
    // Two message types share the decoder DecodeLiangAccept. The accepted form carries only a
    // seat; the list form adds a mode and hints.
    roundTrip("shown hand accepted", MsgType::ShowHandAccepted, EncodeShowHandAccepted, DecodeLiangAccept,
              LiangAccept{.seat = 2});
    roundTrip("shown hand list", MsgType::ShowHandList, EncodeShowHandList, DecodeLiangAccept,
              LiangAccept{.seat = 2, .mode = 2, .hints = {0x17, 0x81}});
    roundTrip("face-up wall tile", MsgType::FaceUpWallTile, EncodeFlipTile, DecodeFlipTile,
              FlipTile{.tile = 0x29, .multiplier = 3, .atOnce = true});
    roundTrip("reveal", MsgType::ShowHands, EncodeShowHands, DecodeShowHands,
              ShowHands{.seat = 4, .tiles = {0x21, 0x21, 0x22, 0x23, 0x85, 0x86, 0x87, 0x15, 0x15, 0x15, 0x17, 0x17,
                                             0x29, 0x29}});
    roundTrip("chat line", MsgType::Chat, EncodeChatLine, DecodeChatLine,
              ChatLine{.kind = 1, .number = 3, .text = QStringLiteral("你好 hi"), .senderName = "bob", .seatBit = 4});
}

TEST(MessageRoundTrip, EndOfHandAndSnapshot)
{
    // The total goes onto the wire negated and is negated back on decode. -1234 only survives if
    // both steps happen.
    roundTrip("seat result, total negated on the wire", MsgType::SeatResult, EncodeSeatResult, DecodeSeatResult,
              SeatResult{.seat = 4, .totalScore = -1234, .goldChange = 1234, .scoreFlag = true, .hasPctLabel = false,
                         .pctLabel = {}, .goldCapped = 1,
                         .bonus = -7, .subTotal = -1234});
    roundTrip("seat result with a percentage", MsgType::SeatResult, EncodeSeatResult, DecodeSeatResult,
              SeatResult{.seat = 1, .totalScore = 500, .goldChange = 0, .hasPctLabel = true,
                         .pctLabel = QStringLiteral("本局输赢的百分之五十"), .bonus = 9, .subTotal = 500});
    // The lowest total has no opposite: it is kept at the highest.
    MsgFrame lowest = EncodeSeatResult(SeatResult{.seat = 4, .hasPctLabel = true});
    lowest[23] = 0x80;
    lowest.setWord(1, 0);
    // The decoded total is INT64_MAX, not a wrapped or negative value.
    EXPECT_EQ(DecodeSeatResult(lowest).totalScore, INT64_MAX);
    Settlement s{.seat = 2, .baseStake = -2, .currency = 300, .pct = 55};
    // The first row, a middle row and the last row carry different values. A shifted or truncated
    // row table would then fail the comparison.
    s.rows[0] = 0x10;
    s.rows[20] = 9;
    s.rows[Settlement::Rows - 1] = 0xFF;
    roundTrip("settlement", MsgType::Settlement, EncodeSettlement, DecodeSettlement, s);
    // The river, front and back counts differ from one another, and the face-up and concealed
    // counts match their lists' lengths.
    roundTrip("snapshot", MsgType::Snapshot, EncodeSeatSnapshot, DecodeSeatSnapshot,
              SeatSnapshot{.seat = 1, .riverCount = 5, .frontCount = 47, .backCount = 82,
                           .faceUp = {0x25, 0x25, 0x25}, .faceUpCount = 3, .concealed = {0x81, 0x15}, .concealedCount = 2});
}

// What the client sends, as the server reads it.
TEST(MessageRoundTrip, TheClientsFrames)
{
    // The decoder of the client's frames returns an optional. It compares equal to the message
    // only when the type matched and every field came back.
    EXPECT_EQ(DecodeDiscard(EncodeDiscard(2, 9, {0, 1, 0, 0x4029})), (DiscardOut{2, 9, {0, 1, 0, 0x4029}}));
    // One claim carries action words and no shown hand, the other a shown hand and no words. Both
    // shapes must come back whole.
    const ClaimOut claims[] = {
        {.seat = 2, .option = 9, .words = {action::Pong, 0x2025, 0x2025, 0x2025}, .shownHand = {}},
        {.seat = 2, .option = 3, .words = {}, .shownHand = ShownHandOut{2, {0x21, 0x25}}},
    };
    for (const ClaimOut& m : claims)
        EXPECT_EQ(DecodeClaim(EncodeClaim(m)), m);
    // The continue and stand-up frames share one decoder. The continue frame sets only ready, the
    // stand-up frame only standUp.
    EXPECT_EQ(DecodeContinue(EncodeContinue(2)), (ContinueOut{.seat = 2, .ready = true}));
    EXPECT_EQ(DecodeContinue(EncodeStandUp(2)), (ContinueOut{.seat = 2, .standUp = true}));
    EXPECT_EQ(DecodeHeartbeat(EncodeHeartbeat(4)), 4);

    // EncodeLogin returns an optional, so the frame is only used once it exists.
    const std::optional<MsgFrame> login = EncodeLogin("alice", "secret");
    ASSERT_TRUE(login);
    EXPECT_EQ(DecodeLogin(*login), (LoginOut{.userName = "alice", .userPass = "secret"}));
    // The reconnect frame reuses the login frame and adds the token and the identifier. The four
    // identifier bytes are read low byte first: 0x80 + 1 × 256 = 384.
    EXPECT_EQ(DecodeLogin(EncodeReconnect(*login, {0x5A, 0xA5}, {0x80, 1, 0, 0})),
              (LoginOut{.reconnect = true, .userName = "alice", .userPass = "secret", .token = {0x5A, 0xA5},
                        .reconnectId = 384}));

    // A chat line reaches the other clients as it was written.
    const std::optional<MsgFrame> chat =
        EncodeChat({.seat = 4, .kind = 1, .number = 3, .text = QStringLiteral("你好"), .ownName = "alice"});
    ASSERT_TRUE(chat);
    // DecodeChatLine is the decoder used for the chat lines the client receives. Equality here
    // means a line built by EncodeChat decodes to the same kind, number, text, sender name and
    // seat bit.
    EXPECT_EQ(DecodeChatLine(*chat),
              (ChatLine{.kind = 1, .number = 3, .text = QStringLiteral("你好"), .senderName = "alice", .seatBit = 4}));
    // A phrase of the second list carries its mark; an emoticon goes with no text.
    const std::optional<MsgFrame> phrase = EncodeChat(
        {.seat = 2, .kind = 2, .whisperSeat = 4, .listMark = 97, .number = 2, .text = QStringLiteral("x"), .ownName = "al"});
    ASSERT_TRUE(phrase);
    // Word 1 takes the whisper seat and word 2 the list mark: 4 and 97.
    EXPECT_EQ(std::make_tuple(phrase->word(1), phrase->word(2)), std::make_tuple(4, 97));
    const std::optional<MsgFrame> emoticon = EncodeChat({.seat = 2, .kind = 3, .number = 5, .ownName = "alice"});
    ASSERT_TRUE(emoticon);
    // The emoticon's text is left unset in the input and decodes as empty.
    EXPECT_EQ(DecodeChatLine(*emoticon), (ChatLine{.kind = 3, .number = 5, .senderName = "alice", .seatBit = 2}));
    // Kind 0 yields no frame at all.
    EXPECT_FALSE(EncodeChat({.seat = 2, .kind = 0, .ownName = "alice"}));
}

TEST(MessageRoundTrip, DecodersOfTheClientsFramesTakeOnlyTheirOwnType)
{
    // A claim frame is used as the foreign type for every other decoder. The last check confirms
    // that the claim decoder itself still accepts it.
    const MsgFrame claim = EncodeClaim({.seat = 1, .option = 0, .words = {}, .shownHand = {}});
    EXPECT_FALSE(DecodeDiscard(claim));
    EXPECT_FALSE(DecodeContinue(claim));
    EXPECT_FALSE(DecodeHeartbeat(claim));
    EXPECT_FALSE(DecodeLogin(claim));
    MsgFrame wide = EncodeDiscard(1, 0, {});
    // Only the high type byte changes. The discard decoder must compare the full 16-bit type and
    // not just its low byte 2.
    wide[frameoff::TypeHigh] = 1;   // type 0x102, not a discard
    EXPECT_FALSE(DecodeDiscard(wide));
    EXPECT_TRUE(DecodeClaim(claim));
}

} // namespace
} // namespace torvelle::testing

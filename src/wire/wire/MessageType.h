#pragma once
// The message types of the game protocol (byte 3 of a frame), both ways,
// and the action codes of the claims.
#include <cstdint>

namespace torvelle {

enum class MsgType : uint8_t {
    Deal = 1,             // four tiles for one seat
    Discard = 2,          // a seat's discard; the own discard (client)
    SeatName = 3,         // a seat's name, in pieces
    HandStart = 4,        // banker, dice, wall break
    Draw = 5,             // one tile for one seat
    TurnPrompt = 6,       // what a seat may do now
    Claim = 7,            // a claim performed; the own claim or pass (client)
    SeatResult = 9,       // a seat's result of the hand
    ShowHandAccepted = 10, // shown hand accepted, no triplets kept
    ShowHandList = 11,    // shown hand accepted with a list
    FaceUpWallTile = 12,
    StartCountdown = 13,  // the 3-2-1 pictures
    ShowHands = 15,       // every hand revealed
    TableStatus = 16,     // table status; continue and stand-up (client)
    Settlement = 17,      // three frames per hand
    Login = 18,           // the login (client) and its reply
    Chat = 19,
    UserInfo = 20,
    Departure = 21,
    ExitNotice = 22,
    Ready = 23,
    Heartbeat = 24,       // client
    Reconnect = 28,       // client
    ReconnectReply = 29,
    Snapshot = 40,        // the table after a reconnection, three frames
    Plugin44 = 44,
    Plugin45 = 45,        // prop plug-in messages, both ways
    Plugin46 = 46,
    RoomStandings = 47,
    MatchFirst = 71,      // tournament messages 71..99
    MatchSign = 72,       // sign-up request (client) and its reply
    MatchUnsign = 73,     // a sign-up withdrawn
    MySignList = 74,      // the runs the player is signed up for
    MatchState = 75,      // a run started, ended or cancelled
    LiveRank = 77,        // the player's place during a run
    FinalRank = 78,       // the player's place at the end of a run
    SortList = 79,        // ranking request (client) and a ranking page
    MatchConfig = 80,     // the match-information file: URL and digest
    ServerTime = 81,      // time request (client) and the server's clock
    MatchList = 82,       // the schedule of match runs
    NextRun = 83,         // the next run of a match
    BagList = 85,         // the whole bag
    BagChange = 86,       // one item of the bag changed
    SignCount = 87,       // sign-up count of a run
    PrizePool = 88,       // jade pool of a run
    Champion = 89,        // the champion of a finished run
    AutoSignTime = 90,    // the automatic sign-up window
    MyGold = 91,          // a change of the player's gold
    SeatGold = 92,        // a seat's gold
    MarqueeNotice = 93,   // a notice for the ticker; an item order (client)
    ItemOrder = 93,       // the client's item order (the server's 93 is the ticker's)
    PrizeList = 94,       // prize-winner list, both ways
    Notice = 95,          // prize-pool and reward notices; a request (client)
    MatchLast = 99,
    Plugin100 = 100,
};

constexpr uint8_t TypeByte(MsgType t) { return static_cast<uint8_t>(t); }

// The action bits of claims: offered in a turn prompt's w0, chosen in the
// own claim's w0, performed in a seat's claim message.
namespace action {
constexpr int Pass = 1, Chow = 4, Pong = 8, DirectKong = 16, ConcealedKong = 32,
              AddedKong = 64, Win = 128;
}

} // namespace torvelle

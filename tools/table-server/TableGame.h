#pragma once
// One table of three seats: seat 0 is the client's, seats 1 and 2 are played
// by the server's robots. Frames from the client go in, frames for the client
// come out through the sink; nothing here knows about sockets. While the
// client's link is down the table waits (no robot moves, no draws), so that
// the snapshot sent at the reconnection shows the table as it stood when the
// link broke, and play goes on from there.
#include "Announcements.h"
#include "Bag.h"
#include "ClaimOffers.h"
#include "Frames.h"
#include "PropService.h"
#include "Scheduler.h"
#include "TableChat.h"
#include "Wall.h"

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace tableserver {

struct GameOptions {
    std::uint64_t seed = 1;
    int robotDelayMs = 300;
    int startDelayMs = 1000;  // from the login to the first hand
    int turnSeconds = 8;
    int baseStake = 10;
    // The login reply's limit of own time-outs in a row before the client
    // hands its turns over.
    int timeoutLimit = 3;
    // The dice doubling of every hand (type 4 byte 18) and the wealth
    // multiplier the table status carries (type 16 bytes 16-19); 0 = none.
    int diceDouble = 0;
    int wealth = 0;
    Announcements announce{};
    QString adUrl{};          // the login reply's advertisement page
    bool countdown = false;   // the 3-2-1 (type 13) 4.5 s before each hand
    bool flipTile = false;    // a wall tile turned up after each win
    bool seatChange = false;  // the end-of-hand status announces a seat change
    int watchers = 0;         // the first hand waits for this many watchers
    ChatOptions chat{};       // the robots' chat
    Bag bag{};                // the player's bag (85 after the login, 86 per hand)
    bool props = false;       // props and chests (PropService.h)
    int wallReserve = 0;      // tiles left in the wall when a hand ends drawn
};

// How a hand ended, for the services that settle their own business with it.
struct HandOutcome {
    bool clientWon = false;
    QString clientAccount;
};

// A service beside play (the matches, the cigarettes): its frames after
// each login, its answers to the client frames it serves (nothing: not its
// frame), its frames at each hand's start (before the deal), right after a
// hand's settlement frames and when the client asks for the next hand.
struct SideService {
    using Frames = std::function<std::vector<Frame>()>;
    Frames afterLogin;
    std::function<std::optional<std::vector<Frame>>(const Frame&)> answer;
    Frames handStarted = [] { return std::vector<Frame>{}; };
    std::function<std::vector<Frame>(const HandOutcome&)> handEnded = [](const HandOutcome&) {
        return std::vector<Frame>{};
    };
    Frames clientContinued = [] { return std::vector<Frame>{}; };
};

enum class Phase { NoClient, Waiting, AwaitTurn, AwaitClaims, HandOver };

struct SeatState {
    QString account;
    bool robot = true;
    Tiles concealed;
    Melds melds;
    int river = 0;          // discards still lying in the river
    bool declared = false;  // 亮倒
    int hiddenTriplets = 0;
    bool continued = false;
    Tile lastDraw = 0;
    bool drewFromKong = false;
};

class TableGame {
public:
    using Sink = std::function<void(const Frame&)>;

    TableGame(GameOptions options, Scheduler& scheduler, Sink toClient);

    // Walls for the next hands, one a hand, the last one kept for every
    // hand after it; a shuffled wall when none is queued.
    void queueWall(Wall wall) { walls_.push_back(std::move(wall)); }
    // The next discards of robot seat (1 or 2), each thrown when held, until used up.
    void planRobotDiscards(int seat, Tiles tiles) { robotPlan_.set(seat, std::move(tiles)); }
    void addService(SideService s) { services_.push_back(std::move(s)); }
    // The player's bag, which services may change (they send its 86s).
    Bag& bag() { return options_.bag; }

    void onClientFrame(const Frame& f);
    void onClientDisconnected() { connected_ = false; }
    // Called when the client stood up and its connection should end.
    std::function<void()> onClientLeft;

    Phase phase() const { return phase_; }
    const SeatState& seat(int i) const { return seats_[i]; }
    int banker() const { return banker_; }
    int handsStarted() const { return handsStarted_; }
    int rejectedFrames() const { return rejected_; }
    const Wall& wall() const { return wall_; }
    const Settlement& lastSettlement() const { return lastSettlement_; }
    bool clientConnected() const { return connected_; }
    Token token() const { return token_; }
    std::uint32_t reconnectId() const { return reconnectId_; }

    // A watcher's login: the reply, the three seats' records and, in the
    // middle of a hand, the snapshot with the concealed tiles hidden.
    std::vector<Frame> watcherWelcome() const;
    // A watcher logged in; the first hand may be waiting for it.
    void watcherJoined();

private:
    struct ClaimState {
        int offered = 0;   // action bits, 0: nothing to claim
        int choice = -1;   // -1: undecided
    };

    // Stamps the table's token into the frame and hands it to the client.
    void send(Frame f);
    void sendDraw(int seat, Tile tile);
    void sendClaim(int seat, int act, std::array<Tile, 3> tiles);
    void reject() { ++rejected_; }
    void later(std::function<void()> job);
    void after(int delayMs, std::function<void()> job);
    void resumeWaiting();

    void handleLogin(const wire::LoginOut& r);
    void handleReconnect(const wire::LoginOut& r);
    void handleStandUp();
    void handleDiscard(const wire::DiscardOut& r);
    void handleAction(const wire::ClaimOut& r);
    bool handleTurnAction(const wire::ClaimOut& r);
    bool handleDeclare(const wire::ShownHandOut& hidden);
    void handleContinue();
    void relayChat(const Frame& f);

    void sendSeating();
    UserRecord userRecord(int seat) const;
    void startHand();
    // Starts the next hand, after the 3-2-1 when it is on.
    void beginHand();
    void sendFlipTile();
    void dealTiles();
    void drawFor(int seat, bool fromBack);
    void beginTurn(int seat, bool afterDraw);
    int turnOptions(int seat) const;
    void robotTurn(int seat);
    void discard(int seat, Tile tile);
    void openClaims();
    int claimOptions(int seat) const;
    static int robotChoice(int offered);
    void resolveClaims();
    void applyClaim(int seat, int act);
    void kong(int seat, MeldKind kind, Tile tile);
    void win(int seat, bool selfDrawn);
    void endHand(int winner, int discarder);
    void sendResults(const FinishedHand& hand);
    void seatContinued(int seat);
    void sendSnapshot();
    std::vector<Frame> snapshotFrames(bool hideConcealed) const;

    ChatSeat chatSeat(int seat) const { return {seatBit(seat), seats_[seat].account}; }

    bool answeredByService(const Frame& f);
    void sendFromServices(SideService::Frames SideService::*hook);

    std::vector<SideService> services_;
    DiscardPlan robotPlan_;
    GameOptions options_;
    TableChat chat_;
    RobotProps robotProps_;
    Scheduler& scheduler_;
    Sink sink_;
    std::mt19937_64 rng_;
    std::deque<Wall> walls_;

    Phase phase_ = Phase::NoClient;
    std::array<SeatState, 3> seats_;
    Wall wall_;
    int banker_ = 0;
    int handsStarted_ = 0;
    int generation_ = 0;
    bool connected_ = false;
    Token token_{};
    std::uint32_t reconnectId_ = 0;
    int rejected_ = 0;
    int watchersJoined_ = 0;
    bool startHeld_ = false;  // the first hand waits for the watchers
    std::vector<std::function<void()>> waiting_;  // moves held while the client is away

    int turnSeat_ = 0;
    bool turnAfterDraw_ = false;
    int turnOffered_ = 0;
    bool mayDeclare_ = false;
    bool declaring_ = false;  // the next discard carries the declaration
    std::uint8_t promptOption_ = 0;
    bool clientPromptOpen_ = false;
    PromptInfo clientPrompt_;

    Tile lastDiscard_ = 0;
    int discarder_ = -1;
    bool discardAfterKong_ = false;
    std::array<ClaimState, 3> claims_;
    Settlement lastSettlement_;
};

} // namespace tableserver

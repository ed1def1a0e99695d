#pragma once
// The table's cigarettes (--cigarettes), on the player's bag (--bag 3:N):
//   - an order (93, kind 2) buys cigarettes with gold: the bag's change (86)
//     and the gold taken (91); an order beyond the gold is refused with a
//     notice (95);
//   - a stake (93, kind 3) leaves the bag after each hand's settlement
//     frames (86) and feeds the prize pool (95/1); when the player won the
//     hand, each staked cigarette is a draw: an amount of gold of 1000 or
//     more, jade now and then (95/7, 91), the win joins the winners list
//     and the news is announced (94/4, byte 17 = 255);
//   - a notice request (95) is answered with the pool (95/1);
//   - a winners request (94, key k) with the records above k, newest first.
#include "Frames.h"
#include "TableGame.h"

#include <QString>

#include <optional>
#include <random>
#include <vector>

class QCommandLineOption;
class QCommandLineParser;

namespace tableserver {

class CigaretteService {
public:
    static constexpr int Cigarette = 3;       // the item id
    static constexpr int Price = 100;         // gold a cigarette
    static constexpr std::int64_t StartPool = 1000000;

    CigaretteService(Bag& bag, std::uint64_t gold, std::uint64_t seed);

    // The answer to a client frame of the cigarettes; nothing for others.
    std::optional<std::vector<Frame>> answer(const Frame& f);
    // The stake settled after a hand.
    std::vector<Frame> afterSettlement(const HandOutcome& hand);

    std::int64_t pool() const { return pool_; }
    int stake() const { return stake_; }
    std::uint64_t gold() const { return gold_; }

private:
    std::vector<Frame> order(std::uint8_t kind, std::uint32_t item, std::uint32_t count);
    std::vector<Frame> buy(std::uint32_t count);
    std::vector<Frame> draw(const QString& account);
    Frame poolNotice() const;
    Frame winnersAbove(std::uint32_t key) const;
    void addWinner(const QString& name, std::int32_t amount, std::int16_t jade, bool big);

    Bag& bag_;
    std::uint64_t gold_;
    std::mt19937_64 rng_;
    int stake_ = 0;
    std::int64_t pool_ = StartPool;
    std::vector<torvelle::wire::PrizeWinnerRecord> winners_;   // oldest first
};

// The service at the table, on the table's bag.
void addCigarettes(TableGame& game, std::uint64_t seed);
// --cigarettes: the option; installs the service at the table when set.
QCommandLineOption CigarettesOption();
void installCigarettes(const QCommandLineParser& parser, TableGame& game, std::uint64_t seed);

} // namespace tableserver

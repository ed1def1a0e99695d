#pragma once
// A tournament at the table (--tournament, which brings the matches of
// --match): beside the match service's frames the player's bag (one item
// unknown to any catalogue), a greeting and the prize pool after the login;
// after the sign-up the run's sign-up count and jade pool; at the first
// hand after the sign-up (or once the start has passed) the run starts: the
// server clock moves on to the start when it is still ahead, then the
// run's start, the next run and a coloured notice; after each hand of the
// run the player's place among a dozen made-up entrants, the ranking in
// slices of at most six rows on request; when the player asks for the next
// hand after the run's last hand (--tournament-hands N, default 2) the final
// place, the run's end, the champion, the prize's gold, another seat's
// gold, the bag's prize item, the prize banners and the wealth line.
#include "Bag.h"
#include "Frames.h"
#include "MatchService.h"

#include <QCommandLineOption>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCommandLineParser;

namespace tableserver {

class TableClock;
class TableGame;

struct TournamentOptions {
    int hands = 2;                  // hands of the run
    std::vector<Bag::Item> bag{};   // the table's bag; cigarettes when empty
};

class TournamentRun {
public:
    // `account(seat)` gives a seat's account name (0: the player's).
    TournamentRun(TournamentOptions options, MatchSetup match, std::function<QString(int seat)> account);

    std::vector<Frame> afterLogin();
    std::optional<std::vector<Frame>> answer(const Frame& f);
    std::vector<Frame> handStarted();
    std::vector<Frame> handEnded();
    std::vector<Frame> clientContinued();

    // The player's place and score now: 1 + the entrants above.
    int place() const;
    int score() const;

private:
    struct Entrant {
        QString name;
        std::int32_t score = 0;
    };
    enum class Stage { Open, Running, Over };

    std::vector<Entrant> ranking() const;
    std::vector<Frame> startRun();
    std::vector<Frame> rankSlices(std::int32_t id) const;
    std::vector<Frame> endRun();
    std::vector<Frame> prizes() const;
    int cigarettes() const;

    TournamentOptions options_;
    MatchSetup match_;
    std::function<QString(int)> account_;
    Stage stage_ = Stage::Open;
    int handsPlayed_ = 0;           // hands of the run ended
};

// --tournament and --tournament-hands N. Installed, the tournament answers
// at the table in place of the plain matches; without --tournament the
// matches install as --match asks.
struct TournamentCommandLine {
    QCommandLineOption tournament{"tournament", "Run a tournament at the table (implies --match): its run, "
                                  "places, ranking, end, champion and prizes."};
    QCommandLineOption hands{"tournament-hands", "Hands of the tournament's run (default 2).", "n", "2"};

    void addTo(QCommandLineParser& parser) const;
    bool install(const QCommandLineParser& parser, const MatchCommandLine& matches, AdServer& ads,
                 TableGame& game, std::vector<Bag::Item> bag) const;
};

} // namespace tableserver

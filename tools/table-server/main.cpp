// table-server: a stand-in game server for one table on a loopback port.
#include "AdServer.h"
#include "Bag.h"
#include "CigaretteService.h"
#include "MatchService.h"
#include "PropService.h"
#include "TableServer.h"
#include "TournamentRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace tableserver;

namespace {

// Reads the whole file, parses it with Wall::parse and queues the result on the game, so repeated
// --wall options queue walls in command-line order. An unreadable file or a parse failure prints a
// message and returns false, and main then exits with code 2.
bool loadWall(const QString& path, TableGame& game)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "table-server: cannot read %s\n", qPrintable(path));
        return false;
    }
    // Filled by Wall::parse and printed only when it returns no wall.
    std::string error;
    auto wall = Wall::parse(file.readAll().toStdString(), &error);
    if (!wall) {
        std::fprintf(stderr, "table-server: %s: %s\n", qPrintable(path), error.c_str());
        return false;
    }
    game.queueWall(*wall);
    return true;
}

// "seat=25,47,81": the robot seat's next discards.
bool planDiscards(const QString& spec, TableGame& game)
{
    // Example: "2=1a,2b" splits into "2" and "1a,2b", giving seat 2 and tiles 0x1a and 0x2b. A
    // spec without exactly one '=' or with a non-integer seat clears ok here.
    const QStringList parts = spec.split(QLatin1Char('='));
    bool ok = parts.size() == 2;
    const int seat = ok ? parts[0].toInt(&ok) : 0;
    Tiles tiles;
    // Once ok is false the loop runs over an empty list, so no tile is parsed. A spec such as "1="
    // passes with an empty tile list.
    for (const QString& code : ok ? parts[1].split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList{}) {
        bool tileOk = false;
        const uint tile = code.trimmed().toUInt(&tileOk, 16);
        // A code that is not hex or lies outside 1..255 fails the whole spec, e.g. "100" parses as
        // 256 and is rejected. The tile is still pushed, but a false ok discards the whole list
        // below.
        ok = ok && tileOk && tile > 0 && tile < 256;
        tiles.push_back(static_cast<Tile>(tile));
    }
    // Only seats 1 and 2 are accepted, so "0=1a" or "3=1a" fails even with good tiles.
    if (!ok || (seat != 1 && seat != 2)) {
        std::fprintf(stderr, "table-server: bad --robot-discards %s\n", qPrintable(spec));
        return false;
    }
    game.planRobotDiscards(seat, tiles);
    return true;
}

} // namespace

// Exit codes: 2 for a bad bag, wall or discard option, and 1 when the ad pages, the tournament or
// the table cannot be set up.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in game server: one table, the client and two robots.");
    parser.addHelpOption();
    QCommandLineOption port("port", "TCP port on 127.0.0.1 (default 8000).", "port", "8000");
    QCommandLineOption seed("seed", "Seed of the shuffles (default 1).", "n", "1");
    QCommandLineOption wall("wall", "File of 84 tile codes in hex: the wall of the next hand; repeat for "
                            "later hands, the last wall serves every hand after it.", "file");
    QCommandLineOption delay("robot-delay-ms", "Pause before each robot move (default 300).", "ms", "300");
    QCommandLineOption start("start-delay-ms", "Pause from the login to the first hand (default 1000).",
                             "ms", "1000");
    QCommandLineOption turn("turn-seconds", "Seconds of a turn shown to the client (default 8).", "s", "8");
    QCommandLineOption trace("trace", "Log every frame both ways to standard error.");
    QCommandLineOption notice("notice", "A notice for the client's ticker at every hand start.", "text");
    QCommandLineOption emoticons("emoticons", "Robots send an emoticon when they pong or win.");
    QCommandLineOption timeouts("timeout-limit", "Own time-outs in a row before the client plays alone (default 3).",
                                "n", "3");
    QCommandLineOption dice("dice-double", "Dice doubling of every hand, 0 none (default 0).", "n", "0");
    QCommandLineOption wealth("wealth", "Wealth multiplier of the table, 0 none (default 0).", "n", "0");
    QCommandLineOption plan("robot-discards",
                            "A robot's next discards: seat (1 or 2), '=', tile codes in hex, comma-separated; "
                            "each is thrown when held. May be repeated.",
                            "seat=tiles");
    QCommandLineOption adPort("ad-port", "Serve the advertisement pages on 127.0.0.1:N.", "N");
    QCommandLineOption countdown("countdown", "Send the 3-2-1 (type 13) 4.5 s before each hand.");
    QCommandLineOption flipTile("flip-tile", "Turn up a wall tile with a multiplier after each win.");
    QCommandLineOption seatChange("seat-change", "Announce a seat change with each end of a hand.");
    QCommandLineOption reserve("wall-reserve", "Tiles left in the wall when a hand ends drawn (default 0).", "n", "0");
    parser.addOption(reserve);
    const ChatCommandLine chat(parser);
    parser.addOptions({port, seed, wall, delay, start, turn, trace, notice, emoticons, timeouts, dice, wealth, plan,
                       adPort, countdown, flipTile, seatChange, WatchersOption(), PropsOption()});
    addBagOption(parser);
    parser.addOption(CigarettesOption());
    const MatchCommandLine matches;
    matches.addTo(parser);
    const TournamentCommandLine tournament;
    tournament.addTo(parser);
    // QCommandLineParser::process prints help or an error and exits the program on --help or an
    // unknown option.
    parser.process(app);

    GameOptions options;
    // Non-numeric text converts to 0, so a bad --seed silently becomes seed 0; the toInt reads
    // below behave the same way.
    options.seed = parser.value(seed).toULongLong();
    options.robotDelayMs = parser.value(delay).toInt();
    options.startDelayMs = parser.value(start).toInt();
    // Clamped to 3..15: 20 becomes 15, and 1 or non-numeric text (0) becomes 3.
    options.turnSeconds = qBound(3, parser.value(turn).toInt(), 15);
    options.wallReserve = qBound(0, parser.value(reserve).toInt(), 40);
    options.announce.notice = parser.value(notice);
    options.announce.emoticons = parser.isSet(emoticons);
    options.timeoutLimit = qBound(0, parser.value(timeouts).toInt(), 255);
    options.diceDouble = qBound(0, parser.value(dice).toInt(), 255);
    // Negative values become 0; there is no upper bound, unlike the 255 caps above.
    options.wealth = qMax(0, parser.value(wealth).toInt());
    options.countdown = parser.isSet(countdown);
    options.flipTile = parser.isSet(flipTile);
    options.seatChange = parser.isSet(seatChange);
    options.watchers = qMax(0, parser.value(WatchersOption()).toInt());
    chat.apply(parser, options.chat);
    // Must run before the tournament is installed, which reads options.bag.items.
    if (!readBagOption(parser, options.bag))
        return 2;
    options.props = parser.isSet(PropsOption());

    AdServer ads;
    readGoodsDirOption(parser, ads);
    // The ad server starts before TableServer is built, so options.adUrl is already filled when
    // options reach the server.
    if (parser.isSet(adPort)) {
        if (!ads.listen(static_cast<quint16>(parser.value(adPort).toUInt()))) {
            std::fprintf(stderr, "table-server: cannot serve pages on 127.0.0.1:%s\n", qPrintable(parser.value(adPort)));
            return 1;
        }
        options.adUrl = ads.tablePageUrl();
    }

    // Declared before server, so it is destroyed after it.
    QtScheduler scheduler;
    TableServer server(options, scheduler);
    server.setTrace(parser.isSet(trace));
    if (!tournament.install(parser, matches, ads, server.game(), options.bag.items))
        return 1;
    installCigarettes(parser, server.game(), options.seed);
    // Walls and robot plans are queued before listen, so they are in place before any client can
    // connect.
    for (const QString& file : parser.values(wall))
        if (!loadWall(file, server.game()))
            return 2;
    for (const QString& p : parser.values(plan))
        if (!planDiscards(p, server.game()))
            return 2;
    // Listening comes last; any setup failure above exits before the port opens.
    if (!server.listen(static_cast<quint16>(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "table-server: cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value(port)));
        return 1;
    }
    // Prints server.port() instead of echoing the option text.
    std::fprintf(stderr, "table-server: listening on 127.0.0.1:%u\n", unsigned(server.port()));
    // Runs the event loop until the application quits; its return value becomes the exit code.
    return app.exec();
}

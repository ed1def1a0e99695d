// table-server: a stand-in game server for one table on a loopback port.
#include "AdServer.h"
#include "TableServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace tableserver;

namespace {

bool loadWall(const QString& path, TableGame& game)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "table-server: cannot read %s\n", qPrintable(path));
        return false;
    }
    std::string error;
    auto wall = Wall::parse(file.readAll().toStdString(), &error);
    if (!wall) {
        std::fprintf(stderr, "table-server: %s: %s\n", qPrintable(path), error.c_str());
        return false;
    }
    // The same wall for every hand, so that a test can count on it.
    for (int i = 0; i < 64; ++i)
        game.queueWall(*wall);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in game server: one table, the client and two robots.");
    parser.addHelpOption();
    QCommandLineOption port("port", "TCP port on 127.0.0.1 (default 8000).", "port", "8000");
    QCommandLineOption seed("seed", "Seed of the shuffles (default 1).", "n", "1");
    QCommandLineOption wall("wall", "File of 84 tile codes in hex: the wall of every hand.", "file");
    QCommandLineOption delay("robot-delay-ms", "Pause before each robot move (default 300).", "ms", "300");
    QCommandLineOption start("start-delay-ms", "Pause from the login to the first hand (default 1000).",
                             "ms", "1000");
    QCommandLineOption turn("turn-seconds", "Seconds of a turn shown to the client (default 8).", "s", "8");
    QCommandLineOption trace("trace", "Log every frame both ways to standard error.");
    QCommandLineOption adPort("ad-port", "Serve the advertisement pages on 127.0.0.1:N.", "N");
    QCommandLineOption countdown("countdown", "Send the 3-2-1 (type 13) 4.5 s before each hand.");
    QCommandLineOption flipTile("flip-tile", "Turn up a wall tile with a multiplier after each win.");
    QCommandLineOption seatChange("seat-change", "Announce a seat change with each end of a hand.");
    parser.addOptions({port, seed, wall, delay, start, turn, trace, adPort, countdown, flipTile, seatChange});
    parser.process(app);

    GameOptions options;
    options.seed = parser.value(seed).toULongLong();
    options.robotDelayMs = parser.value(delay).toInt();
    options.startDelayMs = parser.value(start).toInt();
    options.turnSeconds = qBound(3, parser.value(turn).toInt(), 15);
    options.countdown = parser.isSet(countdown);
    options.flipTile = parser.isSet(flipTile);
    options.seatChange = parser.isSet(seatChange);

    AdServer ads;
    if (parser.isSet(adPort)) {
        if (!ads.listen(static_cast<quint16>(parser.value(adPort).toUInt()))) {
            std::fprintf(stderr, "table-server: cannot serve pages on 127.0.0.1:%s\n", qPrintable(parser.value(adPort)));
            return 1;
        }
        options.adUrl = ads.tablePageUrl();
    }

    QtScheduler scheduler;
    TableServer server(options, scheduler);
    server.setTrace(parser.isSet(trace));
    if (parser.isSet(wall) && !loadWall(parser.value(wall), server.game()))
        return 2;
    if (!server.listen(static_cast<quint16>(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "table-server: cannot listen on 127.0.0.1:%s\n",
                     qPrintable(parser.value(port)));
        return 1;
    }
    std::fprintf(stderr, "table-server: listening on 127.0.0.1:%u\n", unsigned(server.port()));
    return app.exec();
}

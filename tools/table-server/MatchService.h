#pragma once
// The table's matches (--match): after each login the match-information
// file's address and digest (80), the automatic sign-up window (90), the
// server clock (81), a schedule of one match (82) and the player's
// sign-ups (74); the client's time request and sign-up are answered.
#include "Frames.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tableserver {

struct MatchOptions {
    int autoSignSecs = 0;      // the automatic sign-up window
    int startSecs = 600;       // the match starts this long after the login
    std::uint32_t roomBase = 500;
};

class MatchService {
public:
    // The file is served at `fileUrl`; `now` gives the server's clock.
    MatchService(MatchOptions options, QString fileUrl, std::function<std::int64_t()> now);

    // The match-information file (GBK XML) the address names.
    static QByteArray File();
    static constexpr std::int32_t MatchId = 1;

    std::vector<Frame> afterLogin();
    // The start of the match's run (server seconds) and the player's sign-up.
    std::int32_t start() const { return start_; }
    bool signedUp() const { return signedUp_; }
    // The answer to a client frame of the matches; nothing for other frames.
    std::optional<std::vector<Frame>> answer(const Frame& f);

private:
    MatchOptions options_;
    QString fileUrl_;
    std::function<std::int64_t()> now_;
    std::int32_t start_ = 0;
    int signUps_ = 0;
    bool signedUp_ = false;
};

class AdServer;
class TableClock;
class TableGame;

// The matches' service and the clock it runs on, shared with the tournament.
struct MatchSetup {
    std::shared_ptr<MatchService> service;
    std::shared_ptr<TableClock> clock;
};

// The command line of the matches: --match, --auto-sign-secs N,
// --match-start-secs N and --clock SECONDS (TableClock.h). Installed, the service answers at the table and its
// file is served by the page server (started on a free port when
// --ad-port is not given).
struct MatchCommandLine {
    QCommandLineOption match{"match", "Run the table's matches: the match file, a schedule, sign-ups."};
    QCommandLineOption autoSign{"auto-sign-secs", "Automatic sign-up window sent with --match (default 0).", "s",
                                "0"};
    QCommandLineOption start{"match-start-secs", "The match of --match starts this long after the login "
                             "(default 600).", "s", "600"};

    void addTo(QCommandLineParser& parser) const;
    // With --match, the service answers at the table. False when the page
    // server cannot be started or the clock is malformed.
    bool install(const QCommandLineParser& parser, AdServer& ads, TableGame& game) const;
    // The service and its clock, its file served by the page server, not
    // yet at the table; false as install.
    bool prepare(const QCommandLineParser& parser, AdServer& ads, MatchSetup& setup) const;
};

} // namespace tableserver

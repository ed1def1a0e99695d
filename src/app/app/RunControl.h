#pragma once
// Controls for unattended runs of the program (demonstrations, end-to-end
// tests), read from the environment and kept apart from the game itself:
//   TORVELLE_SHOTS_DIR         after each hand's settlement, once the result
//                              window shows, the table window is written to
//                              <dir>/hand-N.png and a summary line of the
//                              hand (with the hands in the history file)
//                              goes to standard error;
//                              every system line and every change of the
//                              match strip's caption is reported; once the
//                              match list is ready the table with the strip
//                              is pictured (match-strip.png), the list
//                              panel is opened on its first page with the
//                              first row's detail and pictured where it
//                              ends (match-panel.png), then closed; without
//                              an automatic sign-up window the detail's
//                              sign-up button is pressed;
//                              with a tournament run, ranking.png and
//                              list.png (TournamentShots.h);
//                              after a reconnection the rebuilt table is
//                              reported and pictured (rebuilt-N.png);
//                              after the first hand the goods window is
//                              opened over the table and pictured
//                              (shop-1.png), then closed;
//                              the chests shown after a hand and the prize
//                              pool each time it arrives are reported;
//                              emoticons that start playing at a seat and
//                              notices queued on the ticker are reported
//                              there too; a watcher reports every deal,
//                              draw, discard and claim with the seat's
//                              concealed tiles and melds, and every seat
//                              after a rebuild; its table is pictured after
//                              the right seat's first draw and first
//                              discard (watch-right-draw.png,
//                              watch-right-discard.png) and after each of
//                              that seat's claims (watch-right-claim-N.png);
//   TORVELLE_EXIT_AFTER_HANDS  after N settled hands, once the next-hand
//                              request has gone out and the goods pictures'
//                              downloads have ended, the program ends;
//   TORVELLE_OPEN_EMOTICONS    when 1, two seconds after the start the
//                              emoticon picker is opened over the table as
//                              its chat button opens it, and a second later
//                              closed the same way (the idle measurement
//                              of a client that has used it).
// With none set the program runs exactly as the hall started it.
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace torvelle {
struct Client;
namespace widgets {
class Desktop;
}

class TournamentShots;

class RunControl : public QObject {
    Q_OBJECT
public:
    RunControl(Client& c, widgets::Desktop& desktop);
    ~RunControl() override;

    // Reads the environment and, when asked for, hooks into the dispatcher.
    // Call after the client is wired and before it loads.
    void install();

private:
    void handSettled();
    QString handLine() const;
    void shotWhenScoreShows();
    void shopShot();
    void tableRebuilt();
    void emoticonsPlaying();
    void noticeQueued();
    void prizePoolArrived();
    void watchLine(const char* message, uint8_t seatBit);
    void watchShot(const QString& message);
    static void writeLine(const QString& line);
    // The table window, with the result boards and the goods window drawn
    // over it where they show unless `boards` is false.
    void writeShot(const QString& path, bool boards = true);
    void checkExit();
    void matchListReady();
    void matchShots();
    void openAndCloseEmoticons();


    Client& c_;
    widgets::Desktop& desktop_;
    QString shotsDir_;
    int exitAfter_ = 0;
    int hands_ = 0;
    bool chestsSeen_ = false;   // this hand's chests were reported
    bool linePending_ = false;   // the summary waits for the result window
    QString pendingLine_;        // the summary once the settlement is shown
    QTimer shotWatch_;
    int rebuilds_ = 0;
    int rightClaims_ = 0;   // the watched table's right seat's claims pictured
    QTimer exitWatch_;
    QTimer matchWatch_;   // until the match list is ready
    std::unique_ptr<TournamentShots> tournament_;
};

} // namespace torvelle

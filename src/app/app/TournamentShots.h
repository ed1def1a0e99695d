#pragma once
// The tournament's part of an unattended run: after the first live place
// of a run the ranking panel is opened through the ranking button, pictured
// once the ranking's slices are in (ranking.png) and closed; after the
// champion of the run the match list is opened, pictured (list.png) and
// closed. The player's place and score are reported after each live and
// final place. The program does not end while a picture is due.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace torvelle {
struct Client;
class MsgFrame;

class TournamentShots : public QObject {
public:
    using Write = std::function<void(const QString&)>;
    // `shot` writes the table window to a path, `line` reports a line.
    TournamentShots(Client& c, QString shotsDir, Write shot, Write line);

    void install();
    bool pending() const { return stage_ != Stage::None && stage_ != Stage::Done; }

private:
    enum class Stage { None, RankingDue, RankingOpen, ListDue, ListOpening, Done };

    void frameHandled(const MsgFrame& f);
    void reportPlace(const char* which);
    void step();
    bool rankingIn() const;
    void rankingShot();
    void listShot();

    Client& c_;
    QString shotsDir_;
    Write shot_;
    Write line_;
    Stage stage_ = Stage::None;
    bool championSeen_ = false;
    QTimer watch_;
};

} // namespace torvelle

#pragma once
// Watchers of the table: links that log in under an account no seat holds.
// A watcher gets its own login reply, the three seats' records and, in the
// middle of a hand, the table's snapshot; then every frame the table
// announces, with the concealed tiles hidden. What a watcher sends is
// counted and ignored; its going changes nothing at the table.
#include "Frames.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <optional>
#include <vector>

class QCommandLineOption;

namespace tableserver {

class TableGame;

// --watchers N: the first hand waits for N watchers.
QCommandLineOption WatchersOption();

class Watchers {
public:
    // Writes one line of the trace for a frame to or from a watcher.
    using Trace = std::function<void(const std::string& direction, const Frame& f)>;
    explicit Watchers(Trace trace) : trace_(std::move(trace)) {}

    bool has(const QTcpSocket* socket) const;
    // The link logged in as a watcher under `account`.
    void add(QTcpSocket* socket, const QString& account, TableGame& game);
    void remove(const QTcpSocket* socket);
    // A frame a watcher sent: counted unless it is a keep-alive.
    void onFrame(const QTcpSocket* socket, const Frame& f);
    // A frame the table sent to its player, passed on when watchers see it.
    void announce(const Frame& f);

    int count() const { return static_cast<int>(links_.size()); }
    int ignoredFrames() const { return ignored_; }

    // What a watcher sees of a table frame; none for the player's own.
    static std::optional<Frame> watchersCopy(const Frame& f);

private:
    struct Link {
        QPointer<QTcpSocket> socket;
        QString account;
        Token token{};
    };
    void write(Link& link, Frame f);

    std::vector<Link> links_;
    Trace trace_;
    int ignored_ = 0;
    int joined_ = 0;
};

} // namespace tableserver
